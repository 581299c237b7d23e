/*
 * Shows compiled Qt help. A splitter holds the engine's contents tree on the left and a text
 * browser on the right, and the browser reads qthelp links from the engine. showTopic shows
 * nothing until openHelp has succeeded. openHelp builds the new engine first and swaps it in only
 * after it has been set up. The contents widget is deleted together with its engine.
 */
#include "app/helpwindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>

namespace {
// Shows pages of the compiled help; links between topics stay inside it.
class HelpPage : public QTextBrowser {
public:
    explicit HelpPage(QWidget *parent) : QTextBrowser(parent) { setOpenExternalLinks(false); }
    QHelpEngine *engine = nullptr;

    QVariant loadResource(int type, const QUrl &url) override
    {
        // qthelp URLs are served from the engine's file data; while there is no engine, such a
        // resource loads empty.
        if (url.scheme() == QLatin1String("qthelp"))
            return engine ? QVariant(engine->fileData(url)) : QVariant();
        return QTextBrowser::loadResource(type, url);
    }
};
} // namespace

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Quizmere Help"));
    resize(860, 580);

    auto *layout = new QHBoxLayout(client());
    layout->setContentsMargins(4, 4, 4, 4);
    m_splitter = new QSplitter(Qt::Horizontal, client());
    m_splitter->setObjectName(QStringLiteral("helpSplitter"));
    layout->addWidget(m_splitter);
    auto *page = new HelpPage(m_splitter);
    page->setObjectName(QStringLiteral("helpPage"));
    m_page = page;
    m_splitter->addWidget(m_page);
    centreOnScreen();
}

HelpWindow::~HelpWindow()
{
    // The contents view belongs to the engine's world: end both before the page.
    QPointer<QWidget> contents = m_engine ? m_engine->contentWidget() : nullptr;
    delete m_engine;
    delete contents.data();
}

bool HelpWindow::openHelp(const QString &helpFile)
{
    if (m_engine && helpFile == m_helpFile)
        return true;
    const QFileInfo file(helpFile);
    // For "help/Pelgrin.qch" the collection sought is "help/Pelgrin.qhc".
    const QString collection = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".qhc");
    if (!file.isFile() || !QFileInfo(collection).isFile())
        return false;

    auto *engine = new QHelpEngine(collection, this);
    engine->setReadOnly(true);
    const QString ns = QHelpEngineCore::namespaceName(file.absoluteFilePath());
    // The help file's namespace must be registered in the collection, or none of its topic URLs
    // would resolve.
    if (!engine->setupData() || ns.isEmpty() || !engine->registeredDocumentations().contains(ns)) {
        delete engine;
        return false;
    }

    // The old engine and its contents tree go only after the new engine has set up, so a failed
    // open leaves the previous help showing.
    QPointer<QWidget> oldContents = m_engine ? m_engine->contentWidget() : nullptr;
    delete m_engine;
    delete oldContents.data();
    m_engine = engine;
    m_helpFile = helpFile;
    m_namespace = ns;
    static_cast<HelpPage *>(m_page)->engine = engine;

    QHelpContentWidget *contents = engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setHeaderHidden(true);
    m_splitter->insertWidget(0, contents);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    connect(contents, &QHelpContentWidget::linkActivated, m_page, [this](const QUrl &url) { m_page->setSource(url); });
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, contents, &QTreeView::expandAll);
    return true;
}

QUrl HelpWindow::topicUrl(const QString &topic) const
{
    const QString page = topic.isEmpty() ? QString::fromLatin1(kStartPage) : topic;
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, page));
}

bool HelpWindow::showTopic(const QString &topic)
{
    if (!m_engine)
        return false;
    const QUrl url = topicUrl(topic);
    // findFile returns an invalid URL for a page the help lacks, so the page keeps what it was
    // showing.
    if (!m_engine->findFile(url).isValid())
        return false;
    m_page->setSource(url);
    return true;
}
