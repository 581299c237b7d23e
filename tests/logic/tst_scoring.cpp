// Scoring of a finished exam: the per-category grid, the four figures of the grade
// report, PASS or FAIL, and the Incorrect flag of every question.
#include "logic/session.h"
#include "logic/scoring.h"
#include "logic/typelogic.h"
#include "support/richrows.h"

#include <QTest>

using namespace testing;

namespace {

// `right` right and `wrong` wrong single-choice questions in `category`.
QList<int> choices(TestDb &bank, RichRows &rows, int right, int wrong, int category = 1)
{
    // The list keeps creation order, so the first `right` questions get a right answer and the
    // rest a wrong one; right 2 and wrong 1 give Right, Right, Wrong.
    QList<int> qids;
    for (int i = 0; i < right + wrong; ++i) {
        const int q = rows.choice(QStringLiteral("S"), category);
        rows.answer(q, i < right ? Answer::Right : Answer::Wrong);
        qids << q;
    }
    Q_UNUSED(bank);
    return qids;
}

// A testlet with one of its two sub-questions right.
int halfTestlet(RichRows &rows, int category = 1)
{
    // Two sub-questions with Answer::Partial leave one of the two right, which the type tests
    // expect to earn a credit of 0.5 for TL.
    const int q = rows.subQuestions(QStringLiteral("TL"), 2, category);
    rows.answer(q, Answer::Partial);
    return q;
}

int incorrect(TestDb &bank, int qid)
{
    // Gives -1 when the question has no QuestIds row, so a question left out of the drawn exam
    // never passes as flagged 0 or 1.
    return bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {qid}).value(0, -1);
}

} // namespace

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }
    // Runs before every data row, so the exam mode, score base and saved-result flags that one row
    // sets do not carry into the next.
    void init() { logic::session().reset(); }

    void categoryPercentagesRoundHalfToEven_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("percentage");
        // One of three is 33.3, giving 33. The eighths land exactly on .5, so they show the tie
        // rule: 12.5 goes down to the even 12 and 37.5 goes up to the even 38.
        QTest::newRow("all right") << 3 << 0 << 100;
        QTest::newRow("one of three") << 1 << 2 << 33;
        QTest::newRow("one of eight: 12.5 gives 12") << 1 << 7 << 12;
        QTest::newRow("three of eight: 37.5 gives 38") << 3 << 5 << 38;
        QTest::newRow("none right") << 0 << 2 << 0;
    }

    void categoryPercentagesRoundHalfToEven()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, percentage);
        TestDb bank;
        RichRows rows(bank);
        QList<int> qids = choices(bank, rows, 1, 0, 2);   // category 2 first in the exam, listed second
        qids = choices(bank, rows, right, wrong, 1) + qids;
        rows.drawExam(qids);
        const logic::ExamScore score = logic::scoreExam();
        // The grid is expected in category row order 1 then 2, with each name taken from the
        // category, whatever order the questions have in the exam.
        QCOMPARE(score.categories.size(), 2);
        QCOMPARE(score.categories[0].rowNumber, 1);
        QCOMPARE(score.categories[0].name, QStringLiteral("Network Fundamentals"));
        QCOMPARE(int(score.categories[0].percentage), percentage);
        QCOMPARE(score.categories[1].rowNumber, 2);
        QCOMPARE(score.categories[1].name, QStringLiteral("Switching"));
        // Category 2 holds one question, answered right, so it stays at 100 in every row.
        QCOMPARE(int(score.categories[1].percentage), 100);
    }

    // A part credit is added to the category's whole count and rounded half to even
    // at once, question by question in the exam's order.
    void partCreditRoundsIntoTheCategoryInExamOrder_data()
    {
        QTest::addColumn<QString>("order");   // R right, W wrong, T testlet with one of two right
        QTest::addColumn<int>("percentage");
        // Traced in exam order: RRT is 1, 2, then 2.5 to 2, so 2 of 3 gives 67; RRRT ends at 3.5
        // to 4, so 4 of 4 gives 100; TRR rounds 0.5 to 0 first and then reaches 2, giving 67; RTR
        // makes 1.5 to 2 and then 3, giving 100.
        QTest::newRow("2 right + half: 2.5 keeps 2") << "RRT" << 67;
        QTest::newRow("3 right + half: 3.5 gives 4") << "RRRT" << 100;
        QTest::newRow("half first: 0.5 gives 0") << "TRR" << 67;
        QTest::newRow("half after one: 1.5 gives 2") << "RTR" << 100;
    }

    void partCreditRoundsIntoTheCategoryInExamOrder()
    {
        QFETCH(QString, order);
        QFETCH(int, percentage);
        TestDb bank;
        RichRows rows(bank);
        QList<int> qids;
        // The comparisons turn into 1 or 0, so R adds one right and no wrong question, and W adds
        // no right and one wrong; only the first id is kept.
        for (const QChar c : order)
            qids << (c == QLatin1Char('T') ? halfTestlet(rows) : choices(bank, rows, c == QLatin1Char('R'), c == QLatin1Char('W')).first());
        // Stored out of exam order: the figure follows QuestIds.Index, not the rows' order.
        for (int i = int(qids.size()) - 1; i >= 0; --i)
            bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {i + 1, qids[i]});
        // All letters make category 1 questions, so the grid has a single row.
        const logic::ExamScore score = logic::scoreExam();
        QCOMPARE(score.categories.size(), 1);
        QCOMPARE(int(score.categories[0].percentage), percentage);
    }

    void learnModeFigures()
    {
        TestDb bank;
        RichRows rows(bank);
        // Two right, one wrong and a half testlet in category 3 make 2.5 of 4 questions.
        QList<int> qids = choices(bank, rows, 2, 1);
        qids << halfTestlet(rows, 3);
        rows.drawExam(qids);
        const logic::ExamScore score = logic::scoreExam();
        // The running total is the unrounded sum of credits, 1 + 1 + 0 + 0.5.
        QCOMPARE(score.runningTotal, 2.5);
        QCOMPARE(int(score.percentage), 62);   // 62.5 gives 62
        // The obtained score is scaled to the 1000-point maximum: 62 percent gives 620, below the
        // pass score of 700, hence Fail.
        QCOMPARE(int(score.scoreObtained), 620);
        QCOMPARE(int(score.maxScore), 1000);
        QCOMPARE(int(score.passScore), 700);
        QCOMPARE(score.result, QStringLiteral("Fail"));
        QCOMPARE(int(logic::session().gintRawScore), 0);   // learn mode leaves it alone
    }

    void examModeFigures_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("halves");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("scoreObtained");
        // In exam mode the total is rounded first and then divided by the score base. 44.5 rounds
        // to 44, and 44/90 is 48.9, giving 49; the obtained score is 44/90 × 1000 = 488.9, giving
        // 489 rather than 490. 45.5 rounds to 46, which gives 51.1 and 511.1.
        QTest::newRow("44.5 gives 44") << 44 << 1 << 90 << 44 << 49 << 489;
        QTest::newRow("45.5 gives 46") << 45 << 1 << 90 << 46 << 51 << 511;
        // Five right against a base of 3 caps the raw score at 3, so the figures stop at 100
        // percent and 1000.
        QTest::newRow("more right than the base: capped") << 5 << 0 << 3 << 3 << 100 << 1000;
        QTest::newRow("base 0: nothing divides by zero") << 2 << 0 << 0 << 0 << 0 << 0;
    }

    void examModeFigures()
    {
        QFETCH(int, right);
        QFETCH(int, halves);
        QFETCH(int, base);
        QFETCH(int, raw);
        QFETCH(int, percentage);
        QFETCH(int, scoreObtained);
        TestDb bank;
        RichRows rows(bank);
        QList<int> qids = choices(bank, rows, right, 0);
        for (int i = 0; i < halves; ++i)
            qids << halfTestlet(rows);
        rows.drawExam(qids);
        // Set after init's reset, so only this row runs in exam mode.
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gintScoreBase = qint16(base);
        const logic::ExamScore score = logic::scoreExam();
        QCOMPARE(int(score.rawScore), raw);
        // In exam mode the raw score is also written to the session, unlike learnModeFigures,
        // where it stays 0.
        QCOMPARE(int(logic::session().gintRawScore), raw);
        QCOMPARE(int(score.percentage), percentage);
        QCOMPARE(int(score.scoreObtained), scoreObtained);
        QCOMPARE(int(score.maxScore), 1000);
        QCOMPARE(int(score.passScore), 700);
    }

    void passAtThePassPercentageFailOneBelow_data()
    {
        QTest::addColumn<int>("passPercentage");
        QTest::addColumn<QString>("result");
        // The score is 7 of 10, that is 70: it passes when the pass percentage is 70 or 60 and
        // fails at 71, so the comparison is at least, not strictly above.
        QTest::newRow("equal") << 70 << "Pass";
        QTest::newRow("one above the score") << 71 << "Fail";
        QTest::newRow("below") << 60 << "Pass";
    }

    void passAtThePassPercentageFailOneBelow()
    {
        QFETCH(int, passPercentage);
        QFETCH(QString, result);
        TestDb bank;
        RichRows rows(bank);
        rows.drawExam(choices(bank, rows, 7, 3));
        bank.exec(QStringLiteral("UPDATE AdminConfig SET PassPercentage = ?"), {passPercentage});
        // Both modes reach 70 here: learn mode as 7 of 10 questions, exam mode as raw 7 over the
        // base of 10.
        for (const bool examMode : {false, true}) {
            logic::session().gblnExamMode = examMode ? logic::kTrue : logic::kFalse;
            logic::session().gintScoreBase = 10;
            const logic::ExamScore score = logic::scoreExam();
            QCOMPARE(int(score.percentage), 70);
            QCOMPARE(score.result, result);
            // resultOf is expected to give the same verdict that scoreExam put into the report.
            QCOMPARE(logic::resultOf(score.percentage, score.passPercentage), result);
        }
    }

    // One judge per type decides the flag, for every type (fill-in, hot spot, tree view
    // and matching too); a code nobody knows is counted, never right, its flag kept.
    void incorrectFlagFollowsTheJudgeOfEveryType()
    {
        TestDb bank;
        RichRows rows(bank);
        // Category 1 gets one question of each type, all answered right; category 2 gets the same
        // set, all answered wrong.
        const QList<int> right = rows.everyType(1);
        const QList<int> wrong = rows.everyType(2);
        for (int q : right)
            rows.answer(q, Answer::Right);
        for (int q : wrong)
            rows.answer(q, Answer::Wrong);
        // The "XX" type code has no judge, which makes this question the unknown code the comment
        // above means; it is the only question in category 3.
        const int odd = bank.addQuestion(QStringLiteral("Odd"), QStringLiteral("XX"), 3, {});
        rows.drawExam(right + wrong + QList<int>{odd});
        // Both flags start at 1: the right question's flag must be cleared by its judge, and the
        // odd question's flag must stay as it is.
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = 1 WHERE QId = ?"), {right.first()});
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = 1 WHERE QId = ?"), {odd});

        const logic::ExamScore score = logic::scoreExam();
        for (int q : right)
            QVERIFY2(incorrect(bank, q) == 0, qPrintable(rows.typeOf(q)));
        for (int q : wrong)
            QVERIFY2(incorrect(bank, q) == 1, qPrintable(rows.typeOf(q)));
        QCOMPARE(incorrect(bank, odd), 1);
        // 12 right, 12 wrong and the odd question make 25 in the count; the odd question stays in
        // the denominator and gives 12 of 25, or 48.
        QCOMPARE(score.questionCount, 25);
        QCOMPARE(score.categories.size(), 3);
        QCOMPARE(int(score.categories[0].percentage), 100);
        QCOMPARE(int(score.categories[1].percentage), 0);
        QCOMPARE(int(score.categories[2].percentage), 0);
        QCOMPARE(int(score.percentage), 48);   // 12 of 25
    }

    void emptyOrBrokenExamsScoreWhatCanBeScored()
    {
        TestDb bank;
        RichRows rows(bank);
        // With nothing drawn, the score still comes back, with an empty grid, 0 and Fail.
        logic::ExamScore score = logic::scoreExam();   // no questions at all
        QVERIFY(score.categories.isEmpty());
        QCOMPARE(int(score.percentage), 0);
        QCOMPARE(score.result, QStringLiteral("Fail"));

        // A category without its name, a testlet counting 0 sub-questions.
        const int nameless = rows.choice(QStringLiteral("S"), 9);
        rows.answer(nameless, Answer::Right);
        // A testlet with one sub-question in category 1 whose main row counts 0 sub-questions.
        const int empty = rows.subQuestions(QStringLiteral("TL"), 1, 1, 0);
        rows.drawExam({nameless, empty});
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gintScoreBase = 2;
        score = logic::scoreExam();
        // Category 1 sorts first and holds only the empty testlet, so it has 0; category 9 has no
        // name row and comes second with an empty name and its one right question. Raw 1 over a
        // base of 2 gives 50.
        QCOMPARE(score.categories.size(), 2);
        QCOMPARE(int(score.categories[0].percentage), 0);
        QCOMPARE(score.categories[1].name, QString());
        QCOMPARE(int(score.categories[1].percentage), 100);
        QCOMPARE(int(score.rawScore), 1);
        QCOMPARE(int(score.percentage), 50);

        // Without the configuration row the result is left open.
        bank.exec(QStringLiteral("DELETE FROM AdminConfig"));
        // With no pass percentage, no verdict is given and the maximum score is 0.
        score = logic::scoreExam();
        QVERIFY(!score.hasPassPercentage);
        QVERIFY(score.result.isEmpty());
        QCOMPARE(int(score.maxScore), 0);
    }

    void savedResultViewLeavesTheFiguresToTheCaller()
    {
        TestDb bank;
        RichRows rows(bank);
        const QList<int> qids = choices(bank, rows, 1, 1);
        rows.drawExam(qids);
        logic::session().gblnSavedRes = logic::kTrue;
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gintScoreBase = 2;
        // When viewing a saved result, the report figures and the session's raw score stay
        // untouched, but the grid is still computed (1 of 2, so 50) and the wrong question's
        // Incorrect flag is still written.
        const logic::ExamScore score = logic::scoreExam();
        QCOMPARE(int(score.scoreObtained), 0);
        QCOMPARE(int(score.percentage), 0);
        QVERIFY(score.result.isEmpty());
        QCOMPARE(int(logic::session().gintRawScore), 0);
        QCOMPARE(int(score.categories.value(0).percentage), 50);
        QCOMPARE(incorrect(bank, qids[1]), 1);
    }
};

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
