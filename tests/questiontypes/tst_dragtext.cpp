// The drag-into-text panel: tiles and their order, dropping with the mouse and by
// call, storing and restoring, the key, Reset, the read-only view, and the layout.
#include "platform/backcolor.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/random.h"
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

// Table of the drag-into-text rows, passed to addDragRows.
const QString kTable = QStringLiteral("dragdroptype");
// Fifteen asterisks mark one blank in the question text; each blank becomes a place, as the blank
// count in brokenRowsShowAMessage shows.
QString blank() { return QStringLiteral("***************"); }

// Places in the text and answer tiles, found by indexed object name.
QLabel *place(PanelHarness &h, int i) { return h.find<QLabel>(QStringLiteral("lblsetanswer(%1)").arg(i)); }
QLabel *tile(PanelHarness &h, int i) { return h.find<QLabel>(QStringLiteral("lblselectans(%1)").arg(i)); }
DragController *controller(PanelHarness &h) { return h.find<DragController>(QStringLiteral("dragController")); }

// The tile showing `answer`, by its index.
int tileOf(PanelHarness &h, const QString &answer)
{
    for (int i = 0; i < 12; ++i)
        if (tile(h, i)->isVisible() && tile(h, i)->text().trimmed() == answer)
            return i;
    return -1;
}

// One integer column of a question's rows in AnsSrNo order; col is pasted into the SQL text.
QList<int> column(TestDb &bank, const QString &col, int qid)
{
    return bank.ints(QStringLiteral("SELECT %1 FROM dragdroptype WHERE QID = ? ORDER BY AnsSrNo").arg(col), {qid});
}

} // namespace

// Qt Test runs these slots in declaration order; rnd::seed in the first test sets the program's
// random source for whatever follows.
class TestDragText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void tilesAreAShuffleOfTheQuestionsOwnRows();
    void dropsAreStoredAndComeBack_data();
    void dropsAreStoredAndComeBack();
    void hoverTintsThePlaceUnderThePointer();
    void oneTileForEqualTextsCountsOnEveryPlace();
    void untouchedQuestionStaysUnanswered();
    void keyAndReset();
    void savedResultViewStoresNothing();
    void longTextWrapsWithoutOverlapAndScrolls();
    void brokenRowsShowAMessage();
};

void TestDragText::tilesAreAShuffleOfTheQuestionsOwnRows()
{
    TestDb bank;
    // q has two blanks and four answers; other has one blank and a single row whose preset AnsRnd
    // of 9 must survive showing q.
    const int q = bank.addQuestion(QStringLiteral("A %1 and a %2.").arg(blank(), blank()), QStringLiteral("DT"), 1, {});
    const int other = bank.addQuestion(QStringLiteral("Other %1").arg(blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("hub"), QStringLiteral("switch"), QStringLiteral("router"),
                                           QStringLiteral("bridge")}, 2));
    // Row 5 is added with its visibility flag 0, so it is read but gets no tile.
    addDragRows(bank, kTable, q, {{5, QStringLiteral("hidden"), 0, 0}});
    addDragRows(bank, kTable, other, dragRows({QStringLiteral("x")}, 1));
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 9 WHERE QID = ?"), {other});
    putInExam(bank, {q, other});

    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    QVERIFY(h.find<QWidget>(QStringLiteral("FramDragTyp"))->isVisible());
    QCOMPARE(h.find<QLabel>(QStringLiteral("lblnote1"))->text(),
             QStringLiteral("Note1: Please Drag and Drop the above items to appropriate places "));
    // The visible rows, each once, in the stored order; the hidden row gets no tile.
    QList<int> order = bank.ints(QStringLiteral("SELECT AnsRnd FROM dragdroptype WHERE QID = ? AND AnsCtlVisible = 1 "
                                                "ORDER BY AnsSrNo"), {q});
    QCOMPARE(ascending(order), (QList<int>{1, 2, 3, 4}));
    QStringList captions;
    // Each visible tile's Tag equals the AnsRnd of the row in the same AnsSrNo position, and each
    // tile is at least 60 pixels wide.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(tile(h, i)->isVisible());
        captions << tile(h, i)->text();
        QCOMPARE(tile(h, i)->property("Tag").toInt(), order.at(i));
        QVERIFY(tile(h, i)->width() >= 60);   // at least 900 twips
    }
    // Captions start with two spaces before the answer text, which is why tileOf compares trimmed
    // text.
    QCOMPARE(captions.first().left(2), QStringLiteral("  "));
    // Four visible rows fill tiles 0 to 3; tile 4 stays hidden.
    QVERIFY(!tile(h, 4)->isVisible());
    // Showing q changes only q's rows.
    QCOMPARE(column(bank, QStringLiteral("AnsRnd"), other), (QList<int>{9}));

    // The order comes from the program's seedable random source: the same seed, the same order.
    h.panel()->clear();
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 0 WHERE QID = ?"), {q});
    rnd::seed(99);
    h.show(q);
    const QList<int> seeded = column(bank, QStringLiteral("AnsRnd"), q);
    h.panel()->clear();
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 0 WHERE QID = ?"), {q});
    rnd::seed(99);
    h.show(q);
    QCOMPARE(column(bank, QStringLiteral("AnsRnd"), q), seeded);
    // The captions of the seeded order are kept for the check below.
    captions.clear();
    for (int i = 0; i < 4; ++i)
        captions << tile(h, i)->text();

    // Shown again without a save, the stored order comes back.
    h.panel()->clear();
    h.show(q);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tile(h, i)->text(), captions.at(i));
}

void TestDragText::dropsAreStoredAndComeBack_data()
{
    // Each row runs the same drops either by mouse or by calling DragController::drop; both must
    // end in the same stored state.
    QTest::addColumn<bool>("withMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("call") << false;
}

void TestDragText::dropsAreStoredAndComeBack()
{
    QFETCH(bool, withMouse);
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("%1 forwards frames, %2 forwards packets.").arg(blank(), blank()),
                                   QStringLiteral("DT"), 1, {});
    const int other = bank.addQuestion(QStringLiteral("x %1").arg(blank()), QStringLiteral("DT"), 1, {});
    // Three answers for two blanks: A switch and A router belong to the places and A hub is the
    // distractor.
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("A switch"), QStringLiteral("A router"), QStringLiteral("A hub")}, 2));
    addDragRows(bank, kTable, other, dragRows({QStringLiteral("y")}, 1));
    // other's AnsRnd is set to 1 so the check below can show that saving q leaves it.
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 1 WHERE QID = ?"), {other});
    putInExam(bank, {q, other});

    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    const int router = tileOf(h, QStringLiteral("A router"));
    const int hub = tileOf(h, QStringLiteral("A hub"));
    // tileOf returns -1 for a caption it cannot find, so both indices are checked before use.
    QVERIFY(router >= 0 && hub >= 0);
    if (withMouse) {
        mouseDrag(tile(h, hub), place(h, 0));
        mouseDrag(tile(h, router), place(h, 1));
        // A later drop replaces the earlier one; the tile stays for further drops.
        mouseDrag(tile(h, router), place(h, 0));
    } else {
        QVERIFY(controller(h)->drop(hub, 0));
        QVERIFY(controller(h)->drop(router, 1));
        QVERIFY(controller(h)->drop(router, 0));
    }
    // Hub and then router went onto place 0, so place 0 shows the later drop.
    QCOMPARE(place(h, 0)->text(), QStringLiteral("A router"));
    QCOMPARE(place(h, 1)->text(), QStringLiteral("A router"));
    QVERIFY(tile(h, router)->isVisible());
    // A filled place is at least 60 pixels wide.
    QVERIFY(place(h, 0)->width() >= 60);

    h.leave();
    // AnsSel holds the row number of the tile on each place: router is row 2 on both places, and
    // the distractor row 3 gets 0.
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{2, 2, 0}));
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
    // The save forgets this question's tile order only.
    QCOMPARE(column(bank, QStringLiteral("AnsRnd"), q), (QList<int>{0, 0, 0}));
    QCOMPARE(column(bank, QStringLiteral("AnsRnd"), other), (QList<int>{1}));

    h.show(q);
    // Restored from AnsSel: captions come back, Tag holds row number 2, and the place shows the
    // same back colour as an unhovered place in hoverTintsThePlaceUnderThePointer.
    QCOMPARE(place(h, 0)->text(), QStringLiteral("A router"));
    QCOMPARE(place(h, 1)->text(), QStringLiteral("A router"));
    QCOMPARE(place(h, 0)->property("Tag").toInt(), 2);
    QCOMPARE(backcolor::get(place(h, 0), 0), 0xFFC0C0u);
}

void TestDragText::hoverTintsThePlaceUnderThePointer()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("Put it %1 here").arg(blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("here")}, 1));
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    QLabel *t = tile(h, 0);
    QLabel *p = place(h, 0);
    // Pressing at (4, 4) and moving to the place's centre, mapped through global coordinates into
    // the tile, makes the controller report t as the dragged tile and tints the place.
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(t, t->mapFromGlobal(p->mapToGlobal(p->rect().center())));
    QCOMPARE(backcolor::get(p, 0), 0xFFC0FFu);
    QCOMPARE(controller(h)->dragged(), t);
    // Back over the tile, the place takes its plain colour again.
    QTest::mouseMove(t, QPoint(2, 2));
    QCOMPARE(backcolor::get(p, 0), 0xFFC0C0u);
    // Released away from any place: nothing is dropped.
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(p->text(), QStringLiteral("PlaceHolder"));
    // After the release the controller holds no dragged tile.
    QVERIFY(!controller(h)->dragged());
}

void TestDragText::oneTileForEqualTextsCountsOnEveryPlace()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("%1 and %2").arg(blank(), blank()), QStringLiteral("DT"), 1, {});
    // Two rows share the text TCP and get one tile, so three rows give tiles 0 and 1 while tile 2
    // stays hidden.
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("TCP"), QStringLiteral("TCP"), QStringLiteral("UDP")}, 2));
    putInExam(bank, {q});
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    QVERIFY(tile(h, 1)->isVisible());
    QVERIFY(!tile(h, 2)->isVisible());
    const int tcp = tileOf(h, QStringLiteral("TCP"));
    // Dropping the one TCP tile on both places stores each place's own row, {1, 2, 0}, so both
    // count even though one tile served both.
    QVERIFY(controller(h)->drop(tcp, 0));
    QVERIFY(controller(h)->drop(tcp, 1));
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{1, 2, 0}));
}

void TestDragText::untouchedQuestionStaysUnanswered()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("%1 %2").arg(blank(), blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("a"), QStringLiteral("b")}, 2));
    // A row without an answer text is written like any other.
    bank.exec(QStringLiteral("UPDATE dragdroptype SET Answer = NULL, AnsSel = 2 WHERE QID = ? AND AnsSrNo = 2"), {q});
    putInExam(bank, {q});
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    // Reset with nothing dropped, then leave: both AnsSel become 0, the row without an answer
    // included, and Attempted stays 0.
    h.panel()->reset();
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{0, 0}));
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{0}));

    // Answered, then emptied by Reset and left: zeros stored, still attempted.
    h.show(q);
    // Tile 0 on place 0; leaving marks the question attempted.
    QVERIFY(controller(h)->drop(0, 0));
    h.leave();
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
    h.show(q);
    QVERIFY(place(h, 0)->text() != QStringLiteral("PlaceHolder"));
    // Reset clears the restored drop; leaving stores zeros, but Attempted stays 1 once set.
    h.panel()->reset();
    QCOMPARE(place(h, 0)->text(), QStringLiteral("PlaceHolder"));
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{0, 0}));
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
}

void TestDragText::keyAndReset()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("%1 then %2").arg(blank(), blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("SYN"), QStringLiteral("ACK"), QStringLiteral("FIN")}, 2));
    putInExam(bank, {q});
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    // showKey writes each place's own answer with a key colour.
    h.panel()->showKey();
    QCOMPARE(place(h, 0)->text(), QStringLiteral("SYN"));
    QCOMPARE(place(h, 1)->text(), QStringLiteral("ACK"));
    QCOMPARE(backcolor::get(place(h, 1), 0), 0xC0FFC0u);
    // hideKey empties the places to PlaceHolder and gives back the plain place colour.
    h.panel()->hideKey();
    QCOMPARE(place(h, 0)->text(), QStringLiteral("PlaceHolder"));
    QCOMPARE(backcolor::get(place(h, 0), 0), 0xFFC0C0u);
    // The key left on screen is stored as the candidate's answer.
    h.panel()->showKey();
    h.leave();
    QCOMPARE(column(bank, QStringLiteral("AnsSel"), q), (QList<int>{1, 2, 0}));
}

void TestDragText::savedResultViewStoresNothing()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("A & B %1 & C").arg(blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("one"), QStringLiteral("two")}, 1));
    // Row 1 holds AnsSel 2, so the read-only place shows the answer of row 2.
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsSel = 2 WHERE QID = ? AND AnsSrNo = 1"), {q});
    putInExam(bank, {q});
    // Snapshot of every row of every question, compared after both views.
    const QStringList before = bank.texts(QStringLiteral("SELECT QID||','||AnsSrNo||','||AnsRnd||','||AnsSel FROM dragdroptype"));

    PanelHarness h(QStringLiteral("DT"));
    // The true second argument opens the saved-result view: place and tiles disabled, drop
    // refused, a mouse drag changes nothing.
    h.show(q, true);
    QCOMPARE(place(h, 0)->text(), QStringLiteral("two"));
    QVERIFY(!place(h, 0)->isEnabled());
    QVERIFY(!tile(h, 0)->isEnabled());
    QVERIFY(tile(h, 1)->isVisible());   // an order drawn in memory only
    QVERIFY(!controller(h)->drop(0, 0));
    mouseDrag(tile(h, 0), place(h, 0));
    QCOMPARE(place(h, 0)->text(), QStringLiteral("two"));
    // The text keeps its ampersands as they are.
    const QList<QLabel *> labels = h.area()->findChildren<QLabel *>();
    bool found = false;
    for (QLabel *l : labels)
        found = found || (l->objectName().startsWith(QLatin1String("lblqusDrag")) && l->text() == QStringLiteral("A & B"));
    QVERIFY(found);
    // The panel is cleared before the second showing.
    h.panel()->clear();
    h.show(q, false, true);   // the grade review: usable, but not stored
    // Neither view wrote anything, so the snapshot matches.
    QCOMPARE(bank.texts(QStringLiteral("SELECT QID||','||AnsSrNo||','||AnsRnd||','||AnsSel FROM dragdroptype")), before);
}

void TestDragText::longTextWrapsWithoutOverlapAndScrolls()
{
    TestDb bank;
    QString text;
    // Six lines with two blanks each give twelve places for twelve answers, and their length
    // forces wrapping.
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("The device that keeps a table of learned MAC addresses per port is %1 while the one that "
                               "routes between subnets is %2 and so on\r\n").arg(blank(), blank());
    const int q = bank.addQuestion(text, QStringLiteral("DT"), 1, {});
    QStringList answers;
    for (int i = 0; i < 12; ++i)
        answers << QStringLiteral("a rather long answer text %1").arg(i);
    // dragRows(answers, 12) gives all twelve rows a place, leaving no distractor.
    addDragRows(bank, kTable, q, dragRows(answers, 12));
    putInExam(bank, {q});
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    // A drop on place 3 puts a filled place into the layout check.
    QVERIFY(controller(h)->drop(0, 3));

    // No two pieces of text or places overlap, and every piece stays left of the bar.
    QList<QWidget *> pieces;
    for (QLabel *l : h.area()->findChildren<QLabel *>())
        if (l->isVisible() && (l->objectName().startsWith(QLatin1String("lblqusDrag"))
                               || l->objectName().startsWith(QLatin1String("lblsetanswer"))))
            pieces << l;
    // Twelve places plus the text pieces around them make more than 24 visible widgets.
    QVERIFY(pieces.size() > 24);
    auto *bar = h.find<QScrollBar>(QStringLiteral("VScdragdrop"));
    // Each piece must end left of the scroll bar and no two pieces may share a pixel; the object
    // names in the failure message tell which pair clashes.
    for (int i = 0; i < pieces.size(); ++i) {
        QVERIFY2(pieces.at(i)->geometry().right() < bar->geometry().left(), qPrintable(pieces.at(i)->objectName()));
        for (int j = i + 1; j < pieces.size(); ++j)
            QVERIFY2(!pieces.at(i)->geometry().intersects(pieces.at(j)->geometry()),
                     qPrintable(pieces.at(i)->objectName() + QLatin1Char('/') + pieces.at(j)->objectName()));
    }
    // Tiles do not overlap either.
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            QVERIFY(!tile(h, i)->geometry().intersects(tile(h, j)->geometry()));

    QVERIFY(bar->isVisible());
    QLabel *last = place(h, 11);
    const QPoint before = last->mapTo(h.area(), QPoint(0, 0));
    // 720 twips is 48 pixels, so place 11 moves up by 48.
    bar->setValue(720);
    QCOMPARE(last->mapTo(h.area(), QPoint(0, 0)).y(), before.y() - 48);
    // The last place can be brought into the frame and takes a drop there.
    QVERIFY(!controller(h)->placeAt(last->mapToGlobal(last->rect().center())));
    // (last->y() - 20) * 15 turns the place's offset less 20 pixels into twips, bringing it into
    // view, after which placeAt returns it.
    bar->setValue((last->y() - 20) * 15);
    QCOMPARE(controller(h)->placeAt(last->mapToGlobal(last->rect().center())), last);
    // resetScroll with Move restores the position held before scrolling.
    h.panel()->resetScroll(questiontypes::ScrollReset::Move);
    QCOMPARE(last->mapTo(h.area(), QPoint(0, 0)), before);
}

void TestDragText::brokenRowsShowAMessage()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("%1 %2 %3").arg(blank(), blank(), blank()), QStringLiteral("DT"), 1, {});
    addDragRows(bank, kTable, q, dragRows({QStringLiteral("a"), QStringLiteral("b")}, 2));
    // Three blanks against two rows, and row 2 gets AnsRnd 7, outside the 1 to 2 that two tiles
    // can hold; the message must name both faults.
    bank.exec(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 7 WHERE QID = ? AND AnsSrNo = 2"), {q});
    putInExam(bank, {q});
    PanelHarness h(QStringLiteral("DT"));
    h.show(q);
    auto *message = h.find<QLabel>(QStringLiteral("lblDragMessage"));
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("3 blanks but only 2 answers")));
    QVERIFY(message->text().contains(QStringLiteral("answer 7")));
    // The faults are shown on the panel, not in a message box.
    QVERIFY(MsgBox::shown().isEmpty());
    // Still usable: a drop is stored.
    QVERIFY(controller(h)->drop(0, 2));
    h.leave();
    QCOMPARE(bank.count(QStringLiteral("dragdroptype"), QStringLiteral("AnsSel <> 0")), 0);   // place 3 has no row
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), (QList<int>{1}));
}

QTEST_MAIN(TestDragText)
#include "tst_dragtext.moc"
