// The question and answer draw: which questions, in which order, with which answers.
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "logic/session.h"
#include "platform/database.h"
#include "platform/random.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QProgressBar>
#include <QTest>

using namespace testing;

namespace {
// Runs a draw as its callers do: exam-state tables emptied first.
int draw(const QString &source, int count, bool randomQuestions, bool randomAnswers, int start)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM QuestIds"));
    db::execute(QStringLiteral("DELETE FROM AnsIds"));
    const int drawn = forms::get<FrmSettings>()->FetchQuest(source, count, randomQuestions ? logic::kTrue : logic::kFalse,
                                                            randomAnswers ? logic::kTrue : logic::kFalse, start);
    tx.commit();
    return drawn;
}

// Questions with the given ids (and two answers each), in category 1.
void addIds(TestDb &bank, const QList<int> &qids, const QString &level = QStringLiteral("B"))
{
    for (int q : qids)
        bank.addQuestion(QStringLiteral("Q%1").arg(q), QStringLiteral("S"), 1,
                         {{QStringLiteral("right"), true}, {QStringLiteral("wrong"), false}}, QStringLiteral("NA"),
                         QStringLiteral("NA"), q, level);
}
} // namespace

class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void sequentialDrawTakesPositionsInOrder_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("whole source") << 10 << 1 << 10 << 1 << 10;
        QTest::newRow("a window inside") << 10 << 3 << 4 << 3 << 6;
        QTest::newRow("runs past the end: stops at the last row") << 10 << 5 << 10 << 5 << 10;
        QTest::newRow("starts past the end: nothing") << 10 << 11 << 3 << 11 << 10;
    }
    void sequentialDrawTakesPositionsInOrder()
    {
        QFETCH(int, bankSize);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        TestDb bank;
        addIds(bank, QList<int>{2, 3, 5, 8, 13, 21, 34, 55, 89, 144}.mid(0, bankSize), QStringLiteral("E"));
        logic::session().gblnExamMode = logic::kTrue;   // a sequential draw never records the difficulty
        const int drawn = draw(QStringLiteral("Questions"), count, false, false, start);
        const QList<int> expected = bankPositions(bank, first, last);
        QCOMPARE(drawn, int(expected.size()));
        QCOMPARE(drawnQids(bank), expected);
        QVERIFY(indexesRunFromOne(bank));
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("DiffLvl IS NOT NULL")), 0);
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, expected));
    }

    void randomDrawShufflesExactlyTheWindow()
    {
        TestDb bank;
        // Gaps in the ids: only ids that exist may be drawn.
        addIds(bank, {1, 3, 7, 8, 12, 13, 20, 31, 32, 40});
        // Positions 2..7: ids 3, 7, 8, 12, 13, 20.
        rnd::seed(7);
        QCOMPARE(draw(QStringLiteral("Questions"), 6, true, false, 2), 6);
        const QList<int> first = drawnQids(bank);
        QCOMPARE(sorted(first), (QList<int>{3, 7, 8, 12, 13, 20}));
        QVERIFY(indexesRunFromOne(bank));
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, first));
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("DiffLvl IS NOT NULL")), 0);

        // The same seed gives the same order; the order is a shuffle, not the bank order.
        rnd::seed(7);
        draw(QStringLiteral("Questions"), 6, true, false, 2);
        QCOMPARE(drawnQids(bank), first);
        bool someOther = false;
        for (quint32 seed = 1; seed <= 5 && !someOther; ++seed) {
            rnd::seed(seed);
            draw(QStringLiteral("Questions"), 6, true, false, 2);
            someOther = drawnQids(bank) != (QList<int>{3, 7, 8, 12, 13, 20});
        }
        QVERIFY(someOther);
    }

    void randomDrawToTheLastQuestion()
    {
        TestDb bank;
        bank.addQuestions(50);
        bank.exec(QStringLiteral("UPDATE Questions SET DiffLevel = CASE WHEN QId % 3 = 0 THEN 'E' WHEN QId % 3 = 1 "
                                 "THEN 'I' ELSE NULL END"));
        forms::load<frmMode>();   // as on the exam path, which runs in exam mode with the mode window loaded
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gblnToLastQues = logic::kTrue;
        QCOMPARE(draw(QStringLiteral("Questions"), 20, true, false, 1), 20);
        QCOMPARE(logic::session().gblnToLastQues, logic::kFalse);
        const QList<int> qids = drawnQids(bank);
        QCOMPARE(QSet<int>(qids.begin(), qids.end()).size(), 20);
        // Drawn from the whole bank, not only from its first 20 questions.
        QVERIFY(*std::max_element(qids.begin(), qids.end()) > 20);
        // Exam mode records each question's difficulty (an empty one as '').
        QCOMPARE(bank.count(QStringLiteral("QuestIds"),
                            QStringLiteral("DiffLvl IS NOT (SELECT ifnull(DiffLevel, '') FROM Questions q "
                                           "WHERE q.QId = QuestIds.QId)")),
                 0);
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, qids));

        // A window bigger than the source: every question there is, once.
        logic::session().gblnToLastQues = logic::kTrue;
        QCOMPARE(draw(QStringLiteral("Questions"), 90, true, false, 1), 50);
        QCOMPARE(sorted(drawnQids(bank)), bankPositions(bank, 1, 50));
        // A window past the last question draws nothing, and fails nothing.
        QCOMPARE(draw(QStringLiteral("Questions"), 90, true, false, 91), 0);
        QCOMPARE(bank.count(QStringLiteral("QuestIds")), 0);
        QCOMPARE(bank.count(QStringLiteral("AnsIds")), 0);
        // So does an empty source.
        QCOMPARE(draw(QStringLiteral("BookMark"), 5, true, false, 1), 0);
        QCOMPARE(draw(QStringLiteral("BookMark"), 5, false, false, 1), 0);
    }

    void otherSourcesAreReadOncePerQuestion()
    {
        TestDb bank;
        bank.addQuestions(10);
        for (int q : {9, 4, 4, 6})
            bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {q});
        QCOMPARE(draw(QStringLiteral("BookMark"), 4, false, false, 1), 3);
        QCOMPARE(drawnQids(bank), (QList<int>{4, 6, 9}));
        QCOMPARE(draw(QStringLiteral("BookMark"), 4, true, false, 1), 3);
        QCOMPARE(sorted(drawnQids(bank)), (QList<int>{4, 6, 9}));

        bank.exec(QStringLiteral("INSERT INTO Cust_Ques (Qid, catind) VALUES (8, 1), (2, 1), (5, 1)"));
        QCOMPARE(draw(QStringLiteral("cust_ques"), 3, false, false, 1), 3);
        QCOMPARE(drawnQids(bank), (QList<int>{2, 5, 8}));
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, {2, 5, 8}));
    }

    void answersInStoredOrRandomOrder()
    {
        TestDb bank;
        // Question 1 owns answer keys 10, 11 and 14; 12 and 13 belong to question 2.
        bank.exec(QStringLiteral("INSERT INTO Questions (QId, QType) VALUES (1, 'S'), (2, 'M'), (3, 'DT')"));
        bank.exec(QStringLiteral("INSERT INTO Answers (\"Index\", QId) VALUES (10, 1), (11, 1), (12, 2), (13, 2), "
                                 "(14, 1), (15, 2), (16, 2)"));
        draw(QStringLiteral("Questions"), 3, false, false, 1);
        QCOMPARE(ansRows(bank), (QList<AnsRow>{{1, 10, 1}, {2, 11, 1}, {3, 14, 1}, {4, 12, 2}, {5, 13, 2},
                                               {6, 15, 2}, {7, 16, 2}}));

        bool shuffled = false;
        for (quint32 seed = 1; seed <= 5; ++seed) {
            rnd::seed(seed);
            draw(QStringLiteral("Questions"), 3, false, true, 1);
            const QList<AnsRow> rows = ansRows(bank);
            QCOMPARE(rows.size(), 7);   // question 3 has no answer rows and gets none
            QList<int> first, second;
            for (const AnsRow &r : rows) {
                QCOMPARE(r.index, int(first.size() + second.size()) + 1);
                (r.qid == 1 ? first : second) << r.ansId;
                // Each question's choices stay together, question 1 first.
                QVERIFY(r.qid == 1 ? second.isEmpty() : first.size() == 3);
            }
            QCOMPARE(sorted(first), (QList<int>{10, 11, 14}));
            QCOMPARE(sorted(second), (QList<int>{12, 13, 15, 16}));
            shuffled = shuffled || first != sorted(first) || second != sorted(second);
        }
        QVERIFY(shuffled);
    }

    void progressLoadsTheModeWindowHidden_data()
    {
        QTest::addColumn<bool>("randomQuestions");
        QTest::newRow("sequential") << false;
        QTest::newRow("random") << true;
    }
    void progressLoadsTheModeWindowHidden()
    {
        QFETCH(bool, randomQuestions);
        TestDb bank;
        bank.addQuestions(200);
        bank.exec(QStringLiteral("UPDATE AdminConfig SET NofQues = 60, Exams = 9"));
        QVERIFY(!forms::exists<frmMode>());
        draw(QStringLiteral("Questions"), 5, randomQuestions, false, 1);
        // The mode window was loaded (its load ran) and stays hidden, the bar at the end value.
        QVERIFY(forms::isLoaded<frmMode>());
        frmMode *mode = forms::get<frmMode>();
        QVERIFY(!mode->isVisible());
        QCOMPARE(mode->prgMode->value(), 9);
        QCOMPARE(bank.ints(QStringLiteral("SELECT NofQues FROM AdminConfig")), (QList<int>{90}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Exams FROM AdminConfig")), (QList<int>{2}));
        QVERIFY(!forms::isLoaded<FrmSettings>());

        // With the mode window loaded, the values come one after the other.
        QList<int> values;
        connect(mode->prgMode, &QProgressBar::valueChanged, mode, [&values](int v) { values << v; });
        mode->prgMode->reset();
        draw(QStringLiteral("Questions"), 5, randomQuestions, false, 1);
        QCOMPARE(values, randomQuestions ? (QList<int>{2, 3, 4, 5, 9}) : (QList<int>{9}));
    }
};

QTEST_MAIN(TestDraw)
#include "tst_draw.moc"
