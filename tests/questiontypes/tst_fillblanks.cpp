// The two fill-in-the-blank panels: boxes where the text or the layout rows put them,
// typed entries stored exactly and shown again, the key, Reset, the read-only views
// and questions whose rows do not fit.
#include "platform/backcolor.h"
#include "platform/msgbox.h"
#include "support/dragfillrows.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace {

// Fifteen asterisks mark one blank in the F1 question text.
QString blank() { return QStringLiteral("***************"); }

// What differs between the two panels: the code given to PanelHarness, the table of their rows,
// the box object-name pattern with %1 for the index, and the back colour a box has outside the
// key.
struct Kind {
    QString code;
    QString table;
    QString box;
    quint32 boxColour;
};

// F1 selects the text panel; any other code gets the picture panel's values.
Kind kind(const QString &code)
{
    if (code == QLatin1String("F1"))
        return {code, QStringLiteral("FillNBlankType1"), QStringLiteral("txtfillans(%1)"), 0xFFFFC0};
    return {code, QStringLiteral("FillNBlankType2"), QStringLiteral("txtfilltype2(%1)"), 0xC0E0FF};
}

// A question of `code` with three blanks or boxes.
int addQuestion(TestDb &bank, const QString &code)
{
    const Kind k = kind(code);
    int q = 0;
    if (code == QLatin1String("F1")) {
        // Three blanks in the text, the third after a line break.
        q = bank.addQuestion(QStringLiteral("A %1 & a %2\r\n%3 ends it").arg(blank(), blank(), blank()), code, 1, {});
    } else {
        q = bank.addQuestion(QStringLiteral("Fill in the addresses & masks."), code, 1, {});
        addPicture(bank, q, QStringLiteral("pictures/f2.png"));
        // TextBox rows at x = 150 + 1500 * i twips; at 15 twips per pixel box 1 lands on
        // QRect(110, 20, 90, 25).
        for (int i = 0; i < 3; ++i)
            addLayout(bank, QStringLiteral("Coordinates1"), q, QStringLiteral("TextBox"), 150 + 1500 * i, 300, 1350, 375);
        addLayout(bank, QStringLiteral("Coordinates1"), q, QStringLiteral("PictureBox"), 0, 0, 6000, 2400);
    }
    // The key answers hub, switch, router go to rows 1 to 3.
    addFillRows(bank, k.table, q, {QStringLiteral("hub"), QStringLiteral("switch"), QStringLiteral("router")});
    putInExam(bank, {q});
    return q;
}

QLineEdit *box(PanelHarness &h, const Kind &k, int i) { return h.find<QLineEdit>(k.box.arg(i)); }

// Entries in AnsSrNo order; a Null AnsSel reads as <null>, so it can be told apart from stored
// empty text.
QStringList entries(TestDb &bank, const Kind &k, int qid)
{
    return bank.texts(QStringLiteral("SELECT COALESCE(AnsSel, '<null>') FROM %1 WHERE QId = ? ORDER BY AnsSrNo").arg(k.table),
                      {qid});
}

int attempted(TestDb &bank, int qid)
{
    // value(0) gives 0 when the question has no QuestIds row.
    return bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {qid}).value(0);
}

} // namespace

// Most slots run twice, once per panel, by reusing the F1 and F2 rows of
// typedEntriesAreStoredExactly_data.
class TestFillBlanks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void typedEntriesAreStoredExactly_data();
    void typedEntriesAreStoredExactly();
    void emptyBoxesStayUnanswered_data() { typedEntriesAreStoredExactly_data(); }
    void emptyBoxesStayUnanswered();
    void keyAndReset_data() { typedEntriesAreStoredExactly_data(); }
    void keyAndReset();
    void readOnlyViewsStoreNothing_data() { typedEntriesAreStoredExactly_data(); }
    void readOnlyViewsStoreNothing();
    void rowsAreReadByTheirNumber_data() { typedEntriesAreStoredExactly_data(); }
    void rowsAreReadByTheirNumber();
    void boxesStandInTheText();
    void boxesStandOnTheirRectangles();
    void rowsThatDoNotFitShowAMessage_data();
    void rowsThatDoNotFitShowAMessage();
};

void TestFillBlanks::typedEntriesAreStoredExactly_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("text") << QStringLiteral("F1");
    QTest::newRow("picture") << QStringLiteral("F2");
}

void TestFillBlanks::typedEntriesAreStoredExactly()
{
    QFETCH(QString, code);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    PanelHarness h(code);
    h.show(q);
    // A leading space, an apostrophe, a slash and a colon are stored exactly as typed.
    QTest::keyClicks(box(h, k, 0), QStringLiteral("it's"));
    QTest::keyClicks(box(h, k, 1), QStringLiteral(" Gi0/1: up"));
    h.leave();
    // The untouched third box is stored as empty text, not Null.
    QCOMPARE(entries(bank, k, q), (QStringList{QStringLiteral("it's"), QStringLiteral(" Gi0/1: up"), QString()}));
    QCOMPARE(attempted(bank, q), 1);
    h.show(q);
    QCOMPARE(box(h, k, 0)->text(), QStringLiteral("it's"));
    QCOMPARE(box(h, k, 1)->text(), QStringLiteral(" Gi0/1: up"));
    QCOMPARE(box(h, k, 2)->text(), QString());
}

void TestFillBlanks::emptyBoxesStayUnanswered()
{
    QFETCH(QString, code);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    PanelHarness h(code);
    h.show(q);
    h.leave();
    // Empty boxes are stored as empty text, not Null, and answer nothing.
    QCOMPARE(entries(bank, k, q), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(attempted(bank, q), 0);
}

void TestFillBlanks::keyAndReset()
{
    QFETCH(QString, code);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    PanelHarness h(code);
    h.show(q);
    QTest::keyClicks(box(h, k, 0), QStringLiteral("bridge"));
    // The key replaces typed text: bridge in box 0 gives way to hub.
    h.panel()->showKey();
    QCOMPARE(box(h, k, 0)->text(), QStringLiteral("hub"));
    QCOMPARE(box(h, k, 2)->text(), QStringLiteral("router"));
    QCOMPARE(backcolor::get(box(h, k, 2), 0), 0xC0FFC0u);
    // hideKey empties the boxes instead of bringing back bridge, and restores the kind's plain
    // colour.
    h.panel()->hideKey();
    QCOMPARE(box(h, k, 0)->text(), QString());
    QCOMPARE(backcolor::get(box(h, k, 2), 0), k.boxColour);

    QTest::keyClicks(box(h, k, 1), QStringLiteral("typed"));
    h.panel()->reset();
    // Reset empties the text boxes; the picture boxes keep what was typed.
    QCOMPARE(box(h, k, 1)->text(), code == QLatin1String("F1") ? QString() : QStringLiteral("typed"));

    // The key left on screen is stored as the candidate's entries.
    h.panel()->showKey();
    // dropKeyColours removes the key colour but leaves the key texts, which leaving then stores.
    h.panel()->dropKeyColours();
    h.leave();
    QCOMPARE(entries(bank, k, q), (QStringList{QStringLiteral("hub"), QStringLiteral("switch"), QStringLiteral("router")}));
}

void TestFillBlanks::readOnlyViewsStoreNothing()
{
    QFETCH(QString, code);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    // Only row 2 has an entry; rows 1 and 3 stay Null.
    bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = 'kept' WHERE QId = ? AND AnsSrNo = 2").arg(k.table), {q});
    PanelHarness h(code);
    h.show(q, true);
    QCOMPARE(box(h, k, 1)->text(), QStringLiteral("kept"));
    QVERIFY(!box(h, k, 1)->isEnabled());
    // In the saved-result view a box is both disabled and read-only.
    QVERIFY(box(h, k, 1)->isReadOnly());
    h.panel()->clear();
    h.show(q, false, true);
    QVERIFY(box(h, k, 1)->isEnabled());   // the grade review keeps the boxes usable
    // Neither view wrote anything: rows 1 and 3 stay Null, where a normal leave would store empty
    // text.
    QCOMPARE(entries(bank, k, q), (QStringList{QStringLiteral("<null>"), QStringLiteral("kept"), QStringLiteral("<null>")}));
}

void TestFillBlanks::rowsAreReadByTheirNumber()
{
    QFETCH(QString, code);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    // The rows stored in another order than their numbers.
    bank.exec(QStringLiteral("DELETE FROM %1 WHERE QId = ?").arg(k.table), {q});
    // The two tables name their visibility column differently.
    const QString visible = code == QLatin1String("F1") ? QStringLiteral("AnsCtlVisible") : QStringLiteral("CtlVisible");
    // Rows are stored as 3, 1, 2, yet box i must show the entry of row i + 1.
    for (int n : {3, 1, 2})
        bank.exec(QStringLiteral("INSERT INTO %1 (QId, AnsSrNo, Answer, AnsSel, %2) VALUES (?, ?, ?, ?, 1)").arg(k.table, visible),
                  {q, n, QStringLiteral("key %1").arg(n), QStringLiteral("entry %1").arg(n)});
    PanelHarness h(code);
    h.show(q);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(box(h, k, i)->text(), QStringLiteral("entry %1").arg(i + 1));
    h.panel()->showKey();
    QCOMPARE(box(h, k, 0)->text(), QStringLiteral("key 1"));
    h.panel()->hideKey();
    // Typing into box 0 and leaving writes to row 1 whatever the storage order.
    QTest::keyClicks(box(h, k, 0), QStringLiteral("first"));
    h.leave();
    QCOMPARE(bank.texts(QStringLiteral("SELECT AnsSel FROM %1 WHERE QId = ? AND AnsSrNo = 1").arg(k.table), {q}),
             (QStringList{QStringLiteral("first")}));
}

void TestFillBlanks::boxesStandInTheText()
{
    const Kind k = kind(QStringLiteral("F1"));
    TestDb bank;
    const int q = addQuestion(bank, QStringLiteral("F1"));
    PanelHarness h(QStringLiteral("F1"));
    h.show(q);
    QLineEdit *first = box(h, k, 0), *second = box(h, k, 1), *third = box(h, k, 2);
    QVERIFY(first->isVisible() && second->isVisible() && third->isVisible());
    // Three blanks make boxes 0 to 2; no box 3 is created.
    QVERIFY(!h.find<QLineEdit>(QStringLiteral("txtfillans(3)")));
    QCOMPARE(first->y(), second->y());
    QVERIFY(second->x() > first->geometry().right());
    // The \r\n in the text moves the third box onto the next line, below the first.
    QVERIFY(third->y() > first->geometry().bottom() - 1);   // the second line
    // "A" before the first box, "& a" between the boxes, shown as typed.
    QStringList texts;
    for (QLabel *l : h.area()->findChildren<QLabel *>())
        if (l->isVisible() && l->objectName().startsWith(QLatin1String("lblqusfill")))
            texts << l->text();
    // The piece between the first two blanks shows as & a, without its surrounding spaces, and the
    // ampersand stays as typed.
    QVERIFY(texts.contains(QStringLiteral("& a")));
    QVERIFY(texts.contains(QStringLiteral("ends it")));
    // The short text fits, so no scroll bar is shown.
    QVERIFY(!h.find<QScrollBar>(QStringLiteral("VScFillType1"))->isVisible());
    h.leave();
    // Only the template stays.
    QCOMPARE(h.area()->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^txtfillans"))).size(), 1);
}

void TestFillBlanks::boxesStandOnTheirRectangles()
{
    const Kind k = kind(QStringLiteral("F2"));
    TestDb bank;
    const int q = addQuestion(bank, QStringLiteral("F2"));
    PanelHarness h(QStringLiteral("F2"));
    h.show(q);
    // Box 1: x = 150 + 1500 = 1650, y = 300, 1350 by 375 twips, each divided by 15.
    QCOMPARE(box(h, k, 1)->geometry(), QRect(110, 20, 90, 25));
    // Three TextBox rows give boxes 0 to 2; box 3 stays hidden.
    QVERIFY(!box(h, k, 3)->isVisible());
    auto *picture = h.find<QLabel>(QStringLiteral("Picfilltype2"));
    QCOMPARE(picture->size(), QSize(400, 160));
    auto *question = h.find<QLabel>(QStringLiteral("lblfilltype2qus(0)"));
    // QRect::bottom is the last pixel row, so bottom() + 1 puts the picture directly under the
    // question label.
    QCOMPARE(picture->y(), question->geometry().bottom() + 1);
}

void TestFillBlanks::rowsThatDoNotFitShowAMessage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    // Each row changes a sound question by one statement bound to its id, then names a text that
    // must show: a fourth row against three blanks, a picture path with no file, or a missing
    // PictureBox size row.
    QTest::newRow("text: an extra row") << QStringLiteral("F1")
                                        << QStringLiteral("INSERT INTO FillNBlankType1 (QId, AnsSrNo, Answer, AnsCtlVisible) "
                                                          "VALUES (?, 4, 'x', 1)")
                                        << QStringLiteral("3 blanks but 4 answers");
    QTest::newRow("picture: missing file") << QStringLiteral("F2")
                                           << QStringLiteral("UPDATE Type1ImagePath SET ImgPathType1 = 'pictures/gone.png' "
                                                             "WHERE QID = ?")
                                           << QStringLiteral("pictures/gone.png");
    QTest::newRow("picture: no size row") << QStringLiteral("F2")
                                          << QStringLiteral("DELETE FROM Coordinates1 WHERE QId = ? AND Ctltype = 'PictureBox'")
                                          << QStringLiteral("no size for its picture");
}

void TestFillBlanks::rowsThatDoNotFitShowAMessage()
{
    QFETCH(QString, code);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    const Kind k = kind(code);
    TestDb bank;
    const int q = addQuestion(bank, code);
    bank.exec(change, {q});
    PanelHarness h(code);
    h.show(q);
    QString shown;
    // All visible labels are joined, since the note may sit on any of them.
    for (QLabel *l : h.area()->findChildren<QLabel *>())
        if (l->isVisible())
            shown += l->text() + QLatin1Char('\n');
    QVERIFY2(shown.contains(expected), qPrintable(shown));
    QVERIFY(MsgBox::shown().isEmpty());
    // Box 2 still takes typing and its text is stored, so the fault does not block answering.
    QTest::keyClicks(box(h, k, 2), QStringLiteral("still usable"));
    h.leave();
    QCOMPARE(entries(bank, k, q).value(2), QStringLiteral("still usable"));
}

QTEST_MAIN(TestFillBlanks)
#include "tst_fillblanks.moc"
