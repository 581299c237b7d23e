// Proportional resizing on a small window of the test's own.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/resizeform.h"
#include "platform/units.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {
// A horizontal offset in twips that puts a control far to the left of the window's client area.
// The expected results show that resizing keeps this offset as it is and scales only the part
// added to it.
constexpr int kParked = -75000;

// A window of 400 x 300 pixels (6000 x 4500 twips) with a few kinds of control.
class Sample : public Form {
public:
    // Positions and sizes passed to the ui helpers are in twips; the window size passed to resize
    // is in pixels, so the default 400 x 300 pixels matches 6000 x 4500 twips.
    explicit Sample(const QString &name, int width = 400, int height = 300)
    {
        setObjectName(name);
        resize(width, height);
        QWidget *c = client();
        ui::label(c, "lblText", QStringLiteral("Text"), 120, 240, 1335, 300);
        ui::comboBox(c, "cboPick", 120, 600, 1335, 315, false);
        auto *list = new QListWidget(c);
        list->setObjectName(QStringLiteral("lstItems"));
        list->setFont(QFont(QStringLiteral("Arial"), 10));
        ui::place(list, 1800, 240, 1500, 1200);
        // The button starts off screen at kParked + 1200. After doubling, the test expects 2400 +
        // kParked: the 1200 is scaled and the parked offset is not.
        ui::button(c, "cmdParked", QStringLiteral("Parked"), kParked + 1200, 1500, 900, 375);
        auto *line = new QFrame(c);
        line->setObjectName(QStringLiteral("Line1"));
        line->setFrameShape(QFrame::HLine);
        ui::place(line, 300, 1560, 3000, 30);
        // The two text edits are created first and placed through findChild below, so both names
        // must be unique among the client's children.
        for (const char *name : {"revtooltip", "rtfScale"}) {
            auto *box = new QTextEdit(c);
            box->setObjectName(QLatin1String(name));
        }
        ui::place(c->findChild<QWidget *>(QStringLiteral("revtooltip")), 3600, 1800, 1200, 600);
        ui::place(c->findChild<QWidget *>(QStringLiteral("rtfScale")), 300, 2400, 1500, 600);
        // Two elements of one control array.
        ui::option(c, "optPick(1)", QStringLiteral("One"), 120, 3000, 1200, 300);
        ui::option(c, "optPick(2)", QStringLiteral("Two"), 120, 3300, 1200, 300);
    }

    // Converts the control's pixel geometry back into twips, so expectations can be written in the
    // same units the constructor used. The named control must exist under the client area.
    QRect twipsOf(const char *name) const
    {
        const QRect g = client()->findChild<QWidget *>(QLatin1String(name))->geometry();
        return QRect(twips::fromPx(g.x()), twips::fromPx(g.y()), twips::fromPx(g.width()), twips::fromPx(g.height()));
    }
    // findChild returns nullptr when no child has that name.
    QWidget *control(const char *name) const { return client()->findChild<QWidget *>(QLatin1String(name)); }
};
} // namespace

class TestResize : public QObject {
    Q_OBJECT
private slots:
    // Doubles the window and checks, control by control, how each kind is scaled relative to the
    // size recorded by the first ResizeForm call.
    void controlsFollowTheWindowInWholePercent()
    {
        Sample form(QStringLiteral("ResizeSample"));
        form.show();
        // Read before any resizing, because the combo box's height is expected to stay the same
        // while its position and width scale.
        const int comboHeight = form.control("cboPick")->height();
        // The first call on a window records its controls at the current size, so nothing moves
        // here.
        ResizeForm(&form);   // records; at the recorded size nothing moves
        QCOMPARE(form.twipsOf("lblText"), QRect(120, 240, 1335, 300));
        QCOMPARE(form.twipsOf("cmdParked"), QRect(kParked + 1200, 1500, 900, 375));

        // Created after the recording: left alone.
        auto *late = ui::label(form.client(), "lblLate", QStringLiteral("Late"), 600, 600, 600, 300);

        // From 400 x 300 to 800 x 600 pixels is 200 percent both ways. For example, lblText at
        // 120, 240, 1335, 300 becomes 240, 480, 2670, 600.
        form.resize(800, 600);
        ResizeForm(&form);
        QCOMPARE(form.twipsOf("lblText"), QRect(240, 480, 2670, 600));
        QCOMPARE(form.twipsOf("cboPick").topLeft(), QPoint(240, 1200));
        QCOMPARE(form.twipsOf("cboPick").width(), 2670);
        QCOMPARE(form.control("cboPick")->height(), comboHeight);
        QCOMPARE(form.twipsOf("lstItems"), QRect(3600, 480, 3000, 2400));
        // Besides being scaled, the list ends up with this font, bold, while its point size stays
        // 10.
        QCOMPARE(form.control("lstItems")->font().family(), QStringLiteral("Courier New"));
        QVERIFY(form.control("lstItems")->font().bold());
        QCOMPARE(form.control("lstItems")->font().pointSize(), 10);
        QCOMPARE(form.twipsOf("cmdParked"), QRect(2400 + kParked, 3000, 1800, 750));
        // The horizontal line's position and width double, but its 30-twip height does not.
        QCOMPARE(form.twipsOf("Line1"), QRect(600, 3120, 6000, 30));
        // revtooltip keeps its 1200 x 600 size and only its position doubles. rtfScale below keeps
        // its x and width but doubles its y and height.
        QCOMPARE(form.twipsOf("revtooltip"), QRect(7200, 3600, 1200, 600));
        QCOMPARE(form.twipsOf("rtfScale"), QRect(300, 4800, 1500, 1200));
        // Both elements of the control array scale like plain controls: 120, 3000, 1200, 300
        // becomes 240, 6000, 2400, 600.
        QCOMPARE(form.twipsOf("optPick(1)"), QRect(240, 6000, 2400, 600));
        QCOMPARE(form.twipsOf("optPick(2)"), QRect(240, 6600, 2400, 600));
        // lblLate was not part of the recording, so it keeps its geometry and its font.
        QCOMPARE(form.twipsOf("lblLate"), QRect(600, 600, 600, 300));
        QCOMPARE(late->font().bold(), false);

        // Brought on screen, the parked control takes its scaled place.
        form.control("cmdParked")->move(0, form.control("cmdParked")->y());
        // With the control now at x = 0, it counts as on screen, so it takes the recorded visible
        // part scaled, 1200 × 2 = 2400, with no parked offset.
        ResizeForm(&form);
        QCOMPARE(form.twipsOf("cmdParked").x(), 2400);

        // Less than one percent wider counts as the recorded width.
        form.resize(403, 300);
        // 403 / 400 is 100.75 percent, which is taken as 100 percent, so every control goes back
        // to its recorded geometry.
        ResizeForm(&form);
        QCOMPARE(form.twipsOf("lblText"), QRect(120, 240, 1335, 300));
        QCOMPARE(form.twipsOf("lstItems"), QRect(1800, 240, 1500, 1200));
    }

    // Recordings are looked up by the window's object name, so a recording outlives the window it
    // was taken from.
    void recordingsAreKeptPerWindowName()
    {
        {
            Sample first(QStringLiteral("ResizeShared"));
            // Records at 400 x 300; the window is destroyed at the end of this block.
            ResizeForm(&first);
        }
        // The same name again, now opened twice as large: resized against the
        // first recording, so its controls double.
        Sample again(QStringLiteral("ResizeShared"), 800, 600);
        // No new recording is made for this name. The 800 x 600 window is measured against the 400
        // x 300 recording, giving 200 percent.
        ResizeForm(&again);
        QCOMPARE(again.twipsOf("lblText"), QRect(240, 480, 2670, 600));

        // Another name keeps its own recording.
        Sample other(QStringLiteral("ResizeOther"), 800, 600);
        // A name seen for the first time is recorded at its current size, so its controls stay
        // where the constructor put them.
        ResizeForm(&other);
        QCOMPARE(other.twipsOf("lblText"), QRect(120, 240, 1335, 300));
    }
};

// Expands to a main that creates the application object and runs every private slot of TestResize.
QTEST_MAIN(TestResize)
#include "tst_resize.moc"
