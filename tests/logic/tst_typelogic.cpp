// The judge, the answered test and the new-exam reset of every question type, on
// answers stored in the bank's tables.
#include "logic/subquestions.h"
#include "logic/typelogic.h"
#include "support/richrows.h"

#include <QTest>

using namespace testing;

namespace {

// typeCodes() must return exactly these codes in this order.
const QStringList kAllTypes = QString::fromLatin1("S M D DT DT1 F1 F2 HS TW SML TL SIM").split(QLatin1Char(' '));

const logic::TypeLogic &logicOf(const QString &type)
{
    // Registration runs before every lookup, so the helper works in any test slot whatever ran
    // before it.
    logic::registerBuiltInTypeLogic();
    const logic::TypeLogic *found = logic::typeLogic(type);
    // qFatal stops the whole run, not just one row, when a code has no logic.
    if (!found)
        qFatal("no logic for type %s", qPrintable(type));
    return *found;
}

int addOf(RichRows &rows, const QString &type)
{
    if (type == QLatin1String("S") || type == QLatin1String("M"))
        return rows.choice(type);
    if (type == QLatin1String("D"))
        return rows.matching();
    if (type == QLatin1String("DT") || type == QLatin1String("DT1"))
        return rows.drop(type);
    // Two key entries that differ in letter case.
    if (type == QLatin1String("F1") || type == QLatin1String("F2"))
        return rows.fill(type, {QStringLiteral("Alpha"), QStringLiteral("beta")});
    // Hot-spot target from (100, 100) to (900, 700); hotSpotJudgedByTheMarkersCorner uses the same
    // rectangle.
    if (type == QLatin1String("HS"))
        return rows.hotSpot(QRectF(QPointF(100, 100), QPointF(900, 700)));
    if (type == QLatin1String("TW"))
        return rows.treeView({2, 2, 3});
    if (type == QLatin1String("SML") || type == QLatin1String("TL"))
        return rows.subQuestions(type, 2);
    // Every code not matched above, which here is only SIM, is built as a simulation.
    return rows.simulation(2, 1);
}

} // namespace

class TestTypeLogic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void everyTypeIsRegistered()
    {
        logic::registerBuiltInTypeLogic();
        QCOMPARE(logic::typeCodes(), kAllTypes);
        // "s" finds nothing even though "S" is registered.
        QVERIFY(!logic::typeLogic(QStringLiteral("s")));   // codes are compared exactly
    }

    void judgesStoredAnswers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Answer>("how");
        QTest::addColumn<double>("credit");
        QTest::addColumn<bool>("answered");
        for (const QString &t : kAllTypes) {
            // Each type gets a right and an unanswered row. A partial answer gives 0.5 only to SML
            // and TL, whose sub-questions are scored one by one; for every other type it gives no
            // credit but still counts as answered.
            QTest::addRow("%s right", qPrintable(t)) << t << Answer::Right << 1.0 << true;
            QTest::addRow("%s unanswered", qPrintable(t)) << t << Answer::None << 0.0 << false;
            // Sub-questions earn their part: one of two right.
            const bool parts = t == QLatin1String("SML") || t == QLatin1String("TL");
            QTest::addRow("%s partly answered", qPrintable(t)) << t << Answer::Partial << (parts ? 0.5 : 0.0) << true;
            if (t != QLatin1String("HS"))   // a marker left of the target
                QTest::addRow("%s wrong", qPrintable(t)) << t << Answer::Wrong << 0.0 << true;
        }
        // This is the same expectation the loop would give, added after all the other types' rows.
        QTest::addRow("HS wrong") << QStringLiteral("HS") << Answer::Wrong << 0.0 << true;
        // Exact judging: the key and a wrong answer besides is wrong, whatever the Part's edge case says.
        QTest::addRow("M key plus one more ticked is wrong (exact judging)") << QStringLiteral("M") << Answer::Wrong << 0.0 << true;
        QTest::addRow("TW key plus one more placement is wrong (exact judging)") << QStringLiteral("TW") << Answer::Wrong << 0.0 << true;
    }

    void judgesStoredAnswers()
    {
        QFETCH(QString, type);
        QFETCH(Answer, how);
        QFETCH(double, credit);
        QFETCH(bool, answered);
        TestDb bank;
        RichRows rows(bank);
        // A second question of the same type, answered right, shares the tables. The judge must
        // therefore read only the rows of the question it is given, and judging `other` afterwards
        // must still say right.
        const int other = addOf(rows, type);   // a second question of the type, answered right
        const int qid = addOf(rows, type);
        rows.answer(other, Answer::Right);
        rows.answer(qid, how);

        const logic::Judgement j = logicOf(type).judge(qid);
        QCOMPARE(j.credit, credit);
        // Right only at full credit, so the 0.5 of a half-answered SML or TL is never right.
        QCOMPARE(j.right, credit == 1.0);
        QCOMPARE(logicOf(type).answered(qid), answered);
        QVERIFY(logicOf(type).judge(other).right);
    }

    // A question without a key is wrong, whatever is stored; where a Part counts such
    // a question right (M without a correct answer, D or F1 without rows, SIM with only
    // "NA" commands, a simlet without its main row), the exact rule stands.
    void questionWithoutKeyIsWrongAgainstThePartsEdgeCases_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("strip");   // removes the key of question ?1
        // Each statement takes the question id as its single bound value.
        QTest::newRow("S without correct answer") << "S" << "UPDATE Answers SET CorrectAns = 0 WHERE QId = ?";
        QTest::newRow("M without correct answer") << "M" << "UPDATE Answers SET CorrectAns = 0 WHERE QId = ?";
        QTest::newRow("D without rows") << "D" << "DELETE FROM DragNDrop WHERE QId = ?";
        QTest::newRow("DT without places") << "DT" << "UPDATE dragdroptype SET Dispcoranssrno = 0 WHERE QID = ?";
        QTest::newRow("DT1 without places") << "DT1" << "UPDATE DragDropType1 SET Dispcoranssrno = 0 WHERE QID = ?";
        QTest::newRow("F1 without shown rows") << "F1" << "UPDATE FillNBlankType1 SET AnsCtlVisible = 0 WHERE QId = ?";
        QTest::newRow("F2 without shown rows") << "F2" << "UPDATE FillNBlankType2 SET CtlVisible = 0 WHERE QId = ?";
        QTest::newRow("HS without target") << "HS" << "DELETE FROM ImgCoord WHERE QId = ?";
        QTest::newRow("TW without key rows") << "TW" << "DELETE FROM NodeAns WHERE Qid = ?";
        QTest::newRow("SML without main row") << "SML" << "DELETE FROM Simlet_Mqus WHERE Qid = ?";
        QTest::newRow("SML counting 0") << "SML" << "UPDATE Simlet_Mqus SET Noofqus = 0 WHERE Qid = ?";
        QTest::newRow("TL without main row") << "TL" << "DELETE FROM Testlet_Scmqus WHERE Qid = ?";
        QTest::newRow("TL counting 0") << "TL" << "UPDATE Testlet_Scmqus SET NoofQus = 0 WHERE Qid = ?";
        QTest::newRow("SIM with only NA commands") << "SIM" << "UPDATE Simulator_commands SET Command = 'NA' WHERE QId = ?";
        QTest::newRow("SIM without commands") << "SIM" << "DELETE FROM Simulator_commands WHERE QId = ?";
    }

    void questionWithoutKeyIsWrongAgainstThePartsEdgeCases()
    {
        QFETCH(QString, type);
        QFETCH(QString, strip);
        TestDb bank;
        RichRows rows(bank);
        const int qid = addOf(rows, type);
        rows.answer(qid, Answer::Right);
        // The answer is stored right before the key is removed, so a judge that accepted a stored
        // answer with no key to match would count it right.
        bank.exec(strip, {qid});
        const logic::Judgement j = logicOf(type).judge(qid);
        QVERIFY(!j.right);
        QCOMPARE(j.credit, 0.0);
    }

    void singleChoiceWithTwoKeyRowsTakesTheFirst()
    {
        TestDb bank;
        // B and C are both marked correct.
        const int qid = bank.addQuestion(QStringLiteral("Two keys"), QStringLiteral("S"), 1,
                                         {{QStringLiteral("A"), false}, {QStringLiteral("B"), true}, {QStringLiteral("C"), true}});
        // Answer ids in Index order, so ids[1] is B, the first key row, and ids[2] is C, the
        // second.
        const QList<int> ids = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qid});
        bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)"), {qid, ids[2]});
        // Choosing C, the second key row, is judged wrong, so only the first key row by Index
        // counts as the key.
        QVERIFY(!logicOf(QStringLiteral("S")).judge(qid).right);
        bank.exec(QStringLiteral("UPDATE AnsSelected SET Answer = ? WHERE QId = ?"), {ids[1], qid});
        QVERIFY(logicOf(QStringLiteral("S")).judge(qid).right);
    }

    void fillEntriesCompareWithoutLetterCaseAndNothingElse_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<bool>("right");
        // Against the key "Ethernet", letter case is ignored, but a leading blank is not trimmed,
        // and an empty entry and a NULL are both wrong.
        QTest::newRow("other case") << QVariant(QStringLiteral("ETHERNET")) << true;
        QTest::newRow("blank around") << QVariant(QStringLiteral(" ethernet")) << false;
        QTest::newRow("empty") << QVariant(QStringLiteral("")) << false;
        QTest::newRow("never stored (Null)") << QVariant() << false;
    }

    void fillEntriesCompareWithoutLetterCaseAndNothingElse()
    {
        QFETCH(QVariant, entry);
        QFETCH(bool, right);
        TestDb bank;
        RichRows rows(bank);
        const int qid = rows.fill(QStringLiteral("F1"), {QStringLiteral("Ethernet")});
        bank.exec(QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = ? WHERE QId = ? AND AnsSrNo = 1"),
                  {entry.isValid() ? entry : QVariant(QMetaType(QMetaType::QString)), qid});
        QCOMPARE(logicOf(QStringLiteral("F1")).judge(qid).right, right);
    }

    // The review list's mark looks at the first shown box only: a later box filled in
    // does not make the question answered.
    void fillAnsweredByTheFirstShownBox()
    {
        TestDb bank;
        RichRows rows(bank);
        // Two shown boxes; AnsSrNo 3 is a hidden row.
        const int qid = rows.fill(QStringLiteral("F2"), {QStringLiteral("a"), QStringLiteral("b")});
        bank.exec(QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = '' WHERE QId = ?"), {qid});
        QVERIFY(!logicOf(QStringLiteral("F2")).answered(qid));
        bank.exec(QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = 'x' WHERE QId = ? AND AnsSrNo = 3"), {qid});   // hidden row
        QVERIFY(!logicOf(QStringLiteral("F2")).answered(qid));
        // Filling the second shown box still leaves the question unanswered; only the first box
        // decides.
        bank.exec(QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = 'b' WHERE QId = ? AND AnsSrNo = 2"), {qid});
        QVERIFY(!logicOf(QStringLiteral("F2")).answered(qid));
        bank.exec(QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = 'a' WHERE QId = ? AND AnsSrNo = 1"), {qid});
        QVERIFY(logicOf(QStringLiteral("F2")).answered(qid));
    }

    void hotSpotJudgedByTheMarkersCorner_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("right");
        // A marker counts when its top-left corner lies in the target with the edges included: 900
        // and 700 are inside, 901 is outside, and a top of 90 is above the target even though the
        // 360-twip marker reaches into it.
        QTest::newRow("on the right and bottom edges") << 900.0 << 700.0 << true;
        QTest::newRow("on the left and top edges") << 100.0 << 100.0 << true;
        QTest::newRow("one twip right of the target") << 901.0 << 300.0 << false;
        QTest::newRow("corner above, marker overlapping") << 300.0 << 90.0 << false;
    }

    void hotSpotJudgedByTheMarkersCorner()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, right);
        TestDb bank;
        RichRows rows(bank);
        const int qid = rows.hotSpot(QRectF(QPointF(100, 100), QPointF(900, 700)));
        // A stale verdict in AnsCor does not decide: the marker's place does.
        bank.exec(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, QId, CtlPath, AnsCor) "
                                 "VALUES ('Pichsicon', 'PictureBox', ?, ?, 360, 360, ?, 'Imageicon.jpg', ?)"),
                  {top, left, qid, right ? 0 : 1});
        QCOMPARE(logicOf(QStringLiteral("HS")).judge(qid).right, right);
    }

    // The main row's count decides which sub-questions make the question: a scored
    // sub-question beyond it adds nothing.
    void subQuestionsCountedByTheMainRow()
    {
        TestDb bank;
        RichRows rows(bank);
        // Three sub-questions in category 1, with a count of 2 in the main row.
        const int qid = rows.subQuestions(QStringLiteral("TL"), 3, 1, 2);
        // Of the two scored sub-questions, only 1 lies within the count of 2, so the credit is 1
        // of 2, or 0.5. Sub-question 3 adds nothing.
        bank.exec(QStringLiteral("UPDATE Testlet_ScsubQus SET score = 1 WHERE Qid = ? AND SubQid IN (1, 3)"), {qid});
        logic::Judgement j = logicOf(QStringLiteral("TL")).judge(qid);
        QCOMPARE(j.credit, 0.5);
        QVERIFY(!j.right);
        // Sub-questions 1 and 2 are now both scored, which makes 2 of 2, a credit of 1.0 and
        // right.
        bank.exec(QStringLiteral("UPDATE Testlet_ScsubQus SET score = 1 WHERE Qid = ? AND SubQid = 2"), {qid});
        j = logicOf(QStringLiteral("TL")).judge(qid);
        QCOMPARE(j.credit, 1.0);
        QVERIFY(j.right);
    }

    // Sub-question 1 is single choice, 2 multiple choice (choices 1 and 2 right).
    void subQuestionsJudgedExactly_data()
    {
        QTest::addColumn<int>("subQid");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<bool>("right");
        QTest::newRow("S key") << 1 << QList<int>{1} << true;
        QTest::newRow("S key and another") << 1 << QList<int>{1, 3} << false;
        // The "two are marked" rows also mark choice 2 of sub-question 1 as correct: ticking 1 is
        // still right and ticking 2 is wrong, so only the first key row counts, as for S
        // questions.
        QTest::newRow("S first key row where two are marked") << 1 << QList<int>{1} << true;
        QTest::newRow("S second key row where two are marked") << 1 << QList<int>{2} << false;
        QTest::newRow("M key") << 2 << QList<int>{1, 2} << true;
        QTest::newRow("M key and another (exact judging)") << 2 << QList<int>{1, 2, 3} << false;
        QTest::newRow("M part of the key") << 2 << QList<int>{2} << false;
        QTest::newRow("nothing ticked") << 2 << QList<int>{} << false;
    }

    void subQuestionsJudgedExactly()
    {
        QFETCH(int, subQid);
        QFETCH(QList<int>, ticks);
        QFETCH(bool, right);
        TestDb bank;
        RichRows rows(bank);
        // The same rows run for both kinds. They use different tables, and the score column is
        // written "Score" for simlets and "score" for testlets.
        for (const auto kind : {logic::SubQuestionKind::Simlet, logic::SubQuestionKind::Testlet}) {
            const bool simlet = kind == logic::SubQuestionKind::Simlet;
            const QString answers = simlet ? QStringLiteral("Simlet_Ans") : QStringLiteral("Testlet_ScAns");
            const int qid = rows.subQuestions(simlet ? QStringLiteral("SML") : QStringLiteral("TL"), 2);
            // The data tag picks the rows that add a second key row, so the ticks stay plain
            // lists.
            if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("two are marked")))
                bank.exec(QStringLiteral("UPDATE %1 SET CorrectAns = 1 WHERE Qid = ? AND SubQid = 1 AND AnsId = 2").arg(answers), {qid});
            for (int a : ticks)
                bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = AnsId WHERE Qid = ? AND SubQid = ? AND AnsId = ?").arg(answers),
                          {qid, subQid, a});
            QCOMPARE(logic::judgeSubQuestion(kind, qid, subQid), right);
            // The rescore writes the verdict into the sub-question's score column as 1 or 0, and
            // the query below reads it back.
            logic::rescoreSubQuestion(kind, qid, subQid);
            QCOMPARE(bank.ints(QStringLiteral("SELECT %1 FROM %2 WHERE Qid = ? AND SubQid = ?")
                                   .arg(simlet ? QStringLiteral("Score") : QStringLiteral("score"),
                                        simlet ? QStringLiteral("Simlet_SubQus") : QStringLiteral("Testlet_ScsubQus")),
                               {qid, subQid}),
                     QList<int>{right ? 1 : 0});
        }
    }

    void resetAtExamStartClearsEveryAnswer()
    {
        TestDb bank;
        RichRows rows(bank);
        const QList<int> qids = rows.everyType();
        for (int q : qids)
            rows.answer(q, Answer::Right);
        // Every registered type is reset, not only those in qids, the same as happens when a new
        // exam starts.
        for (const QString &code : logic::typeCodes())
            logicOf(code).resetAnswers();
        // After the reset, no question of any type may count as answered or be judged right.
        for (int q : qids) {
            const logic::TypeLogic &l = logicOf(rows.typeOf(q));
            QVERIFY2(!l.answered(q), qPrintable(rows.typeOf(q)));
            QVERIFY2(!l.judge(q).right, qPrintable(rows.typeOf(q)));
        }
        // The stored answers themselves are cleared: fill-in entries go back to NULL, simlet
        // scores to 0, and drag-drop AnsRnd and AnsSel to 0.
        QCOMPARE(bank.count(QStringLiteral("FillNBlankType1"), QStringLiteral("AnsSel IS NOT NULL")), 0);
        QCOMPARE(bank.count(QStringLiteral("Simlet_SubQus"), QStringLiteral("Score <> 0")), 0);
        QCOMPARE(bank.count(QStringLiteral("dragdroptype"), QStringLiteral("AnsRnd <> 0 OR AnsSel <> 0")), 0);
        QCOMPARE(bank.count(QStringLiteral("Answers")), 8);   // the bank itself is left alone
    }
};


QTEST_MAIN(TestTypeLogic)
#include "tst_typelogic.moc"
