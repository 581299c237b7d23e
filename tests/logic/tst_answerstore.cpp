// The answer store and the choice judges, without windows: what a saved choice
// leaves in AnsSelected and QuestIds, and the bookmark tables of both modes.
#include "logic/answerkey.h"
#include "logic/answerstore.h"
#include "logic/typelogic.h"
#include "support/testdb.h"

#include <QTest>

using namespace testing;

namespace {

// A question of `type` with four answers; `correct` names the right ones (0-based).
// Returns its answer ids in stored order.
QList<qint32> addChoiceQuestion(TestDb &bank, int qid, const QString &type, const QList<int> &correct)
{
    // Choice i is marked right when its 0-based position is in `correct`, so {0, 2} makes "Answer
    // 1" and "Answer 3" the key.
    QList<ChoiceSpec> choices;
    for (int i = 0; i < 4; ++i)
        choices.append({QStringLiteral("Answer %1").arg(i + 1), correct.contains(i)});
    bank.addQuestion(QStringLiteral("Question %1").arg(qid), type, 1, choices, QStringLiteral("NA"), QStringLiteral("NA"),
                     qid);
    // Every helper call puts its question at Index 1 of QuestIds. Without this row, flag() would
    // find nothing and return -1.
    bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (1, ?)"), {qid});
    QList<qint32> ids;
    // Ids are read back in Index order, so list position i is choice i above; the test rows'
    // positions rely on this.
    for (int id : bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qid}))
        ids << id;
    return ids;
}

// value(0, -1) turns a missing row into -1, so an absent QuestIds row never passes for a 0 or 1
// flag. The column is formatted into the SQL text because a column name cannot be a bound
// parameter.
int flag(const TestDb &bank, const char *column, int qid)
{
    return bank.ints(QStringLiteral("SELECT %1 FROM QuestIds WHERE QId = ?").arg(QLatin1String(column)), {qid}).value(0, -1);
}

} // namespace

class TestAnswerStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Each row gives a type code, the key positions, the chosen positions, and the expected
    // Incorrect and Attempted outcomes. M is right only on an exact match, in any order. Choosing
    // nothing is wrong but not attempted.
    void savedChoicesAreJudgedExactly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("key");       // positions of the correct answers
        QTest::addColumn<QList<int>>("chosen");    // positions chosen by the candidate
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("attempted");
        QTest::newRow("S: the key") << QStringLiteral("S") << QList<int>{1} << QList<int>{1} << true << true;
        QTest::newRow("S: another answer") << QStringLiteral("S") << QList<int>{1} << QList<int>{2} << false << true;
        QTest::newRow("S: nothing chosen") << QStringLiteral("S") << QList<int>{1} << QList<int>{} << false << false;
        // With no correct answer stored, any choice is an attempt that can never be right.
        QTest::newRow("S: no key in the bank") << QStringLiteral("S") << QList<int>{} << QList<int>{0} << false << true;
        QTest::newRow("M: exactly the key") << QStringLiteral("M") << QList<int>{0, 2} << QList<int>{2, 0} << true << true;
        QTest::newRow("M: part of the key") << QStringLiteral("M") << QList<int>{0, 2} << QList<int>{0} << false << true;
        QTest::newRow("M: the key and one more") << QStringLiteral("M") << QList<int>{0, 2} << QList<int>{0, 1, 2} << false
                                                 << true;
        QTest::newRow("M: every box ticked") << QStringLiteral("M") << QList<int>{0, 2} << QList<int>{0, 1, 2, 3} << false
                                             << true;
        QTest::newRow("M: nothing ticked") << QStringLiteral("M") << QList<int>{0, 2} << QList<int>{} << false << false;
        // An unknown type code still records the attempt but is judged wrong.
        QTest::newRow("unknown type: wrong") << QStringLiteral("XX") << QList<int>{0} << QList<int>{0} << false << true;
    }
    void savedChoicesAreJudgedExactly()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, key);
        QFETCH(QList<int>, chosen);
        QFETCH(bool, right);
        QFETCH(bool, attempted);
        TestDb bank;
        const QList<qint32> ids = addChoiceQuestion(bank, 7, type, key);
        QList<qint32> chosenIds;
        for (int position : chosen)
            chosenIds << ids[position];

        logic::saveChoices(7, type, chosenIds);
        // QCOMPARE on lists is order-sensitive. For the row choosing {2, 0}, chosenAnswers must
        // return ids[2] before ids[0], as saved.
        QCOMPARE(logic::chosenAnswers(7), chosenIds);
        // Incorrect is the inverse of right, so it is also 1 when nothing was chosen.
        QCOMPARE(flag(bank, "Incorrect", 7), right ? 0 : 1);
        QCOMPARE(flag(bank, "Attempted", 7), attempted ? 1 : 0);
        // When typeLogic returns null for the code, as it may for "XX", the cross-check is
        // skipped.
        if (const logic::TypeLogic *judge = logic::typeLogic(type))
            QCOMPARE(judge->judge(7).right, right);   // storage and the judge agree
        // All four answers are checked, so unchosen ones must report false as well.
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(logic::isAnswerSelected(7, ids[i]), chosen.contains(i));
    }

    void savingReplacesOnlyThatQuestionsChoices()
    {
        TestDb bank;
        const QList<qint32> first = addChoiceQuestion(bank, 1, QStringLiteral("M"), {0});
        const QList<qint32> second = addChoiceQuestion(bank, 2, QStringLiteral("M"), {1});
        logic::saveChoices(1, QStringLiteral("M"), {first[0], first[1]});
        logic::saveChoices(2, QStringLiteral("M"), {second[1]});
        // Re-saving question 1 must drop first[1] and leave question 2's choice alone. The choice
        // first[0] alone equals its key {0}, so Incorrect becomes 0.
        logic::saveChoices(1, QStringLiteral("M"), {first[0]});
        QCOMPARE(logic::chosenAnswers(1), QList<qint32>{first[0]});
        QCOMPARE(logic::chosenAnswers(2), QList<qint32>{second[1]});
        QCOMPARE(flag(bank, "Incorrect", 1), 0);
        QCOMPARE(flag(bank, "Incorrect", 2), 0);
        // Choosing nothing later keeps the question attempted, as before.
        logic::saveChoices(1, QStringLiteral("M"), {});
        // Attempted stays 1 while Incorrect goes back to 1, since an empty choice is never right.
        QCOMPARE(flag(bank, "Attempted", 1), 1);
        QCOMPARE(flag(bank, "Incorrect", 1), 1);
    }

    void answerKeyListsTheCorrectAnswers()
    {
        TestDb bank;
        const QList<qint32> ids = addChoiceQuestion(bank, 3, QStringLiteral("M"), {1, 3});
        // The key lists the correct ids in stored order: positions 1 and 3 of the four.
        QCOMPARE(logic::answerKey(3), (QList<qint32>{ids[1], ids[3]}));
        QVERIFY(logic::isCorrectAnswer(ids[3]));
        QVERIFY(!logic::isCorrectAnswer(ids[0]));
        // An unknown question id gives an empty key rather than an error.
        QVERIFY(logic::answerKey(99).isEmpty());
    }

    void bookmarksOfBothModes_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::newRow("learn mode: BookMark") << false;
        QTest::newRow("exam mode: BookMarkExam") << true;
    }
    void bookmarksOfBothModes()
    {
        QFETCH(bool, examMode);
        TestDb bank;
        addChoiceQuestion(bank, 5, QStringLiteral("S"), {0});
        const logic::Bookmarks mine = examMode ? logic::Bookmarks::Exam : logic::Bookmarks::Learn;
        const logic::Bookmarks other = examMode ? logic::Bookmarks::Learn : logic::Bookmarks::Exam;
        const QString table = examMode ? QStringLiteral("BookMarkExam") : QStringLiteral("BookMark");

        // markBookmarked reads the given mode's table into QuestIds.Bookmarked. Run before any
        // add, it must leave 0.
        logic::markBookmarked(5, examMode);
        QCOMPARE(flag(bank, "Bookmarked", 5), 0);   // no bookmark yet
        logic::addBookmark(mine, 5);
        logic::addBookmark(mine, 5);   // a second add keeps one row
        // The table is counted directly, so a duplicate insert would show here even if
        // bookmarkRows hid it.
        QCOMPARE(bank.count(table), 1);
        QCOMPARE(logic::bookmarkRows(mine, 5), 1);
        // The two modes keep separate tables: a Learn bookmark is not an Exam one, and the
        // reverse.
        QCOMPARE(logic::bookmarkRows(other, 5), 0);
        logic::markBookmarked(5, !examMode);
        QCOMPARE(flag(bank, "Bookmarked", 5), 0);   // the other mode's table decides nothing
        logic::markBookmarked(5, examMode);
        QCOMPARE(flag(bank, "Bookmarked", 5), 1);
        logic::removeBookmark(mine, 5);
        QCOMPARE(logic::bookmarkRows(mine, 5), 0);
    }

    void examEndDropsExamBookmarksOnly()
    {
        TestDb bank;
        // BookMark holds QId 1 live and QId 2 with Deleted = 1. After the drop, only QId 1
        // remains, so the Deleted row goes as well.
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId, Deleted) VALUES (1, 0), (2, 1)"));
        bank.exec(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (1), (3)"));
        logic::dropExamBookmarks();
        QCOMPARE(bank.ints(QStringLiteral("SELECT QId FROM BookMark")), QList<int>{1});
        QCOMPARE(bank.count(QStringLiteral("BookMarkExam")), 0);
    }

    void newExamResetEmptiesEveryTypesAnswers()
    {
        TestDb bank;
        const QList<qint32> ids = addChoiceQuestion(bank, 4, QStringLiteral("S"), {0});
        logic::saveChoices(4, QStringLiteral("S"), {ids[0]});
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (4, 1, 1)"));
        // The result of typeLogic is dereferenced unchecked, so every code in typeCodes must have
        // logic registered.
        for (const QString &code : logic::typeCodes())
            logic::typeLogic(code)->resetAnswers();
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        QCOMPARE(bank.count(QStringLiteral("TvwAnsSelected")), 0);
        // Twelve type codes are registered.
        QCOMPARE(logic::typeCodes().size(), 12);
    }
};

QTEST_MAIN(TestAnswerStore)
#include "tst_answerstore.moc"
