#include "platform/resizeform.h"

#include "platform/form.h"
#include "platform/units.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QListView>
#include <QRegularExpression>
#include <QWidget>

#include <limits>
#include <optional>
#include <vector>

namespace {

// One record for a window or for one of its controls. Places are in twips.
struct CtlGeomInfo {
    QString Name;
    qint32 Index = 0;
    QString FormName;
    qint32 Top = 0;
    qint32 Left = 0;
    qint32 Height = 0;   // for a line: Y2
    qint32 Width = 0;    // for a line: X2
    qint32 ScaleHeight = 0;
    qint32 ScaleWidth = 0;
    qint32 FontSize = 0;
};

std::vector<CtlGeomInfo> mudtForms;
qint32 mlngFormCnt = 0;
std::vector<CtlGeomInfo> mudtCtls;
qint32 mlngCtlCnt = 0;
bool mblnResizing = false;

// A control kept this far to the left of its place is parked out of sight.
constexpr qint32 kParkOffset = 75000;

qint32 UnparkPos(qint32 v) { return v < 0 ? v + kParkOffset : v; }

qint32 toTwips(double px) { return qint32(rounding::halfEven(px * twips::perPixel)); }

// The area that holds the window's controls.
QWidget *inner(QWidget *form)
{
    if (auto *f = qobject_cast<Form *>(form))
        return f->client();
    return form;
}

// Brings the inner area to the window's current size, also before the window
// is first shown (a window that opens maximized resizes itself during its load).
void layOut(QWidget *form)
{
    if (QLayout *layout = form->layout())
        layout->activate();
}

// A control's name and its index in its control array ("name(3)").
struct ControlName {
    QString name;
    std::optional<qint32> index;
};

ControlName nameOf(const QWidget *w)
{
    static const QRegularExpression element(QStringLiteral("^(.*)\\((-?\\d+)\\)$"));
    const QString full = w->objectName();
    const QRegularExpressionMatch m = element.match(full);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2).toInt()};
    return {full, std::nullopt};
}

bool isLine(const QWidget *w)
{
    auto *f = qobject_cast<const QFrame *>(w);
    return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

bool isHorizontalLine(const QWidget *w) { return static_cast<const QFrame *>(w)->frameShape() == QFrame::HLine; }

// The controls of the window: the named widgets placed in it, not the inner
// parts of composite widgets (Qt's own "qt_" parts, list views, combo and spin
// boxes) nor other windows.
QList<QWidget *> controlsOf(QWidget *form)
{
    QWidget *area = inner(form);
    QList<QWidget *> result;
    const QList<QWidget *> all = area->findChildren<QWidget *>();
    for (QWidget *w : all) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        bool inside = false;
        for (QWidget *p = w->parentWidget(); p && p != area; p = p->parentWidget()) {
            if (p->isWindow() || p->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QAbstractItemView *>(p) || qobject_cast<QComboBox *>(p)
                || qobject_cast<QAbstractSpinBox *>(p)) {
                inside = true;
                break;
            }
        }
        if (!inside)
            result << w;
    }
    return result;
}

int FindForm(const QWidget *form)
{
    const QString name = form->objectName();
    for (int i = 0; i < mlngFormCnt; ++i)
        if (mudtForms[size_t(i)].Name == name)
            return i;
    return -1;
}

int FindControl(const QWidget *ctl, const QString &formName)
{
    const ControlName n = nameOf(ctl);
    for (int i = 0; i < mlngCtlCnt; ++i) {
        const CtlGeomInfo &r = mudtCtls[size_t(i)];
        if (r.FormName == formName && r.Name == n.name && (!n.index || r.Index == *n.index))
            return i;
    }
    return -1;
}

int AddControl(QWidget *ctl, const QString &formName)
{
    const ControlName n = nameOf(ctl);
    CtlGeomInfo r;
    r.Name = n.name;
    r.Index = n.index.value_or(0);
    r.FormName = formName;
    const QRect g = ctl->geometry();
    if (isLine(ctl)) {
        // A line runs from (X1, Y1) to (X2, Y2).
        const bool across = isHorizontalLine(ctl);
        r.Top = toTwips(g.y());
        r.Left = UnparkPos(toTwips(g.x()));
        r.Height = toTwips(across ? g.y() : g.y() + g.height());
        r.Width = UnparkPos(toTwips(across ? g.x() + g.width() : g.x()));
    } else {
        r.Top = toTwips(g.y());
        r.Left = UnparkPos(toTwips(g.x()));
        r.Height = toTwips(g.height());
        r.Width = toTwips(g.width());
        r.FontSize = qint32(rounding::halfEven(ctl->font().pointSizeF()));
    }
    mudtCtls.push_back(r);
    ++mlngCtlCnt;
    return mlngCtlCnt - 1;
}

int AddForm(QWidget *form)
{
    CtlGeomInfo r;
    r.Name = form->objectName();
    const QRect g = form->geometry();
    r.Top = toTwips(g.y());
    r.Left = toTwips(g.x());
    r.Height = toTwips(g.height());
    r.Width = toTwips(g.width());
    const QWidget *area = inner(form);
    r.ScaleHeight = toTwips(area->height());
    r.ScaleWidth = toTwips(area->width());
    mudtForms.push_back(r);
    ++mlngFormCnt;
    for (QWidget *ctl : controlsOf(form))
        if (FindControl(ctl, r.Name) < 0)
            AddControl(ctl, r.Name);
    return mlngFormCnt - 1;
}

int formRecord(QWidget *form)
{
    int i = FindForm(form);
    if (i < 0)
        i = AddForm(form);
    return i;
}

// Current inner width (height) in whole percent of the recorded one; nothing
// when the recorded size is zero.
std::optional<qint32> WidthPct(QWidget *form)
{
    const CtlGeomInfo &r = mudtForms[size_t(formRecord(form))];
    if (r.ScaleWidth == 0)
        return std::nullopt;
    return qint32(qint64(rounding::halfEven(double(inner(form)->width()) * twips::perPixel * 100)) / r.ScaleWidth);
}

std::optional<qint32> HeightPct(QWidget *form)
{
    const CtlGeomInfo &r = mudtForms[size_t(formRecord(form))];
    if (r.ScaleHeight == 0)
        return std::nullopt;
    return qint32(qint64(rounding::halfEven(double(inner(form)->height()) * twips::perPixel * 100)) / r.ScaleHeight);
}

// value x pct \ 100 in 32 bits; nothing on overflow.
std::optional<qint32> scaled(qint32 value, qint32 pct)
{
    const qint64 product = qint64(value) * pct;
    if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(product / 100);
}

int px(qint32 twipsValue) { return twips::toPx(twipsValue); }

void ResizeControl(QWidget *ctl, QWidget *form)
{
    const std::optional<qint32> pw = WidthPct(form);
    const std::optional<qint32> ph = HeightPct(form);
    const int i = FindControl(ctl, form->objectName());
    if (i < 0)
        return;   // created after the recording: the window lays it out itself
    const CtlGeomInfo r = mudtCtls[size_t(i)];
    const QRect now = ctl->geometry();

    // Each value falls back to the control's current one when it cannot be computed.
    auto horizontal = [&](qint32 recorded, int current) {
        const std::optional<qint32> v = pw ? scaled(recorded, *pw) : std::nullopt;
        if (!v)
            return current;
        return px(current < 0 ? *v - kParkOffset : *v);
    };
    auto vertical = [&](qint32 recorded, int current) {
        const std::optional<qint32> v = ph ? scaled(recorded, *ph) : std::nullopt;
        return v ? px(*v) : current;
    };

    if (isLine(ctl)) {
        const int x1 = horizontal(r.Left, now.x());
        const int y1 = vertical(r.Top, now.y());
        if (isHorizontalLine(ctl)) {
            const int x2 = horizontal(r.Width, now.x() + now.width());
            ctl->setGeometry(x1, y1, qMax(0, x2 - x1), now.height());
        } else {
            const int y2 = vertical(r.Height, now.y() + now.height());
            ctl->setGeometry(x1, y1, now.width(), qMax(0, y2 - y1));
        }
        return;
    }

    int left = horizontal(r.Left, now.x());
    const int top = vertical(r.Top, now.y());
    int width = horizontal(r.Width, now.width());
    int height = vertical(r.Height, now.height());

    if (qobject_cast<QListView *>(ctl)) {
        QFont f = ctl->font();
        f.setFamily(QStringLiteral("Courier New"));
        f.setBold(true);
        ctl->setFont(f);
    }

    const QString name = r.Name;
    if (name == QLatin1String("rtfScale") || name == QLatin1String("rtfPass") || name == QLatin1String("RichTextBox1")
        || name == QLatin1String("rtfFail")) {
        width = now.width();
        left = now.x();
    } else if (name == QLatin1String("revtooltip")) {
        width = now.width();
        height = now.height();
    }

    if (qobject_cast<QComboBox *>(ctl))
        height = now.height();   // a combo box keeps the height it takes
    ctl->setGeometry(left, top, qMax(0, width), qMax(0, height));
}

} // namespace

void ResizeForm(QWidget *form)
{
    if (!form || mblnResizing)
        return;
    mblnResizing = true;
    layOut(form);
    for (QWidget *ctl : controlsOf(form))
        ResizeControl(ctl, form);
    mblnResizing = false;
}
