// The hot-spot panel: placing the marker by a press on the picture, its verdict,
// storing and restoring it, Show Answer, Reset and the read-only view.
#include "logic/session.h"
#include "platform/database.h"
#include "platform/units.h"
#include "questiontypes/hotspotpanel.h"
#include "support/gui.h"
#include "support/richrowsB.h"

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace {
// A picture of 200 x 100 pixels (3000 x 1500 twips) with the target from
// (600, 300) to (1200, 900) twips, i.e. pixels (40, 20) to (80, 60).
int standardQuestion(TestDb &bank, const QString &path = QStringLiteral("pictures\\hs1.png"), bool writeFile = true)
{
    // The target rectangle is given in twips. At 15 twips per pixel (3000 twips over 200 pixels),
    // its corners (600, 300) and (1200, 900) fall on pixels (40, 20) and (80, 60), and the press
    // tests below rely on that. writeFile is passed on to addHotSpot, and
    // missingPictureNamesThePath passes false so the picture file is absent.
    const int qid = addHotSpot(bank, QStringLiteral("Point at the console port & click."), path, QSize(200, 100),
                               QRect(QPoint(600, 300), QPoint(1200, 900)), writeFile);
    addToExam(bank, qid);
    return qid;
}

// Both widgets are looked up by object name under the stand's area on every call, so they always
// refer to the widgets of the question currently shown.
QLabel *picture(PanelStand &s) { return child<QLabel>(&s.area, "Pichstype"); }
QLabel *marker(PanelStand &s) { return child<QLabel>(&s.area, "Pichsicon"); }

// The point is in the picture label's own coordinates, not the area's, so (60, 40) means 60 pixels
// right of and 40 below the picture's top-left corner.
void press(PanelStand &s, QPoint px) { QTest::mousePress(picture(s), Qt::LeftButton, Qt::NoModifier, px); }

// Returns left, top, verdict and icon path for every stored row of the question, flattened in that
// order, so an empty list means no marker was stored. Left comes before top, so expectations list
// the x twips first.
QVariantList storedMarker(TestDb &, int qid)
{
    QVariantList out;
    for (db::Recordset rs(QStringLiteral("SELECT CtlLeft, CtlTop, AnsCor, CtlPath FROM HsIconCoord WHERE QId = ?"), {qid});
         !rs.eof(); rs.moveNext())
        out << rs.field(0).toDouble() << rs.field(1).toDouble() << rs.field(2).toInt() << rs.textField(3);
    return out;
}

int flag(TestDb &bank, const char *column, int qid)
{
    // The column name is spliced into the SQL text, and value(0) gives 0 when the question has no
    // QuestIds row.
    return bank.ints(QStringLiteral("SELECT %1 FROM QuestIds WHERE QId = ?").arg(QString::fromLatin1(column)), {qid}).value(0);
}
} // namespace

class TestHotSpot : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // The marker's corner decides, bounds included.
    void pressStoresMarkerAndVerdict_data()
    {
        // Each row gives a press point in picture pixels and the expected AnsCor. For example,
        // (81, 40) is 1215 twips, past the 1200 right edge, so it is wrong. (39, 30) is 585 twips,
        // left of 600, so it is wrong even though the marker drawn from there overlaps the target.
        QTest::addColumn<QPoint>("px");
        QTest::addColumn<int>("right");
        QTest::newRow("top-left corner of the target") << QPoint(40, 20) << 1;
        QTest::newRow("inside") << QPoint(60, 40) << 1;
        QTest::newRow("on the right and bottom edges") << QPoint(80, 60) << 1;
        QTest::newRow("one pixel right of the target") << QPoint(81, 40) << 0;
        QTest::newRow("one pixel below the target") << QPoint(60, 61) << 0;
        QTest::newRow("corner left of the target, marker overlapping it") << QPoint(39, 30) << 0;
        QTest::newRow("corner above the target") << QPoint(50, 19) << 0;
    }
    void pressStoresMarkerAndVerdict()
    {
        QFETCH(QPoint, px);
        QFETCH(int, right);
        TestDb bank;
        const int qid = standardQuestion(bank);
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        // A freshly shown question has no marker until the picture is pressed.
        QVERIFY(!marker(stand)->isVisible());
        press(stand, px);
        QVERIFY(marker(stand)->isVisible());
        // The marker's top-left corner goes exactly to the press point, which is why that corner
        // alone decides the verdict.
        QCOMPARE(marker(stand)->pos(), px);
        // Leaving the question is what writes the marker row and the QuestIds flags, so the
        // database is read only after it.
        stand.leave();
        // Stored coordinates are the press point converted to twips, and the icon path is the bare
        // file name Imageicon.jpg.
        QCOMPARE(storedMarker(bank, qid),
                 (QVariantList{double(twips::fromPx(px.x())), double(twips::fromPx(px.y())), right,
                               QStringLiteral("Imageicon.jpg")}));
        QCOMPARE(flag(bank, "Attempted", qid), 1);
        // Incorrect is the complement of the verdict: 0 for a hit, 1 for a miss.
        QCOMPARE(flag(bank, "Incorrect", qid), 1 - right);
    }

    void oneTwipBeyondTheEdgeIsWrong()
    {
        TestDb bank;
        // Here the right edge is 1199 twips, one short of the standard target.
        const int qid = addHotSpot(bank, QStringLiteral("Q"), QStringLiteral("p.png"), QSize(200, 100),
                                   QRect(QPoint(600, 300), QPoint(1199, 900)));
        addToExam(bank, qid);
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        // 80 pixels is 1200 twips, one twip past 1199, so this is a miss even though the same
        // pixel hits the standard target.
        press(stand, QPoint(80, 40));   // 1200 twips
        stand.leave();
        QCOMPARE(storedMarker(bank, qid).value(2).toInt(), 0);
    }

    void markerComesBackWithTheFolderPicture()
    {
        TestDb bank;
        // The 12 x 12 icon saved as Imageicon.jpg in the bank folder is what the marker must load,
        // and its size identifies it in the checks below.
        QImage icon(12, 12, QImage::Format_RGB32);
        icon.fill(Qt::red);
        QVERIFY(icon.save(bank.folder() + QStringLiteral("/Imageicon.jpg")));
        const int qid = standardQuestion(bank);
        const int other = standardQuestion(bank, QStringLiteral("pictures\\hs2.png"));
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        press(stand, QPoint(60, 40));
        stand.leave();
        // Leaving hides the marker, so the next question cannot inherit it.
        QVERIFY(!marker(stand)->isVisible());
        stand.show(other);
        QVERIFY2(!marker(stand)->isVisible(), "another question starts without a marker");
        stand.leave();
        // Showing and leaving a question without a press stores no marker row and does not count
        // it as attempted.
        QCOMPARE(bank.count(QStringLiteral("HsIconCoord"), QStringLiteral("QId = %1").arg(other)), 0);
        QCOMPARE(flag(bank, "Attempted", other), 0);

        // Showing the first question again restores the marker from its stored row, at the same
        // pixel and with the folder icon.
        stand.show(qid);
        QVERIFY(marker(stand)->isVisible());
        QCOMPARE(marker(stand)->pos(), QPoint(60, 40));
        QCOMPARE(marker(stand)->pixmap().size(), QSize(12, 12));
        stand.leave();
        // Later presses keep the folder's marker picture.
        stand.show(other);
        // (10, 10) lies outside the target; only the icon picture is checked here.
        press(stand, QPoint(10, 10));
        QCOMPARE(marker(stand)->pixmap().size(), QSize(12, 12));
    }

    // The exam window scales the picture with the window: the press is taken in the
    // picture's own coordinates, so the same spot gives the same answer.
    void scaledPictureKeepsItsCoordinates()
    {
        TestDb bank;
        const int qid = standardQuestion(bank);
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        // The window's resizing grows the frame; the picture follows in proportion.
        QWidget *frame = child<QWidget>(&stand.area, "FraHSType");
        const QSize design = frame->size();
        // Doubling the frame and calling relayout doubles the picture, so 200 x 100 becomes 400 x
        // 200.
        frame->resize(design * 2);
        stand.panel->relayout();
        QCOMPARE(picture(stand)->size(), QSize(400, 200));
        // Halving (120, 80) gives design pixels (60, 40), which are 900 and 600 twips and inside
        // the target, so the stored row matches an unscaled press there.
        press(stand, QPoint(120, 80));   // (60, 40) at the design size
        QCOMPARE(marker(stand)->pos(), QPoint(120, 80));
        stand.leave();
        QCOMPARE(storedMarker(bank, qid).mid(0, 3), (QVariantList{900.0, 600.0, 1}));

        stand.show(qid);
        // The frame keeps its grown size between questions, so the picture is laid out at 400 x
        // 200 again on show.
        QCOMPARE(picture(stand)->size(), QSize(400, 200));   // shown again in the grown frame
        frame->resize(design / 2);
        stand.panel->relayout();
        QCOMPARE(picture(stand)->size(), QSize(100, 50));
        // The stored 900 and 600 twips are design pixels (60, 40), halved to (30, 20) in the 100 x
        // 50 picture, so the marker follows the scale rather than keeping its old screen point.
        QCOMPARE(marker(stand)->pos(), QPoint(30, 20));
    }

    void showAnswerStoresTheKeyAndResetRemovesTheAnswer()
    {
        TestDb bank;
        const int qid = standardQuestion(bank);
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        // Show Answer places the marker at the target's top-left corner, pixel (40, 20). Leaving
        // then stores it as a correct answer at 600, 300 twips.
        stand.panel->showKey();
        QVERIFY(marker(stand)->isVisible());
        QCOMPARE(marker(stand)->pos(), QPoint(40, 20));
        stand.leave();
        QCOMPARE(storedMarker(bank, qid).mid(0, 3), (QVariantList{600.0, 300.0, 1}));

        stand.show(qid);
        // Hiding the key removes the marker from view.
        stand.panel->hideKey();
        QVERIFY(!marker(stand)->isVisible());
        // (5, 5) is a miss, and reset then removes this answer before leaving.
        press(stand, QPoint(5, 5));
        stand.panel->reset();
        QVERIFY(!marker(stand)->isVisible());
        stand.leave();
        // After reset no marker row remains, and the question is recorded as incorrect rather than
        // left unflagged.
        QCOMPARE(storedMarker(bank, qid), QVariantList());
        QCOMPARE(flag(bank, "Incorrect", qid), 1);
    }

    void missingPictureNamesThePath()
    {
        TestDb bank;
        const int qid = standardQuestion(bank, QStringLiteral("pictures\\gone.png"), false);
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        QVERIFY(picture(stand)->isVisible());
        // With no image, the picture label shows text containing the stored path, and the failure
        // message prints the actual text.
        QVERIFY2(picture(stand)->text().contains(QStringLiteral("pictures\\gone.png")), qPrintable(picture(stand)->text()));
        press(stand, QPoint(60, 40));
        stand.leave();
        // The verdict comes from the stored target rectangle, not the image, so a press at (60,
        // 40) still counts as a hit.
        QCOMPARE(storedMarker(bank, qid).value(2).toInt(), 1);
    }

    void savedResultShowsTheMarkerAndWritesNothing()
    {
        TestDb bank;
        const int qid = standardQuestion(bank);
        // A stored marker at CtlLeft 750 and CtlTop 300 twips, which is pixel (50, 20), gives the
        // result view a marker to show.
        bank.exec(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, QId, "
                                 "CtlPath) VALUES ('Pichsicon', 'PictureBox', 300, 750, 360, 360, ?, 'Imageicon.jpg')"),
                  {qid});
        // answerState is captured before showing, so any write by the read-only view would show up
        // as a difference.
        const QStringList before = answerState();
        PanelStand stand(QStringLiteral("HS"));
        // The second argument opens the question read-only: the picture is disabled, yet the
        // scroll bar stays usable for reading.
        stand.show(qid, true);
        QVERIFY(marker(stand)->isVisible());
        QCOMPARE(marker(stand)->pos(), QPoint(50, 20));
        QVERIFY(!picture(stand)->isEnabled());
        QVERIFY(child<QScrollBar>(&stand.area, "VSchotspot")->isEnabled());
        // A press on the disabled picture leaves the marker where the stored row put it.
        press(stand, QPoint(5, 5));
        QCOMPARE(marker(stand)->pos(), QPoint(50, 20));
        stand.leave();
        QCOMPARE(answerState(), before);
    }

    void longQuestionShowsTheScrollBar()
    {
        TestDb bank;
        // 300 repetitions make the text tall enough to need the vertical scroll bar.
        const int qid = addHotSpot(bank, QStringLiteral("Long line of text. ").repeated(300), QStringLiteral("p.png"),
                                   QSize(200, 100), QRect(0, 0, 10, 10));
        PanelStand stand(QStringLiteral("HS"));
        stand.show(qid);
        auto *bar = child<QScrollBar>(&stand.area, "VSchotspot");
        auto *label = child<QLabel>(&stand.area, "lblhsqus(0)");
        QVERIFY(bar->isVisible());
        // The scroll range runs in twips down to the picture's bottom edge, so both the text and
        // the picture can be brought into view.
        QCOMPARE(bar->maximum(), twips::fromPx(picture(stand)->geometry().bottom() + 1));
        const int labelTop = label->y();
        // 360 twips is 24 pixels at 15 twips per pixel, so the question label moves up by 24
        // pixels.
        bar->setValue(360);
        QCOMPARE(label->y(), labelTop - twips::toPx(360));
        // The picture sits directly below the question label and moves with it.
        QCOMPARE(picture(stand)->y(), label->geometry().bottom() + 1);
        // Resetting the scroll with Move puts the label back at its starting position.
        stand.panel->resetScroll(questiontypes::ScrollReset::Move);
        QCOMPARE(label->y(), labelTop);
    }
};

QTEST_MAIN(TestHotSpot)
#include "tst_hotspot.moc"
