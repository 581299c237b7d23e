// The question draw without windows: its sources, its progress steps and the
// order of the drawn answers.
#include "logic/draw.h"
#include "platform/database.h"
#include "support/examfixture.h"
#include "support/testdb.h"

#include <QTest>

using namespace testing;

class TestQuestionDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // The lower-case "questions" row expects the same draw as "Questions", so the source name is
    // matched regardless of letter case. Random draws report progress steps 2, 3, 4, 5 and 9;
    // in-order draws report only 9.
    void drawsFromItsSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("random");
        QTest::addColumn<QList<int>>("expected");   // sorted QIds drawn
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("all questions, in order") << QStringLiteral("Questions") << false << QList<int>{1, 2, 3, 4, 5}
                                                 << QList<int>{9};
        QTest::newRow("all questions, random") << QStringLiteral("questions") << true << QList<int>{1, 2, 3, 4, 5}
                                               << QList<int>{2, 3, 4, 5, 9};
        // BookMark holds QId 4 twice (inserted below), yet the draw lists it once.
        QTest::newRow("bookmarks, each question once") << QStringLiteral("BookMark") << false << QList<int>{2, 4}
                                                       << QList<int>{9};
        QTest::newRow("chosen categories") << QStringLiteral("Cust_Ques") << true << QList<int>{3, 5}
                                           << QList<int>{2, 3, 4, 5, 9};
    }
    void drawsFromItsSource()
    {
        QFETCH(QString, source);
        QFETCH(bool, random);
        QFETCH(QList<int>, expected);
        QFETCH(QList<int>, progress);
        TestDb bank;
        bank.addQuestions(5);
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (4), (2), (4)"));
        // Only questions 3 and 5 fall in the chosen category 1.
        bank.exec(QStringLiteral("INSERT INTO Cust_Ques (Qid, catind) SELECT QId, 1 FROM Questions WHERE QId IN (3, 5)"));
        QList<int> steps;
        // Ten questions are asked for but only five exist, so the returned count is what was
        // actually drawn, not what was asked.
        const int drawn = logic::fetchQuest(source, 10, random, false, 1, [&steps](int step) { steps << step; });
        QCOMPARE(drawn, int(expected.size()));
        QCOMPARE(sorted(drawnQids(bank)), expected);
        // QuestIds.Index must run from 1 without gaps, whatever the source.
        QVERIFY(indexesRunFromOne(bank));
        QCOMPARE(steps, progress);
        // The answer rows written for the draw must match the stored answers of exactly the drawn
        // questions.
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, drawnQids(bank)));
    }

    void anUnknownSourceIsAFailure()
    {
        TestDb bank;
        bank.addQuestions(2);
        // A source that is not a plain table name throws db::DbError, and QuestIds stays empty.
        QVERIFY_THROWS_EXCEPTION(db::DbError, logic::fetchQuest(QStringLiteral("Questions; DROP TABLE User"), 2, false,
                                                                false, 1));
        QCOMPARE(bank.count(QStringLiteral("QuestIds")), 0);
    }

    void randomAnswersKeepEachQuestionsOwnChoices()
    {
        TestDb bank;
        const QList<int> qids = bank.addQuestions(6);
        logic::fetchQuest(QStringLiteral("Questions"), 6, false, true, 1);
        const QList<AnsRow> rows = ansRows(bank);
        // Six questions with four answers each give 24 answer rows.
        QCOMPARE(rows.size(), 24);
        // For each question the shuffled rows, once sorted, must be exactly its own answer ids,
        // none lost or borrowed from another question.
        for (int q : qids) {
            QList<int> mine;
            for (const AnsRow &r : rows)
                if (r.qid == q)
                    mine << r.ansId;
            QCOMPARE(sorted(mine),
                     bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {q}));
        }
    }
};

QTEST_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
