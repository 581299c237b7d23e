// The simlet and testlet panels: sub-question buttons, answer rows, storing and
// scoring each sub-question, Show Answer, Reset, the read-only views, and what
// tells the two panels apart.
#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/backcolor.h"
#include "platform/database.h"
#include "platform/units.h"
#include "support/gui.h"
#include "support/richrowsB.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace {

struct Names {
    QString button, option, box, label, subLabel, answers, subs, score;
};

// Maps a question-type code to the object-name stems and the table and column names that differ
// between the two panels, so that one test body can drive either kind. "SML" gets the simlet set
// and any other code, "TL" included, gets the testlet set. The score column is spelled "Score" for
// simlets and "score" for testlets.
Names names(const QString &code)
{
    if (code == QLatin1String("SML"))
        return {QStringLiteral("cmdsimletqus"), QStringLiteral("optsimans"), QStringLiteral("chksimans"),
                QStringLiteral("lblsimltans"), QStringLiteral("lblsimletqus(0)"), QStringLiteral("Simlet_Ans"),
                QStringLiteral("Simlet_SubQus"), QStringLiteral("Score")};
    return {QStringLiteral("cmdscqus"), QStringLiteral("optansoptn"), QStringLiteral("chkansoptn"), QStringLiteral("lbltestltans"),
            QStringLiteral("lbltestletsubqus(0)"), QStringLiteral("Testlet_ScAns"), QStringLiteral("Testlet_ScsubQus"),
            QStringLiteral("score")};
}

// Builds three sub-questions. The first is single-answer with row 2 as its key. The second is
// multiple-answer with rows 1 and 3 as its key. The third is single-answer with answer ids 4 and 5
// rather than ids starting at 1. The texts hold "&" so that the labels show it as typed.
QList<SubQuestion> standardSubs()
{
    return {{1, QStringLiteral("Which protocol is link-state?"), QStringLiteral("S"),
             {{1, QStringLiteral("RIP"), false}, {2, QStringLiteral("OSPF"), true}, {3, QStringLiteral("IGRP"), false}}},
            {2, QStringLiteral("Which ranges are private?"), QStringLiteral("M"),
             {{1, QStringLiteral("10.0.0.0/8"), true}, {2, QStringLiteral("8.8.8.0/24"), false},
              {3, QStringLiteral("192.168.0.0/16"), true}}},
            {3, QStringLiteral("Which port & service carries SSH?"), QStringLiteral("S"),
             {{4, QStringLiteral("22"), true}, {5, QStringLiteral("23"), false}}}};
}

// The count is passed through unchanged, and the default of -1 is handed on as is. Testlets get
// the picture path "NA", which testletPicture treats as no picture. The question is put into the
// exam before its id is returned.
int addQuestion(TestDb &bank, const QString &code, const QList<SubQuestion> &subs, int count = -1)
{
    const int qid = code == QLatin1String("SML") ? addSimlet(bank, QStringLiteral("Router R1 & R2 are connected."), subs, count)
                                                 : addTestlet(bank, QStringLiteral("A small office network."), subs,
                                                              QStringLiteral("NA"), count);
    addToExam(bank, qid);
    return qid;
}

// Finds a child of the panel area by the name "stem(i)", for example "optsimans(2)". It returns
// null when there is no such child, which rowTexts and the QVERIFY(!option(...)) checks use to
// detect a missing row.
template <class T> T *element(PanelStand &s, const QString &name, int i)
{
    return s.area.findChild<T *>(QStringLiteral("%1(%2)").arg(name).arg(i));
}

// Thin typed wrappers over element. Each pairs one name stem from Names with the widget class that
// the panel is expected to create for it.
QPushButton *button(PanelStand &s, const Names &n, int i) { return element<QPushButton>(s, n.button, i); }
QRadioButton *option(PanelStand &s, const Names &n, int i) { return element<QRadioButton>(s, n.option, i); }
QCheckBox *box(PanelStand &s, const Names &n, int i) { return element<QCheckBox>(s, n.box, i); }
QLabel *answerLabel(PanelStand &s, const Names &n, int i) { return element<QLabel>(s, n.label, i); }

// Collects answer-label texts from index 1 upward and stops at the first index with no label. A
// gap in the numbering therefore ends the list early. With no rows at all, the result is empty.
QStringList rowTexts(PanelStand &s, const Names &n)
{
    QStringList out;
    for (int i = 1; answerLabel(s, n, i); ++i)
        out << answerLabel(s, n, i)->text();
    return out;
}

// Stored ticks of a sub-question ("1,3") and its score.
QString ticks(TestDb &bank, const Names &n, int qid, int sub)
{
    // Only rows with AnsSel non-zero count as ticked, ordered by AnsId. An untouched sub-question
    // therefore gives "", and ticks on answer ids 1 and 3 give "1,3". The reset test stores a tick
    // by setting AnsSel to the AnsId.
    QStringList out;
    for (int a : bank.ints(QStringLiteral("SELECT AnsSel FROM %1 WHERE Qid = ? AND SubQid = ? AND AnsSel <> 0 ORDER BY AnsId").arg(n.answers),
                           {qid, sub}))
        out << QString::number(a);
    return out.join(QLatin1Char(','));
}

int score(TestDb &bank, const Names &n, int qid, int sub)
{
    // value(0, -1) yields -1 when no sub-question row matches, which keeps a missing row apart
    // from a stored score of 0.
    return bank.ints(QStringLiteral("SELECT %1 FROM %2 WHERE Qid = ? AND SubQid = ?").arg(n.score, n.subs), {qid, sub}).value(0, -1);
}

// Reads a widget's back colour as a plain number through backcolor::get, so that tests can compare
// it with hex literals.
quint32 colour(QWidget *w) { return backcolor::get(w, 0x12345678); }

} // namespace

// Each data-driven test either reuses bothKinds_data or adds its own code column, so one body
// covers both the simlet and the testlet panel.
class TestSubQuestions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Two rows: "SML" for the simlet panel and "TL" for the testlet panel.
    void bothKinds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("simlet") << QStringLiteral("SML");
        QTest::newRow("testlet") << QStringLiteral("TL");
    }

    // Buttons switch sub-questions; each is stored and scored when it is left, and
    // comes back with its ticks.
    void answersAreStoredPerSubQuestion_data() { bothKinds_data(); }
    void answersAreStoredPerSubQuestion()
    {
        QFETCH(QString, code);
        const Names n = names(code);
        TestDb bank;
        const int qid = addQuestion(bank, code, standardSubs());
        PanelStand stand(code);
        stand.show(qid);
        // On show, the first sub-question's text appears in the sub-question label.
        QCOMPARE(child<QLabel>(&stand.area, qPrintable(n.subLabel))->text(), QStringLiteral("Which protocol is link-state?"));
        // Three sub-questions exist, so buttons 1 to 3 are enabled and button 4 is not.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(button(stand, n, i)->isEnabled(), i <= 3);
        // The current button and a disabled button carry different colours. Button 1 starts as the
        // current one.
        QCOMPARE(colour(button(stand, n, 1)), 0xFF00u);
        QCOMPARE(colour(button(stand, n, 4)), 0xC0C0C0u);
        QCOMPARE(rowTexts(stand, n), (QStringList{QStringLiteral("RIP"), QStringLiteral("OSPF"), QStringLiteral("IGRP")}));

        // Ticks OSPF, which is the key, then leaves sub-question 1 by pressing button 2. Leaving
        // is what stores the tick, the score of 1 and Attempted = 1.
        QTest::mouseClick(option(stand, n, 2), Qt::LeftButton);
        QTest::mouseClick(button(stand, n, 2), Qt::LeftButton);
        QCOMPARE(ticks(bank, n, qid, 1), QStringLiteral("2"));
        QCOMPARE(score(bank, n, qid, 1), 1);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {qid}), QList<int>{1});
        // The current-button colour moves to button 2, and the other enabled buttons take
        // 0xFFFFFF.
        QCOMPARE(colour(button(stand, n, 2)), 0xFF00u);
        QCOMPARE(colour(button(stand, n, 1)), 0xFFFFFFu);
        QCOMPARE(colour(button(stand, n, 3)), 0xFFFFFFu);

        // Sub-question 2 takes check boxes; ticked with the keyboard.
        QVERIFY(!option(stand, n, 1));
        // The space key toggles each focused check box, so the boxes for rows 1 and 3 end up
        // ticked without a mouse click.
        for (int i : {1, 3}) {
            box(stand, n, i)->setFocus();
            QTest::keyClick(box(stand, n, i), Qt::Key_Space);
        }
        // Leaving sub-question 2 stores "1,3". That equals its key, so it scores 1. Sub-question 1
        // reappears with its stored option 2 ticked.
        QTest::mouseClick(button(stand, n, 1), Qt::LeftButton);
        QCOMPARE(ticks(bank, n, qid, 2), QStringLiteral("1,3"));
        QCOMPARE(score(bank, n, qid, 2), 1);
        QVERIFY(option(stand, n, 2)->isChecked());
        QVERIFY(!option(stand, n, 1)->isChecked());

        // A right answer replaced by a wrong one scores 0 and only the wrong one comes back.
        QTest::mouseClick(option(stand, n, 3), Qt::LeftButton);
        // This save overwrites the stored tick rather than adding to it: the ticks become "3", not
        // "2,3".
        QTest::mouseClick(button(stand, n, 1), Qt::LeftButton);
        QCOMPARE(ticks(bank, n, qid, 1), QStringLiteral("3"));
        QCOMPARE(score(bank, n, qid, 1), 0);
        QVERIFY(option(stand, n, 3)->isChecked());
        QVERIFY(!option(stand, n, 2)->isChecked());
        // Incorrect is checked against the type logic's own verdict on the whole question, with
        // right mapping to 0 and wrong to 1, instead of a fixed number.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {qid}),
                 QList<int>{logic::typeLogic(code)->judge(qid).right ? 0 : 1});

        // Leaving disables the buttons, gives them the disabled colour and removes the answer
        // rows.
        stand.leave();
        QVERIFY(!button(stand, n, 1)->isEnabled());
        QCOMPARE(colour(button(stand, n, 1)), 0xC0C0C0u);
        QVERIFY(!answerLabel(stand, n, 1));
        // Showing the question again restores the stored answers: option 3 on sub-question 1, and
        // boxes 1 and 3 on sub-question 2.
        stand.show(qid);
        QVERIFY(option(stand, n, 3)->isChecked());
        QTest::mouseClick(button(stand, n, 2), Qt::LeftButton);
        QVERIFY(box(stand, n, 1)->isChecked());
        QVERIFY(!box(stand, n, 2)->isChecked());
        QVERIFY(box(stand, n, 3)->isChecked());
    }

    // A sub-question is right only when its ticks equal its key.
    void scoringIsExact_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<bool>>("key");
        QTest::addColumn<QList<int>>("ticked");   // rows 1.. ticked
        QTest::addColumn<int>("expected");
        // The key of the multiple-answer rows, with rows 1 and 3 right. Only ticking exactly {1,
        // 3} scores 1; a subset, every box and nothing all score 0.
        const QList<bool> twoOfThree{true, false, true};
        for (const QString &code : {QStringLiteral("SML"), QStringLiteral("TL")}) {
            const QByteArray c = code.toLatin1();
            QTest::newRow(QByteArray(c + " M: the key").constData()) << code << QStringLiteral("M") << twoOfThree << QList<int>{1, 3} << 1;
            QTest::newRow(QByteArray(c + " M: part of the key").constData()) << code << QStringLiteral("M") << twoOfThree << QList<int>{1} << 0;
            QTest::newRow(QByteArray(c + " M: every box").constData()) << code << QStringLiteral("M") << twoOfThree << QList<int>{1, 2, 3} << 0;
            QTest::newRow(QByteArray(c + " M: nothing").constData()) << code << QStringLiteral("M") << twoOfThree << QList<int>{} << 0;
            // A sub-question with no key row and nothing ticked still scores 0, so an empty tick
            // set matching an empty key does not count as right.
            QTest::newRow(QByteArray(c + " M without a key, nothing ticked").constData()) << code << QStringLiteral("M") << QList<bool>{false, false}
                                                                   << QList<int>{} << 0;
            QTest::newRow(QByteArray(c + " S without a key").constData()) << code << QStringLiteral("S") << QList<bool>{false, false}
                                                  << QList<int>{1} << 0;
            QTest::newRow(QByteArray(c + " S: the key").constData()) << code << QStringLiteral("S") << QList<bool>{false, true} << QList<int>{2} << 1;
        }
    }
    // Builds one sub-question whose choices have ids 1 upward with the key flags from the data
    // row. It ticks by mouse, saves by leaving, and then checks the score and Attempted.
    void scoringIsExact()
    {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QList<bool>, key);
        QFETCH(QList<int>, ticked);
        QFETCH(int, expected);
        const Names n = names(code);
        TestDb bank;
        SubQuestion sub{1, QStringLiteral("Pick"), type, {}};
        for (int i = 0; i < key.size(); ++i)
            sub.choices << Choice{i + 1, QStringLiteral("Choice %1").arg(i + 1), key.at(i)};
        const int qid = addQuestion(bank, code, {sub});
        PanelStand stand(code);
        stand.show(qid);
        for (int i : ticked)
            QTest::mouseClick(type == QLatin1String("S") ? static_cast<QWidget *>(option(stand, n, i))
                                                         : static_cast<QWidget *>(box(stand, n, i)),
                              Qt::LeftButton);
        stand.leave();
        QCOMPARE(score(bank, n, qid, 1), expected);
        // Attempted is 1 exactly when at least one row was ticked, whether or not the ticks are
        // right.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {qid}),
                 QList<int>{ticked.isEmpty() ? 0 : 1});
    }

    // The key that Show Answer ticks is stored by the next save; turned off, it takes
    // back what it put on screen and leaves the other sub-questions' answers alone.
    void showAnswerAndHideAnswer_data() { bothKinds_data(); }
    void showAnswerAndHideAnswer()
    {
        QFETCH(QString, code);
        const Names n = names(code);
        TestDb bank;
        const int qid = addQuestion(bank, code, standardSubs());
        PanelStand stand(code);
        stand.show(qid);
        QTest::mouseClick(button(stand, n, 2), Qt::LeftButton);
        QTest::mouseClick(box(stand, n, 2), Qt::LeftButton);
        QTest::mouseClick(button(stand, n, 1), Qt::LeftButton);
        QCOMPARE(ticks(bank, n, qid, 2), QStringLiteral("2"));

        // showKey is called directly, so the stand's Show Answer flag is set by hand to match.
        stand.showAnswerOn = true;
        // The key row gets ticked and its label gets 0xC0FFC0.
        stand.panel->showKey();
        QVERIFY(option(stand, n, 2)->isChecked());
        QCOMPARE(colour(answerLabel(stand, n, 2)), 0xC0FFC0u);
        // Pressing a sub-question button clears the flag. The key tick that is on screen is then
        // saved as the answer, scoring 1.
        QTest::mouseClick(button(stand, n, 1), Qt::LeftButton);
        QVERIFY2(!stand.showAnswerOn, "a sub-question button turns Show Answer off");
        QCOMPARE(ticks(bank, n, qid, 1), QStringLiteral("2"));
        QCOMPARE(score(bank, n, qid, 1), 1);

        QTest::mouseClick(button(stand, n, 2), Qt::LeftButton);
        // On sub-question 2, showKey replaces the stored wrong tick with the key of rows 1 and 3.
        stand.panel->showKey();
        QVERIFY(box(stand, n, 1)->isChecked() && !box(stand, n, 2)->isChecked() && box(stand, n, 3)->isChecked());
        // hideKey unticks every row and restores the label colour. It also leaves sub-question 2
        // with no stored ticks, so its earlier "2" is gone too. Sub-question 1 keeps "2" and its
        // score.
        stand.panel->hideKey();
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!box(stand, n, i)->isChecked());
            QCOMPARE(colour(answerLabel(stand, n, i)), colors::WindowBackground);
        }
        QCOMPARE(ticks(bank, n, qid, 2), QString());
        QCOMPARE(ticks(bank, n, qid, 1), QStringLiteral("2"));
        QCOMPARE(score(bank, n, qid, 1), 1);
    }

    void resetClearsTheWholeQuestion_data() { bothKinds_data(); }
    void resetClearsTheWholeQuestion()
    {
        QFETCH(QString, code);
        const Names n = names(code);
        TestDb bank;
        const int qid = addQuestion(bank, code, standardSubs());
        // A second question with the same sub-questions serves as a control that reset must not
        // touch.
        const int other = addQuestion(bank, code, standardSubs());
        for (int q : {qid, other})
            bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = AnsId WHERE Qid = ? AND CorrectAns = 1").arg(n.answers), {q});
        // Sets the score of every sub-question row in the table to 1, for both questions.
        bank.exec(QStringLiteral("UPDATE %1 SET %2 = 1").arg(n.subs, n.score));
        PanelStand stand(code);
        stand.show(qid);
        QVERIFY(option(stand, n, 2)->isChecked());
        // reset clears ticks and scores on all three sub-questions of the shown question only. The
        // other question keeps its scores of 1 and its "1,3".
        stand.panel->reset();
        QVERIFY(!option(stand, n, 2)->isChecked());
        for (int sub = 1; sub <= 3; ++sub) {
            QCOMPARE(ticks(bank, n, qid, sub), QString());
            QCOMPARE(score(bank, n, qid, sub), 0);
            QCOMPARE(score(bank, n, other, sub), 1);
        }
        QCOMPARE(ticks(bank, n, other, 2), QStringLiteral("1,3"));
    }

    // The read-only views switch sub-questions but store and rescore nothing.
    void readOnlyViewsWriteNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("savedResult");
        QTest::addColumn<bool>("rowsEnabled");
        // savedResult selects the saved-result view, and false selects grade review. The rows stay
        // enabled only in simlet grade review.
        QTest::newRow("simlet, saved result") << QStringLiteral("SML") << true << false;
        QTest::newRow("simlet, grade review") << QStringLiteral("SML") << false << true;
        QTest::newRow("testlet, saved result") << QStringLiteral("TL") << true << false;
        QTest::newRow("testlet, grade review") << QStringLiteral("TL") << false << false;
    }
    void readOnlyViewsWriteNothing()
    {
        QFETCH(QString, code);
        QFETCH(bool, savedResult);
        QFETCH(bool, rowsEnabled);
        const Names n = names(code);
        TestDb bank;
        const int qid = addQuestion(bank, code, standardSubs());
        // Pre-stores RIP, which is a wrong answer, with a score of 1. Any rescoring would change
        // that score, and answerState() would then differ.
        bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = 1 WHERE Qid = ? AND SubQid = 1 AND AnsId = 1").arg(n.answers), {qid});
        bank.exec(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE Qid = ? AND SubQid = 1").arg(n.subs, n.score), {qid});
        const QStringList before = answerState();
        PanelStand stand(code);
        // The third argument is the opposite of savedResult, so each row shows exactly one of the
        // two read-only views.
        stand.show(qid, savedResult, !savedResult);
        QVERIFY(option(stand, n, 1)->isChecked());
        QCOMPARE(option(stand, n, 1)->isEnabled(), rowsEnabled);
        // Both views keep the sub-question buttons and the scroll bar enabled, so the question can
        // still be read and navigated.
        QVERIFY(button(stand, n, 2)->isEnabled());
        QVERIFY(stand.area.findChild<QScrollBar *>(code == QLatin1String("SML") ? QStringLiteral("VScsiminst")
                                                                                : QStringLiteral("VScTestletQus"))
                    ->isEnabled());
        // Where rows can be clicked, the test changes the tick, to show that even a changed tick
        // is not stored.
        if (rowsEnabled)
            QTest::mouseClick(option(stand, n, 3), Qt::LeftButton);
        QTest::mouseClick(button(stand, n, 2), Qt::LeftButton);
        QCOMPARE(rowTexts(stand, n).size(), 3);
        // Coming back to sub-question 1 shows the stored tick on row 1 again, not the tick made on
        // row 3.
        QTest::mouseClick(button(stand, n, 1), Qt::LeftButton);
        QVERIFY(option(stand, n, 1)->isChecked());
        stand.leave();
        QCOMPARE(answerState(), before);
    }

    void simletEnablesButtonsByRowsInStoredOrder()
    {
        const Names n = names(QStringLiteral("SML"));
        TestDb bank;
        QList<SubQuestion> subs = standardSubs();
        // The first sub-question's choices are given in id order 3, 1, 2, and the count is 2
        // although there are three sub-questions.
        subs[0].choices = {{3, QStringLiteral("IGRP"), false}, {1, QStringLiteral("RIP"), false}, {2, QStringLiteral("OSPF"), true}};
        const int qid = addQuestion(bank, QStringLiteral("SML"), subs, 2);
        PanelStand stand(QStringLiteral("SML"));
        stand.show(qid);
        // The simlet enables button 3 even though the count is 2, and button 2 is white rather
        // than disabled. Its rows keep the order IGRP, RIP, OSPF instead of being sorted.
        QVERIFY(button(stand, n, 3)->isEnabled());
        QCOMPARE(colour(button(stand, n, 2)), 0xFFFFFFu);
        QCOMPARE(rowTexts(stand, n), (QStringList{QStringLiteral("IGRP"), QStringLiteral("RIP"), QStringLiteral("OSPF")}));
        // Button 3 lies beyond the count of 2: the sub-question shows, the colours stay.
        QTest::mouseClick(button(stand, n, 3), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&stand.area, "lblsimletqus(0)")->text(), QStringLiteral("Which port & service carries SSH?"));
        // Switching to sub-question 3 shows it, but the button colours are left unchanged.
        QCOMPARE(colour(button(stand, n, 1)), 0xFF00u);
        QCOMPARE(colour(button(stand, n, 3)), 0xFFFFFFu);
        // The instruction label holds a fixed opening, then a blank line, then the question text,
        // with "&" shown as typed.
        auto *instruction = child<QLabel>(&stand.area, "lblsiminstr(0)");
        QVERIFY(instruction->text().endsWith(QStringLiteral("\n\nRouter R1 & R2 are connected.")));
        QVERIFY(instruction->text().startsWith(QStringLiteral("This task involves router simulations.")));
    }

    void testletEnablesButtonsByCountInAnsIdOrder()
    {
        const Names n = names(QStringLiteral("TL"));
        TestDb bank;
        QList<SubQuestion> subs = standardSubs();
        subs[0].choices = {{3, QStringLiteral("IGRP"), false}, {1, QStringLiteral("RIP"), false}, {2, QStringLiteral("OSPF"), true}};
        const int qid = addQuestion(bank, QStringLiteral("TL"), subs, 2);
        PanelStand stand(QStringLiteral("TL"));
        stand.show(qid);
        // The testlet enables buttons by the count of 2, so button 3 stays disabled although
        // sub-question 3 exists. Button 2 gets WindowBackground instead of 0xFFFFFF.
        QVERIFY(button(stand, n, 2)->isEnabled());
        QVERIFY(!button(stand, n, 3)->isEnabled());
        QCOMPARE(colour(button(stand, n, 2)), colors::WindowBackground);
        // Rows are sorted by AnsId, so RIP, OSPF, IGRP. showKey then ticks row 2, which is OSPF
        // after sorting.
        QCOMPARE(rowTexts(stand, n), (QStringList{QStringLiteral("RIP"), QStringLiteral("OSPF"), QStringLiteral("IGRP")}));
        stand.panel->showKey();
        QVERIFY(option(stand, n, 2)->isChecked());
        // The header text names the count of 2, not the three sub-questions that are stored.
        QVERIFY(child<QLabel>(&stand.area, "lblscqu(0)")->text().endsWith(
            QStringLiteral("It contains 2 questions that relate to the scenario below\n")));
    }

    void testletPicture_data()
    {
        QTest::addColumn<QString>("path");
        // The rows cover no picture ("NA"), a path to a file that is never written, and a
        // 900-pixel-wide image wider than the frame.
        QTest::addColumn<int>("widthPx");   // 0: no file written
        QTest::newRow("none") << QStringLiteral("NA") << 0;
        QTest::newRow("missing") << QStringLiteral("pictures\\lost.png") << 0;
        QTest::newRow("wider than the frame") << QStringLiteral("pictures\\wide.png") << 900;
    }
    void testletPicture()
    {
        QFETCH(QString, path);
        QFETCH(int, widthPx);
        TestDb bank;
        // The image is written under the bank's folder, while the question stores a path with
        // backslashes. The test expects the panel to find this file from that stored path.
        if (widthPx) {
            QDir().mkpath(bank.folder() + QStringLiteral("/pictures"));
            QImage image(widthPx, 200, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(bank.folder() + QStringLiteral("/pictures/wide.png")));
        }
        const int qid = addTestlet(bank, QStringLiteral("Scenario"), standardSubs(), path);
        PanelStand stand(QStringLiteral("TL"));
        stand.show(qid);
        auto *pic = child<QLabel>(&stand.area, "picscqus");
        auto *hbar = child<QScrollBar>(&stand.area, "HScTestletQus");
        // The picture label shows for any path other than "NA". For the missing file, its text
        // names the path.
        QCOMPARE(pic->isVisible(), path != QLatin1String("NA"));
        if (path == QLatin1String("pictures\\lost.png"))
            QVERIFY2(pic->text().contains(path), qPrintable(pic->text()));
        QCOMPARE(hbar->isVisible(), widthPx > 0);
        // A picture below the frame's edge can be scrolled into view.
        auto *vbar = child<QScrollBar>(&stand.area, "VScTestletQus");
        auto *scenario = child<QLabel>(&stand.area, "lblscqu1(0)");
        // The vertical range equals the scenario label's bottom plus the picture's 200 px height,
        // both in twips. It is 0 when no picture was loaded.
        QCOMPARE(vbar->maximum(), widthPx ? twips::fromPx(scenario->geometry().bottom() + 1) + twips::fromPx(200) : 0);
        if (widthPx) {
            QCOMPARE(hbar->maximum(), twips::fromPx(widthPx));
            // A horizontal value of 1500 twips moves the picture left by its pixel equivalent,
            // which the test expects to be 100 px.
            hbar->setValue(1500);
            QCOMPARE(pic->x(), -100);
        }
        // Leaving hides the picture.
        stand.leave();
        QVERIFY(!pic->isVisible());
    }

    void longAnswerListScrolls_data() { bothKinds_data(); }
    void longAnswerListScrolls()
    {
        QFETCH(QString, code);
        const Names n = names(code);
        TestDb bank;
        SubQuestion sub{1, QStringLiteral("Pick one"), QStringLiteral("S"), {}};
        // Twelve single-answer choices, with only the last one right, make the list taller than
        // its frame.
        for (int i = 1; i <= 12; ++i)
            sub.choices << Choice{i, QStringLiteral("Choice %1").arg(i), i == 12};
        const int qid = addQuestion(bank, code, {sub});
        PanelStand stand(code);
        stand.show(qid);
        auto *bar = stand.area.findChild<QScrollBar *>(code == QLatin1String("SML") ? QStringLiteral("VScsimletqus")
                                                                                     : QStringLiteral("VSctestletsubqus"));
        QVERIFY(bar->maximum() > 0);
        const int top1 = answerLabel(stand, n, 1)->y();
        // showKey ticks row 12 and scrolls it into view, which moves row 1 up.
        stand.panel->showKey();
        QVERIFY(option(stand, n, 12)->isChecked());
        QVERIFY(bar->value() > 0);
        QVERIFY(answerLabel(stand, n, 1)->y() < top1);
        // resetScroll with Move puts the rows back to where they started.
        stand.panel->resetScroll(questiontypes::ScrollReset::Move);
        QCOMPARE(answerLabel(stand, n, 1)->y(), top1);
    }
};

QTEST_MAIN(TestSubQuestions)
#include "tst_subquestions.moc"
