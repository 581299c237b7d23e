#include "platform/form.h"

#include "platform/nestedloops.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QCoreApplication>

namespace forms {
namespace {
QHash<QByteArray, QPointer<Form>> &registry()
{
    static QHash<QByteArray, QPointer<Form>> instances;
    return instances;
}
} // namespace

Form *find(const char *className)
{
    auto it = registry().constFind(QByteArray(className));
    return it == registry().constEnd() ? nullptr : it->data();
}

void adopt(const char *className, Form *form)
{
    form->setObjectName(QString::fromLatin1(className));
    registry().insert(QByteArray(className), form);
}

void forget(Form *form)
{
    for (auto it = registry().begin(); it != registry().end();) {
        if (it->isNull() || it->data() == form)
            it = registry().erase(it);
        else
            ++it;
    }
}

namespace {
bool g_quitWhenNone = false;
}

bool anyLoaded()
{
    for (const QPointer<Form> &f : registry())
        if (f && f->isLoaded())
            return true;
    return false;
}

void setQuitWhenNoneLoaded(bool on) { g_quitWhenNone = on; }

void quitIfNoneLoaded()
{
    if (g_quitWhenNone && !anyLoaded())
        QCoreApplication::quit();
}

void destroyAll()
{
    const auto all = registry().values();
    registry().clear();
    for (const QPointer<Form> &f : all)
        delete f.data();
}

} // namespace forms

Form::Form(QWidget *parent) : QMainWindow(parent)
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Quizmere"));
}

Form::~Form() { forms::forget(this); }

void Form::load()
{
    if (m_loaded || m_loading || m_ended)
        return;
    m_loading = true;
    formLoad();
    m_loading = false;
    m_loaded = true;
}

bool Form::unload()
{
    if (!m_loaded || m_ended)
        return true;
    const bool agreed = formQueryUnload(UnloadMode::FromCode);
    if (m_ended)
        return true;   // a box the query showed was open when the window ended
    if (!agreed)
        return false;
    finishUnload();
    return true;
}

void Form::finishUnload()
{
    m_ended = true;
    formUnload();
    m_loaded = false;
    forms::forget(this);
    hide();
    emit formUnloaded();
    // Boxes and modal windows still open over this one close with their escape answer;
    // the window itself goes once every nested loop has returned.
    nestedloops::windowEnded(this);
    nestedloops::deleteWhenOutermostReturns(this);
    // A window loaded by the code that unloaded this one counts: check once that code has run.
    QTimer::singleShot(0, &forms::quitIfNoneLoaded);
}

void Form::showForm()
{
    load();
    if (!m_loaded && !m_loading)
        return;
    show();
    bringToFront();
}

void Form::showModal()
{
    load();
    if (!m_loaded)
        return;
    QWidget *over = nestedloops::currentOwner();
    setWindowModality(Qt::ApplicationModal);
    m_modal = true;
    show();
    bringToFront();
    QEventLoop loop;
    connect(this, &Form::formUnloaded, &loop, &QEventLoop::quit);
    connect(this, &Form::formHidden, &loop, &QEventLoop::quit);
    {
        // Should the window it was opened over end, this one closes as its close box would
        // close it, or is at least hidden.
        nestedloops::Loop running({this, over}, [this, &loop] {
            if (!unload())
                hide();
            loop.quit();
        });
        loop.exec(QEventLoop::DialogExec);
        // Still here whatever happened meanwhile: windows go once the outermost loop returns.
        m_modal = false;
        setWindowModality(Qt::NonModal);
    }
}

void Form::bringToFront()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Form::setFormSizeTwips(int width, int height)
{
    m_formSize = QSize(width, height);
    applyFormSize();
}

void Form::setFixedFormSizeTwips(int width, int height)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_fixed = true;
    setFormSizeTwips(width, height);
}

void Form::applyFormSize()
{
    if (m_formSize.isEmpty())
        return;
    // The layout gives the area that holds the controls (every layout's content
    // reaches down to its given height); frame and title bar come from the window
    // system, and the menu bar, when there is one, comes on top.
    const int menuHeight = menuWidget() && !menuBar()->actions().isEmpty() ? menuBar()->sizeHint().height() : 0;
    const QSize size(twips::toPx(m_formSize.width()), twips::toPx(m_formSize.height()) + menuHeight);
    if (m_fixed)
        setFixedSize(size);
    else
        resize(size);
}

void Form::centreOnScreen()
{
    m_centred = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!m_loaded || m_ended) {
        event->accept();
        return;
    }
    // The program itself never closes a window this way (it unloads it), so a
    // close event is the user's request: title-bar button, window menu, Alt+F4.
    const bool agreed = formQueryUnload(UnloadMode::UserClose);
    if (m_ended || !agreed) {
        event->ignore();   // refused, or ended meanwhile from inside a box the query showed
        return;
    }
    event->ignore();   // finishUnload hides and deletes the window itself
    finishUnload();
}

void Form::showEvent(QShowEvent *event)
{
    // Menus may have been added after the size was set: settle it once shown.
    if (!m_sizeSettled) {
        m_sizeSettled = true;
        applyFormSize();
        if (m_centred)
            centreOnScreen();
    }
    QMainWindow::showEvent(event);
}

void Form::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    emit formHidden();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_loaded)
        formResize();
}
