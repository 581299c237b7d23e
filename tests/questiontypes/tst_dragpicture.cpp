// The drag-onto-picture panel: places from the layout rows over the picture, drops
// and their storage, the key colours, broken rows and pictures, the read-only view.
#include "platform/backcolor.h"
#include "platform/msgbox.h"
#include "questiontypes/dragcontroller.h"
#include "support/dragfillrows.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace testing;
using questiontypes::DragController;

namespace {

// Table of this panel's answer rows, passed to addDragRows so the rows land where the DT1 panel
// reads them.
const QString kTable = QStringLiteral("DragDropType1");

// Places over the picture and answer tiles are found by object name with an index; the loops below
// walk indices 0 to 11.
QLabel *target(PanelHarness &h, int i) { return h.find<QLabel>(QStringLiteral("lblsetans(%1)").arg(i)); }
QLabel *tile(PanelHarness &h, int i) { return h.find<QLabel>(QStringLiteral("lblansoption(%1)").arg(i)); }
DragController *controller(PanelHarness &h) { return h.find<DragController>(QStringLiteral("dragController")); }

// Returns the index of the visible tile whose trimmed caption equals answer, or -1 when none
// matches; hidden tiles are skipped, so a leftover caption in an unused tile cannot match.
int tileOf(PanelHarness &h, const QString &answer)
{
    for (int i = 0; i < 12; ++i)
        if (tile(h, i)->isVisible() && tile(h, i)->text().trimmed() == answer)
            return i;
    return -1;
}

// Reads one integer column of a question's rows ordered by AnsSrNo, so list position 0 is row 1;
// col is pasted into the SQL text and must be a plain column name.
QList<int> column(TestDb &bank, const QString &col, int qid)
{
    return bank.ints(QStringLiteral("SELECT %1 FROM DragDropType1 WHERE QID = ? ORDER BY AnsSrNo").arg(col), {qid});
}

// A question with two places over a picture and a distractor.
int addQuestion(TestDb &bank, bool withPicture = true, int pictureHeight = 2400)
{
    // dragRows with three answers and 2 makes Router and Switch the answers for the places and Hub
    // the distractor, as the stored key {1, 2, 0} in keyColoursAndReset shows.
    const int q = bank.addQuestion(QStringLiteral("Drag each device onto its symbol & role."), QStringLiteral("DT1"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("Router"), QStringLiteral("Switch"), QStringLiteral("Hub")}, 2));
    if (withPicture)
        addPicture(bank, q, QStringLiteral("pictures/dt1.png"));
    // Layout numbers are in twips at 15 per pixel: 300, 450, 1200, 300 become the place rectangle
    // QRect(20, 30, 80, 20).
    addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 300, 450, 1200, 300);
    addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 3000, 1200, 1500, 450);
    // The trailing 0 on this third Label row goes with target 2 staying hidden on screen.
    addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 60, 60, 600, 300, 0);
    // The PictureBox row sizes the picture: 6000 by 2400 twips is 400 by 160 pixels, while a
    // pictureHeight of 6000 makes it 400 pixels tall, enough to need the scroll bar.
    addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("PictureBox"), 0, 0, 6000, pictureHeight);
    putInExam(bank, {q});
    return q;
}

} // namespace

// Qt Test runs the private slots in declaration order, initTestCase once before them; each test
// builds its own TestDb and PanelHarness.
class TestDragPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void placesStandOnTheirRectangles();
    void dropsAreStoredAndComeBack();
    void keyColoursAndReset();
    void brokenPictureShowsAMessage_data();
    void brokenPictureShowsAMessage();
    void thirteenthPlaceShowsAMessage();
    void savedResultViewStoresNothing();
    void tallPictureScrollsWithItsPlaces();
};

void TestDragPicture::placesStandOnTheirRectangles()
{
    TestDb bank;
    const int q = addQuestion(bank);
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    QCOMPARE(target(h, 0)->geometry(), QRect(20, 30, 80, 20));
    // The second Label row, 3000, 1200, 1500, 450 twips, divided by 15 gives QRect(200, 80, 100,
    // 30).
    QCOMPARE(target(h, 1)->geometry(), QRect(200, 80, 100, 30));
    QCOMPARE(target(h, 0)->text(), QStringLiteral("PlaceHolder"));
    QVERIFY(!target(h, 2)->isVisible());
    auto *picture = h.find<QLabel>(QStringLiteral("PicDragType1"));
    QCOMPARE(picture->size(), QSize(400, 160));
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(h.find<QLabel>(QStringLiteral("lbldragtype1qus(0)"))->text(),
             QStringLiteral("Drag each device onto its symbol & role."));
    // At 160 pixels the picture fits, so the vertical scroll bar stays hidden.
    QVERIFY(!h.find<QScrollBar>(QStringLiteral("VscDragType1"))->isVisible());
    // Showing writes a tile order into AnsRnd: the three rows get 1 to 3 in some order, so the
    // test compares them sorted.
    QCOMPARE(ascending(column(bank, QStringLiteral("AnsRnd"), q)), (QList<int>{1, 2, 3}));
    // Three rows give tiles 0 to 2; tile 3 has no row and stays hidden.
    QVERIFY(tile(h, 2)->isVisible());
    QVERIFY(!tile(h, 3)->isVisible());
    QVERIFY(!h.find<QLabel>(QStringLiteral("lblDragType1Message"))->isVisible());
}

void TestDragPicture::dropsAreStoredAndComeBack()
{
    TestDb bank;
    const int q = addQuestion(bank);
    // A stale answer on the distractor row, which has no place on screen.
    bank.exec(QStringLiteral("UPDATE DragDropType1 SET AnsSel = 1 WHERE QID = ? AND AnsSrNo = 3"), {q});
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    // While a tile is over a target, the target takes the tile's colour.
    QLabel *hub = tile(h, tileOf(h, QStringLiteral("Hub")));
    // Pressing starts a drag; the centre of target 1, mapped through global coordinates into the
    // tile, puts the pointer over that target, which then takes another back colour.
    QTest::mousePress(hub, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(hub, hub->mapFromGlobal(target(h, 1)->mapToGlobal(target(h, 1)->rect().center())));
    QCOMPARE(backcolor::get(target(h, 1), 0), 0xC0FFFFu);
    // Moving back onto the tile leaves the target, whose colour returns to its plain value; the
    // release there drops nothing.
    QTest::mouseMove(hub, QPoint(2, 2));
    QCOMPARE(backcolor::get(target(h, 1), 0), 0xC0E0FFu);
    QTest::mouseRelease(hub, Qt::LeftButton, {}, QPoint(2, 2));
    // Switch goes onto target 0 by mouse and onto target 1 by direct call; drop returns true when
    // taken, and one tile can fill several targets.
    mouseDrag(tile(h, tileOf(h, QStringLiteral("Switch"))), target(h, 0));
    QVERIFY(controller(h)->drop(tileOf(h, QStringLiteral("Switch")), 1));
    QCOMPARE(target(h, 0)->text(), QStringLiteral("Switch"));
    QCOMPARE(backcolor::get(target(h, 0), 0), 0xC0E0FFu);
    // Leaving stores in each row's AnsSel the number of the row whose tile sits on its place:
    // Switch is row 2 on both, giving {2, 2, 0}, and the stale 1 on the distractor becomes 0;
    // AnsRnd goes back to 0 and Attempted becomes 1.
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{2, 2, 0}));
    QCOMPARE(column(bank, QStringLiteral("AnsRnd"), q), (QList<int>{0, 0, 0}));
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
    // Shown again, the targets are rebuilt from AnsSel, and the Tag of target 1 holds row number 2
    // of the tile on it.
    h.show(q);
    QCOMPARE(target(h, 0)->text(), QStringLiteral("Switch"));
    QCOMPARE(target(h, 1)->text(), QStringLiteral("Switch"));
    QCOMPARE(target(h, 1)->property("Tag").toInt(), 2);
}

void TestDragPicture::keyColoursAndReset()
{
    TestDb bank;
    const int q = addQuestion(bank);
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    h.panel()->reset();   // does nothing here
    QCOMPARE(target(h, 0)->text(), QStringLiteral("PlaceHolder"));
    // showKey writes each place's own answer onto its target with a key colour.
    h.panel()->showKey();
    QCOMPARE(target(h, 0)->text(), QStringLiteral("Router"));
    QCOMPARE(target(h, 1)->text(), QStringLiteral("Switch"));
    QCOMPARE(backcolor::get(target(h, 1), 0), 0xC0FFC0u);
    // dropKeyColours keeps the key texts but puts back the plain target colour.
    h.panel()->dropKeyColours();
    QCOMPARE(target(h, 1)->text(), QStringLiteral("Switch"));
    QCOMPARE(backcolor::get(target(h, 1), 0), 0xC0E0FFu);
    // The key left on screen is stored like drops: row 1 gets 1, row 2 gets 2, the distractor 0.
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{1, 2, 0}));
    h.show(q);
    // hideKey empties every target to PlaceHolder, including targets hidden for lack of a layout
    // row, as the loop over all twelve checks.
    h.panel()->showKey();
    h.panel()->hideKey();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(target(h, i)->text(), QStringLiteral("PlaceHolder"));
    QCOMPARE(backcolor::get(target(h, 0), 0), 0xC0E0FFu);
}

void TestDragPicture::brokenPictureShowsAMessage_data()
{
    // Each row gives whether a Type1ImagePath row exists and a text the screen must show: a note
    // that the question names no picture, or the path of the absent file.
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no picture row") << false << QStringLiteral("names no picture");
    QTest::newRow("missing file") << true << QStringLiteral("pictures/nothere.png");
}

void TestDragPicture::brokenPictureShowsAMessage()
{
    QFETCH(bool, withRow);
    QFETCH(QString, expected);
    TestDb bank;
    // The question is built without a picture row, so only the data row decides what
    // Type1ImagePath holds.
    const int q = addQuestion(bank, false);
    if (withRow)
        bank.exec(QStringLiteral("INSERT INTO Type1ImagePath (QID, ImgPathType1) VALUES (?, 'pictures/nothere.png')"), {q});
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    // The note may sit on the message label or on the picture label, so both texts are joined
    // before the search.
    const QString shown = h.find<QLabel>(QStringLiteral("lblDragType1Message"))->text()
                          + h.find<QLabel>(QStringLiteral("PicDragType1"))->text();
    QVERIFY2(shown.contains(expected), qPrintable(shown));
    // The fault is reported on the panel, not in a message box.
    QVERIFY(MsgBox::shown().isEmpty());
    // The question stays usable.
    QVERIFY(target(h, 1)->isVisible());
    // drop still succeeds and leaving marks the question attempted, so a broken picture leaves the
    // question answerable.
    QVERIFY(controller(h)->drop(0, 1));
    h.leave();
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
}

void TestDragPicture::thirteenthPlaceShowsAMessage()
{
    TestDb bank;
    const int q = addQuestion(bank);
    // With the three Label rows from addQuestion, eleven more make fourteen, above the twelve
    // targets the panel has.
    for (int i = 0; i < 11; ++i)
        addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 100 * i, 1800, 90, 200);
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    auto *message = h.find<QLabel>(QStringLiteral("lblDragType1Message"));
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("more than twelve places")));
    // The first twelve places are still shown, up to target 11.
    QVERIFY(target(h, 11)->isVisible());
    // The picture stands below the message, which covers no text.
    QVERIFY(h.find<QLabel>(QStringLiteral("PicDragType1"))->y() >= message->geometry().bottom());
}

void TestDragPicture::savedResultViewStoresNothing()
{
    TestDb bank;
    const int q = addQuestion(bank);
    // Row 2 holds AnsSel 3, so its place shows the caption of row 3, Hub.
    bank.exec(QStringLiteral("UPDATE DragDropType1 SET AnsSel = 3 WHERE QID = ? AND AnsSrNo = 2"), {q});
    // A snapshot of every row of every question, to prove the read-only view writes neither AnsSel
    // nor a tile order into AnsRnd.
    const QStringList before = bank.texts(QStringLiteral("SELECT AnsSrNo||','||AnsRnd||','||AnsSel FROM DragDropType1"));
    PanelHarness h(QStringLiteral("DT1"));
    // The true second argument opens the saved-result view: tiles are shown but disabled, and both
    // drop and a mouse drag are refused.
    h.show(q, true);
    QCOMPARE(target(h, 1)->text(), QStringLiteral("Hub"));
    QVERIFY(tile(h, 0)->isVisible());
    QVERIFY(!tile(h, 0)->isEnabled());
    QVERIFY(!controller(h)->drop(0, 0));
    mouseDrag(tile(h, 0), target(h, 0));
    QCOMPARE(target(h, 0)->text(), QStringLiteral("PlaceHolder"));
    QCOMPARE(bank.texts(QStringLiteral("SELECT AnsSrNo||','||AnsRnd||','||AnsSel FROM DragDropType1")), before);
}

void TestDragPicture::tallPictureScrollsWithItsPlaces()
{
    TestDb bank;
    const int q = addQuestion(bank, true, 6000);
    PanelHarness h(QStringLiteral("DT1"));
    h.show(q);
    auto *bar = h.find<QScrollBar>(QStringLiteral("VscDragType1"));
    auto *picture = h.find<QLabel>(QStringLiteral("PicDragType1"));
    QVERIFY(bar->isVisible());
    // The scroll bar counts in twips: its maximum is the picture's bottom edge in pixels times 15.
    QCOMPARE(bar->maximum(), (picture->y() + picture->height()) * 15);
    const QPoint before = target(h, 1)->mapTo(h.area(), QPoint());
    // 360 twips is 24 pixels, so target 1 moves up by 24 together with the picture.
    bar->setValue(360);
    QCOMPARE(target(h, 1)->mapTo(h.area(), QPoint()), before - QPoint(0, 24));
    // resetScroll with Move puts the content back where it stood before scrolling.
    h.panel()->resetScroll(questiontypes::ScrollReset::Move);
    QCOMPARE(target(h, 1)->mapTo(h.area(), QPoint()), before);
}

QTEST_MAIN(TestDragPicture)
#include "tst_dragpicture.moc"
