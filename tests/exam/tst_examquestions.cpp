// The exam window as a candidate works through the questions: display, answering,
// Next and Previous, storage and judging, bookmarks and the filtered reviews.
#include "logic/draw.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "support/examfixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace testing;
using namespace examtest;

namespace {
// What the review list does for a filter chosen in its box.
void startFilter(frmExam *exam, const QString &filter)
{
    // Each branch first sets the session flag that its review reads, then starts that review. Any
    // filter string other than bookmark or unanswered starts the incorrect review.
    if (filter == QLatin1String("bookmark")) {
        logic::session().gblnRevBookmark = logic::kTrue;
        exam->rev_bookmarkques();
    } else if (filter == QLatin1String("unanswered")) {
        logic::session().gblnRevUnans = logic::kTrue;
        exam->rev_unansques();
    } else {
        logic::session().gblnRevIncorrect = logic::kTrue;
        exam->rev_incorrectques();
    }
}
} // namespace

// Each test builds a TestDb bank, draws an exam with drawExam and opens the exam window with
// openExam. It then drives the window through clicks and checks what is on screen against the
// QuestIds, AnsSelected and bookmark tables.
class TestExamQuestions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initApplication();
        // These tests start the filtered reviews themselves; the review list that the
        // Review button opens has tests of its own.
        nav::routes().openReviewList = {};
    }

    // Walks a three-question learn exam with its answers shown in reverse. Answers are stored when
    // the question is left, and stored choices come back on screen.
    void wholeLearnExamStoresWhatWasAnswered()
    {
        TestDb bank;
        const int s1 = bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 1,
                                        {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}, {QStringLiteral("Switch"), false}});
        const int m = bank.addQuestion(QStringLiteral("Pick two protocols"), QStringLiteral("M"), 2,
                                       {{QStringLiteral("TCP"), true}, {QStringLiteral("Cable"), false}, {QStringLiteral("UDP"), true}});
        const int s2 = bank.addQuestion(QStringLiteral("Left open"), QStringLiteral("S"), 3, {{QStringLiteral("Yes"), true}, {QStringLiteral("No"), false}});
        // Reversed, the first question shows Switch, Hub... wait, it shows Switch, Router, Hub, so
        // Router stays at position 2. The M question shows UDP, Cable, TCP, so its positions 1 and
        // 3 are UDP and TCP.
        drawExam(bank, {s1, m, s2}, true);   // answers shown in reverse bank order
        frmExam *exam = openExam(3);

        QCOMPARE(questionText(exam), QStringLiteral("Pick the router"));
        QCOMPARE(shownQId(exam), QString::number(s1));
        QCOMPARE(counter(exam), QStringLiteral("1 of 3"));
        QCOMPARE(choice(exam)->lblAnswers[1]->text(), QStringLiteral("Switch"));
        // Prev starts disabled on the first question and is enabled after Next.
        QVERIFY(!exam->cmdPrev->isEnabled());
        choose(exam, 2);   // "Router"
        click(exam, "cmdnext");

        QCOMPARE(counter(exam), QStringLiteral("2 of 3"));
        QVERIFY(exam->cmdPrev->isEnabled());
        // Each answer-control list keeps an unused entry at index 0, so count() - 1 is the number
        // of answers: three check boxes and no option buttons for an M question.
        QCOMPARE(choice(exam)->chkAnswer.count() - 1, 3);
        QCOMPARE(choice(exam)->optAnswer.count() - 1, 0);
        choose(exam, 1);   // "UDP"
        choose(exam, 3);   // "TCP"
        click(exam, "cmdnext");
        QCOMPARE(questionText(exam), QStringLiteral("Left open"));
        // Leaving the third question by Prev with nothing chosen still records it: attempted 0 and
        // incorrect 1.
        click(exam, "cmdPrev");

        QCOMPARE(questionText(exam), QStringLiteral("Pick two protocols"));
        QCOMPARE(chosen(exam), (QList<int>{1, 3}));
        click(exam, "cmdPrev");
        QCOMPARE(chosen(exam), QList<int>{2});
        QCOMPARE(counter(exam), QStringLiteral("1 of 3"));

        // AnsSelected holds answer ids from Answers.Index, not screen positions. The expected
        // values are therefore read from the bank, and the reversed display must not change them.
        const QList<int> router = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE Answer = 'Router'"));
        const QList<int> protocols = bank.ints(
            QStringLiteral("SELECT \"Index\" FROM Answers WHERE Answer IN ('TCP', 'UDP') ORDER BY \"Index\""));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ?"), {s1}), router);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ? ORDER BY Answer"), {m}), protocols);
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(s2)), 0);
        // Attempted is 1 only for the two answered questions. The question left open counts as
        // incorrect.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 1, 0}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds ORDER BY \"Index\"")), (QList<int>{0, 0, 1}));
    }

    // key gives CorrectAns for each answer in bank order. ticks are the screen positions clicked;
    // drawExam does not reverse here, so position k is the k-th answer. incorrect and attempted
    // are the expected QuestIds flags.
    void judgingOfAStoredAnswer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<bool>>("key");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("incorrect");
        QTest::addColumn<int>("attempted");
        const QList<bool> twoOfFour{true, false, true, false};
        // An M question is correct only when the ticked set equals the key exactly. Ticking
        // nothing leaves it unattempted and incorrect, even when no answer is marked correct.
        QTest::newRow("M exactly the key") << "M" << twoOfFour << QList<int>{1, 3} << 0 << 1;
        QTest::newRow("M one key answer missing") << "M" << twoOfFour << QList<int>{1} << 1 << 1;
        QTest::newRow("M every box ticked") << "M" << twoOfFour << QList<int>{1, 2, 3, 4} << 1 << 1;
        QTest::newRow("M key plus a wrong one") << "M" << twoOfFour << QList<int>{1, 2, 3} << 1 << 1;
        QTest::newRow("M nothing ticked") << "M" << twoOfFour << QList<int>{} << 1 << 0;
        QTest::newRow("M without a key, nothing ticked: wrong") << "M" << QList<bool>{false, false} << QList<int>{} << 1 << 0;
        QTest::newRow("M without a key, one ticked") << "M" << QList<bool>{false, false} << QList<int>{2} << 1 << 1;
        QTest::newRow("S right") << "S" << QList<bool>{false, true, false} << QList<int>{2} << 0 << 1;
        QTest::newRow("S wrong") << "S" << QList<bool>{false, true, false} << QList<int>{3} << 1 << 1;
        QTest::newRow("S nothing chosen") << "S" << QList<bool>{false, true, false} << QList<int>{} << 1 << 0;
    }
    void judgingOfAStoredAnswer()
    {
        QFETCH(QString, type);
        QFETCH(QList<bool>, key);
        QFETCH(QList<int>, ticks);
        QFETCH(int, incorrect);
        QFETCH(int, attempted);
        TestDb bank;
        QList<ChoiceSpec> choices;
        for (int i = 0; i < key.size(); ++i)
            choices << ChoiceSpec{QStringLiteral("Choice %1").arg(i + 1), key[i]};
        const int q = bank.addQuestion(QStringLiteral("Judge me"), type, 1, choices);
        // The second question gives Next somewhere to go; leaving the first question is what
        // stores and judges its answer.
        const int other = bank.addQuestions(1).first();
        drawExam(bank, {q, other});
        frmExam *exam = openExam(2);
        for (int k : ticks)
            choose(exam, k);
        click(exam, "cmdnext");
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {q}), QList<int>{incorrect});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {q}), QList<int>{attempted});
        // An M question stores one AnsSelected row per ticked box. An S question stores 0 or 1,
        // since its data rows tick at most one position.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), type == QLatin1String("S") ? qMin(1, int(ticks.size()))
                                                                                        : int(ticks.size()));
    }

    void idsAbove16BitsKeepTheirQuestion_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("S") << "S";
        QTest::newRow("M") << "M";
    }
    void idsAbove16BitsKeepTheirQuestion()
    {
        // A large bank: question ids past 40,000 and answer ids past 43,000.
        QFETCH(QString, type);
        TestDb bank;
        // Question ids 40001 and 40002 and answer ids 43001 to 43006 are all above 32767, the
        // largest signed 16-bit value.
        const QList<int> qids{40001, 40002};
        // The ids run 43001 to 43003 for question 40001 and 43004 to 43006 for 40002. The second
        // answer of each, 43002 and 43005, is the correct one.
        int answerId = 43000;
        for (int q : qids) {
            bank.addQuestion(QStringLiteral("Question %1").arg(q), type, 1, {}, QStringLiteral("NA"), QStringLiteral("NA"), q);
            for (int k = 1; k <= 3; ++k)
                bank.exec(QStringLiteral("INSERT INTO Answers (\"Index\", QId, Answer, CorrectAns) VALUES (?, ?, ?, ?)"),
                          {++answerId, q, QStringLiteral("Answer %1.%2").arg(q).arg(k), k == 2 ? 1 : 0});
        }
        // Here fetchQuest fills the exam instead of drawExam, with an AnsIds row at Index 40000
        // already present. It must return 2, and the extra row is then deleted so the exam holds
        // only what was drawn.
        bank.exec(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (40000, 1, 1)"));   // AnsIds numbering past 16 bits
        QCOMPARE(logic::fetchQuest(QStringLiteral("Questions"), 2, false, false, 1), 2);
        bank.exec(QStringLiteral("DELETE FROM AnsIds WHERE \"Index\" = 40000"));
        frmExam *exam = openExam(2);
        QCOMPARE(shownQId(exam), QStringLiteral("40001"));
        QCOMPARE(questionText(exam), QStringLiteral("Question 40001"));
        QCOMPARE(choice(exam)->lblAnswers[2]->text(), QStringLiteral("Answer 40001.2"));

        choose(exam, 2);
        click(exam, "cmdnext");
        QCOMPARE(questionText(exam), QStringLiteral("Question 40002"));
        // The full id 43002 is stored, and the question is judged correct and attempted.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = 40001")), QList<int>{43002});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = 40001")), QList<int>{0});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = 40001")), QList<int>{1});

        click(exam, "cmdPrev");
        QCOMPARE(chosen(exam), QList<int>{2});   // shown again as stored

        click(exam, "cmdShowAns");               // the key is found by its id as well
        // After Show Answer, the key answer at position 2 takes the colour 0xC0FFC0.
        QCOMPARE(answerColour(exam, 2), 0xC0FFC0u);
    }

    // Unticking a stored answer deletes its AnsSelected row. Attempted stays 1 once set, while
    // Incorrect becomes 1 because nothing is ticked.
    void answerUnchosenAgainKeepsAttempted()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2, 1, QStringLiteral("M"));
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        choose(exam, 1);
        click(exam, "cmdnext");
        click(exam, "cmdPrev");
        choose(exam, 1);   // untick it again
        click(exam, "cmdnext");
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {ids[0]}),
                 QList<int>{1});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {ids[0]}), QList<int>{1});
    }

    // Clicking the answer text acts like clicking its control. On the S question a new choice
    // replaces the old one. On the M question each click toggles its box, so clicking 4, 1 and 4
    // leaves only 1.
    void clickingAnAnswerTextChoosesIt()
    {
        TestDb bank;
        const int s = bank.addQuestions(1, 1, QStringLiteral("S")).first();
        const int m = bank.addQuestions(1, 1, QStringLiteral("M")).first();
        drawExam(bank, {s, m});
        frmExam *exam = openExam(2);
        QTest::mouseClick(choice(exam)->lblAnswers[3], Qt::LeftButton);
        QCOMPARE(chosen(exam), QList<int>{3});
        QTest::mouseClick(choice(exam)->lblAnswers[2], Qt::LeftButton);
        QCOMPARE(chosen(exam), QList<int>{2});
        click(exam, "cmdnext");
        QTest::mouseClick(choice(exam)->lblAnswers[4], Qt::LeftButton);
        QTest::mouseClick(choice(exam)->lblAnswers[1], Qt::LeftButton);
        QCOMPARE(chosen(exam), (QList<int>{1, 4}));
        QTest::mouseClick(choice(exam)->lblAnswers[4], Qt::LeftButton);
        QCOMPARE(chosen(exam), QList<int>{1});
    }

    // Only the exact upper-case codes S and M use the choice panel. Lower-case s, D and SIM show
    // no panel at all. TW, HS and TL each show their own frame with the question text in
    // lblPanelText.
    void displayFollowsTheTypeCode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("choicePanel");
        QTest::addColumn<QString>("panel");   // frame that shows the text of a type without its own panel yet
        QTest::newRow("S") << "S" << true << "";
        QTest::newRow("M") << "M" << true << "";
        QTest::newRow("lower-case s") << "s" << false << "";
        QTest::newRow("D") << "D" << false << "";
        QTest::newRow("SIM") << "SIM" << false << "";
        QTest::newRow("TW") << "TW" << false << "FraTreeviewType";
        QTest::newRow("HS") << "HS" << false << "FraHSType";
        QTest::newRow("TL") << "TL" << false << "frascnario";
    }
    void displayFollowsTheTypeCode()
    {
        QFETCH(QString, type);
        QFETCH(bool, choicePanel);
        QFETCH(QString, panel);
        TestDb bank;
        // The ampersands and tags check that question and answer text is shown literally, as plain
        // text.
        const int q = bank.addQuestion(QStringLiteral("Tom & Jerry <b>cables</b>"), type, 2,
                                       {{QStringLiteral("A & B"), true}, {QStringLiteral("C"), false}});
        drawExam(bank, {q});
        frmExam *exam = openExam(1);
        QCOMPARE(exam->strQuestType, type);
        QCOMPARE(choice(exam)->isVisible(), choicePanel);
        // These count the question and answer labels in use: one and two here, or zero when the
        // choice panel is not used.
        QCOMPARE(choice(exam)->intQuestLbls, qint16(choicePanel ? 1 : 0));
        QCOMPARE(choice(exam)->intAnsLbls, qint16(choicePanel ? 2 : 0));
        if (choicePanel) {
            QCOMPARE(questionText(exam), QStringLiteral("Tom & Jerry <b>cables</b>"));
            QCOMPARE(choice(exam)->lblQuest[1]->textFormat(), Qt::PlainText);
            QCOMPARE(choice(exam)->lblAnswers[1]->text(), QStringLiteral("A & B"));
            // Index 0 of every label and control list stays hidden.
            QVERIFY(!choice(exam)->lblQuest[0]->isVisible() && !choice(exam)->lblAnswers[0]->isVisible());
            QVERIFY(!choice(exam)->optAnswer[0]->isVisible() && !choice(exam)->chkAnswer[0]->isVisible());
        }
        // The pattern matches group boxes whose names start with Fra or fra, except Frame1 and
        // Frame2. Only the expected panel may be visible; with an empty panel, all of them must be
        // hidden.
        const QList<QGroupBox *> frames = exam->findChildren<QGroupBox *>(QRegularExpression(QStringLiteral("^[Ff]ra(?!me[12]$)")));
        for (QGroupBox *f : frames)
            QCOMPARE(f->isVisible(), f->objectName() == panel);
        if (!panel.isEmpty()) {
            auto *text = exam->findChild<QGroupBox *>(panel)->findChild<QLabel *>(QStringLiteral("lblPanelText"));
            QCOMPARE(text->text(), QStringLiteral("Tom & Jerry <b>cables</b>"));
        }
        QCOMPARE(shownQId(exam), QString::number(q));
        QCOMPARE(counter(exam), QStringLiteral("1 of 1"));
        QVERIFY(!exam->cmdDND->isVisible() && !exam->cmdSimulator->isVisible());
    }

    // In these rows, the exhibit button shows unless ExhibitPath is null or exactly "NA";
    // lower-case na still shows it. The flash-card button shows in learn mode unless Expln is
    // exactly "NA", so a null explanation still shows it; it is hidden in exam mode.
    void exhibitAndFlashCardButtonsFollowTheQuestion_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::addColumn<QVariant>("exhibit");
        QTest::addColumn<QVariant>("explanation");
        QTest::addColumn<bool>("exhibitShown");
        QTest::addColumn<bool>("flashShown");
        // A null QString variant is bound as SQL NULL, which differs from an empty string.
        const QVariant null = QVariant(QMetaType::fromType<QString>());
        QTest::newRow("learn, both NA") << false << QVariant(QStringLiteral("NA")) << QVariant(QStringLiteral("NA")) << false << false;
        QTest::newRow("learn, both set") << false << QVariant(QStringLiteral("pic/ex1.png")) << QVariant(QStringLiteral("Because")) << true << true;
        QTest::newRow("learn, both null") << false << null << null << false << true;
        QTest::newRow("learn, lower-case na") << false << QVariant(QStringLiteral("na")) << QVariant(QStringLiteral("na")) << true << true;
        QTest::newRow("exam, both set") << true << QVariant(QStringLiteral("pic/ex1.png")) << QVariant(QStringLiteral("Because")) << true << false;
    }
    void exhibitAndFlashCardButtonsFollowTheQuestion()
    {
        QFETCH(bool, examMode);
        QFETCH(QVariant, exhibit);
        QFETCH(QVariant, explanation);
        QFETCH(bool, exhibitShown);
        QFETCH(bool, flashShown);
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        bank.exec(QStringLiteral("UPDATE Questions SET ExhibitPath = ?, Expln = ? WHERE QId = ?"),
                  {exhibit, explanation, ids[1]});
        drawExam(bank, ids);
        frmExam *exam = openExam(2, examMode);
        // The first question keeps the values addQuestions gave it. The exhibit button starts
        // hidden, and only the flash-card button depends on the mode.
        QVERIFY(!exam->cmdExhibit->isVisible());
        QCOMPARE(exam->cmdFlash->isVisible(), !examMode);
        click(exam, "cmdnext");
        QCOMPARE(exam->cmdExhibit->isVisible(), exhibitShown);
        QCOMPARE(exam->cmdFlash->isVisible(), flashShown);
    }

    // On the last question, Next still stores the answer, then shows an information message,
    // disables itself and redraws the same question.
    void nextAndPreviousStopAtTheEnds()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        click(exam, "cmdnext");
        choose(exam, 3);
        MsgBox::clear();
        click(exam, "cmdnext");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the last question"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Quizmere"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        QVERIFY(!exam->cmdnext->isEnabled());
        QCOMPARE(counter(exam), QStringLiteral("2 of 2"));
        QCOMPARE(chosen(exam), QList<int>{3});   // shown again as stored
        // Five entries are index 0 plus four answers. Redrawing the question must not add
        // controls.
        QCOMPARE(choice(exam)->optAnswer.count(), 5);    // and only once
        // Only one row exists even though Next was clicked twice on this question.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(ids[1])), 1);

        click(exam, "cmdPrev");
        QVERIFY(exam->cmdnext->isEnabled());
        QCOMPARE(counter(exam), QStringLiteral("1 of 2"));
        MsgBox::clear();
        click(exam, "cmdPrev");
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the first question"));
        QVERIFY(!exam->cmdPrev->isEnabled());
        QCOMPARE(shownQId(exam), QString::number(ids[0]));
    }

    // With a single question, both ends are the same question. Next at the end enables Prev, and
    // Prev at the start disables itself and enables Next; the counter stays 1 of 1.
    void oneQuestionExamKeepsItsQuestion()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1);
        click(exam, "cmdnext");
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the last question"));
        QVERIFY(exam->cmdPrev->isEnabled());
        click(exam, "cmdPrev");
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the first question"));
        QVERIFY(exam->cmdnext->isEnabled() && !exam->cmdPrev->isEnabled());
        QCOMPARE(counter(exam), QStringLiteral("1 of 1"));
        QCOMPARE(questionText(exam), QStringLiteral("Question 1"));
    }

    // Learn mode uses the chkBookMark box and the BookMark table; exam mode uses the BookMark box
    // and the BookMarkExam table.
    void bookmarksOfBothModes_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("table");
        QTest::newRow("learn") << false << "chkBookMark" << "BookMark";
        QTest::newRow("exam") << true << "BookMark" << "BookMarkExam";
    }
    void bookmarksOfBothModes()
    {
        QFETCH(bool, examMode);
        QFETCH(QString, box);
        QFETCH(QString, table);
        TestDb bank;
        const QList<int> ids = bank.addQuestions(3);
        drawExam(bank, ids);
        frmExam *exam = openExam(3, examMode);
        QCheckBox *mark = exam->findChild<QCheckBox *>(box);
        QVERIFY(mark->isVisible());
        const QString first = QStringLiteral("QId = %1").arg(ids[0]);

        // Each click writes or deletes the table row at once. QuestIds.Bookmarked is set only when
        // the question is left.
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(bank.count(table, first), 1);   // written at once
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(bank.count(table, first), 0);   // and removed at once
        QTest::mouseClick(mark, Qt::LeftButton);
        click(exam, "cmdnext");
        QCOMPARE(bank.count(table), 1);
        QCOMPARE(bank.count(table, first), 1);
        // The box is cleared for the second question, which was never marked.
        QVERIFY(!mark->isChecked());
        QCOMPARE(bank.ints(QStringLiteral("SELECT Bookmarked FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 0, 0}));

        click(exam, "cmdPrev");
        QVERIFY(mark->isChecked());
        QTest::mouseClick(mark, Qt::LeftButton);   // removed after it was left once
        click(exam, "cmdnext");
        QCOMPARE(bank.count(table), 0);
        // Removing the mark later deletes the table row but leaves QuestIds.Bookmarked at 1.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Bookmarked FROM QuestIds WHERE QId = ?"), {ids[0]}), QList<int>{1});
    }

    // Rows in both tables exist before the exam. Each box follows its own table as questions are
    // shown, and moving on neither adds nor removes rows.
    void learnBookmarksOutliveTheExam()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {ids[1]});
        bank.exec(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (?)"), {ids[0]});
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        QVERIFY(!exam->chkBookMark->isChecked());
        QVERIFY(exam->BookMark->isChecked());   // the hidden exam box follows its table too
        click(exam, "cmdnext");
        QVERIFY(exam->chkBookMark->isChecked());
        QCOMPARE(bank.count(QStringLiteral("BookMark")), 1);
        QCOMPARE(bank.count(QStringLiteral("BookMarkExam")), 1);
    }

    void filteredReviewStepsThroughMatchingRows_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("value");
        QTest::newRow("bookmarked") << "bookmark" << "Bookmarked" << 1;
        QTest::newRow("unanswered") << "unanswered" << "Attempted" << 0;
        QTest::newRow("incorrect") << "incorrect" << "Incorrect" << 1;
    }
    void filteredReviewStepsThroughMatchingRows()
    {
        QFETCH(QString, filter);
        QFETCH(QString, column);
        QFETCH(int, value);
        TestDb bank;
        // Questions that store nothing keep the flags as set here: positions 2, 4
        // and 5 match the filter, the others do not.
        QList<int> ids;
        // Type D questions with no answers store nothing when they are left, so the flags set
        // below survive Next.
        for (int i = 0; i < 6; ++i)
            ids << bank.addQuestion(QStringLiteral("Matching %1").arg(i + 1), QStringLiteral("D"), 1, {});
        drawExam(bank, ids);
        for (int i = 0; i < ids.size(); ++i) {
            // Indexes 1, 3 and 4 get the filter's value; every other question gets the opposite.
            const bool matches = i == 1 || i == 3 || i == 4;
            bank.exec(QStringLiteral("UPDATE QuestIds SET %1 = ? WHERE QId = ?").arg(column),
                      {matches ? value : 1 - value, ids[i]});
        }
        frmExam *exam = openExam(6);
        // The exam stands on the third question, which does not match. Starting the filter jumps
        // to ids[1] and counts it 1 of 3.
        click(exam, "cmdnext");
        click(exam, "cmdnext");
        click(exam, "cmdReview");
        startFilter(exam, filter);
        QStringList seen{shownQId(exam) + QLatin1Char('/') + counter(exam)};
        for (int i = 0; i < 2; ++i) {
            click(exam, "cmdnext");
            seen << shownQId(exam) + QLatin1Char('/') + counter(exam);
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("%1/1 of 3").arg(ids[1]), QStringLiteral("%1/2 of 3").arg(ids[3]),
                                    QStringLiteral("%1/3 of 3").arg(ids[4])}));
        // Next at the third match shows the last-question message and stays on ids[4].
        MsgBox::clear();
        click(exam, "cmdnext");
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the last question"));
        QCOMPARE(shownQId(exam).toInt(), ids[4]);
        QCOMPARE(counter(exam), QStringLiteral("3 of 3"));

        click(exam, "cmdPrev");
        click(exam, "cmdPrev");
        QCOMPARE(shownQId(exam).toInt(), ids[1]);
        QCOMPARE(counter(exam), QStringLiteral("1 of 3"));
        MsgBox::clear();
        click(exam, "cmdPrev");
        QCOMPARE(MsgBox::last().text, QStringLiteral("You are at the first question"));
        QCOMPARE(shownQId(exam).toInt(), ids[1]);
        QVERIFY(!exam->cmdPrev->isEnabled());

        // The Review button ends the filter: Next moves through every question again.
        click(exam, "cmdReview");
        // The second Review click clears all three flags and enables both buttons. Next from
        // ids[1] then goes to ids[2], numbered 3 of 6 in the full order.
        QVERIFY(exam->cmdPrev->isEnabled() && exam->cmdnext->isEnabled());
        QVERIFY(!logic::session().gblnRevBookmark && !logic::session().gblnRevUnans && !logic::session().gblnRevIncorrect);
        click(exam, "cmdnext");
        QCOMPARE(shownQId(exam).toInt(), ids[2]);
        QCOMPARE(counter(exam), QStringLiteral("3 of 6"));
    }

    void unansweredReviewSkipsWhatWasAnsweredMeanwhile()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(4);
        drawExam(bank, ids);
        frmExam *exam = openExam(4);
        // With nothing attempted, all four questions count for the filter, so the counter reads 1
        // of 4.
        startFilter(exam, QStringLiteral("unanswered"));
        QCOMPARE(counter(exam), QStringLiteral("1 of 4"));
        click(exam, "cmdnext");
        choose(exam, 2);   // the second question gets answered
        click(exam, "cmdnext");
        click(exam, "cmdnext");
        QCOMPARE(shownQId(exam).toInt(), ids[3]);
        click(exam, "cmdPrev");
        QCOMPARE(shownQId(exam).toInt(), ids[2]);
        // Prev skips the question answered meanwhile. The counter still drops by one per click, so
        // ids[0] shows as 2 of 4.
        click(exam, "cmdPrev");
        QCOMPARE(shownQId(exam).toInt(), ids[0]);   // the answered one is skipped
        QCOMPARE(counter(exam), QStringLiteral("2 of 4"));   // the count and position were taken at the start
    }

    void emptyFilterLeavesTheQuestion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        QTest::newRow("bookmarked") << "bookmark" << "Bookmarked questions are not available";
        QTest::newRow("unanswered") << "unanswered" << "Unanswered questions are not available";
        QTest::newRow("incorrect") << "incorrect" << "Incorrect questions are not available";
    }
    void emptyFilterLeavesTheQuestion()
    {
        QFETCH(QString, filter);
        QFETCH(QString, message);
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        // With every question attempted and none bookmarked in these rows, each filter finds no
        // question to show.
        bank.exec(QStringLiteral("UPDATE QuestIds SET Attempted = 1"));
        frmExam *exam = openExam(2);
        MsgBox::clear();
        startFilter(exam, filter);
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, message);
        // An empty filter shows an OK-only message, clears the flags and leaves the exam on its
        // question. Next then moves on as usual.
        QCOMPARE(MsgBox::last().style, int(MsgBox::OkOnly));
        QVERIFY(!logic::session().gblnRevBookmark && !logic::session().gblnRevUnans && !logic::session().gblnRevIncorrect);
        QCOMPARE(counter(exam), QStringLiteral("1 of 2"));
        click(exam, "cmdnext");
        QCOMPARE(counter(exam), QStringLiteral("2 of 2"));
    }

    void bookmarkReviewBookmarksNothingNew()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(3);
        drawExam(bank, ids);
        bank.exec(QStringLiteral("UPDATE QuestIds SET Bookmarked = 1 WHERE QId = ?"), {ids[2]});
        frmExam *exam = openExam(3);
        click(exam, "cmdReview");
        startFilter(exam, QStringLiteral("bookmark"));
        // The filter jumps from the unmarked first question to ids[2] without writing a BookMark
        // row for the question it left.
        QCOMPARE(shownQId(exam).toInt(), ids[2]);
        QCOMPARE(bank.count(QStringLiteral("BookMark")), 0);   // the question it left was not bookmarked
    }

    void reviewButtonStoresTheAnswer()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        choose(exam, 2);
        logic::session().gblnRevUnans = logic::kTrue;
        // With a filter flag set, the Review click stores the current answer, marks it attempted
        // and clears the flag. The question and its choice stay on screen.
        click(exam, "cmdReview");
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(ids[0])), 1);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {ids[0]}),
                 QList<int>{1});
        QVERIFY(!logic::session().gblnRevUnans);
        QCOMPARE(questionText(exam), QStringLiteral("Question 1"));   // the question stays on screen
        QCOMPARE(chosen(exam), QList<int>{2});
    }

    void longQuestionScrolls()
    {
        TestDb bank;
        // Six wrapping answers push the last one below the panel's bottom edge, so the scroll bar
        // must appear.
        const QString longText = QStringLiteral("A long answer that wraps over several lines of the panel. ").repeated(12);
        QList<ChoiceSpec> choices;
        for (int i = 0; i < 6; ++i)
            choices << ChoiceSpec{longText, i == 0};
        const int q = bank.addQuestion(QStringLiteral("Which?"), QStringLiteral("S"), 1, choices);
        const int shortQ = bank.addQuestions(1).first();
        drawExam(bank, {q, shortQ});
        frmExam *exam = openExam(2);
        QScrollBar *bar = choice(exam)->vsbQuestion;
        QVERIFY(bar->isVisible());
        const int bottom = twips::fromPx(choice(exam)->lblAnswers[6]->geometry().bottom() + 1);
        QVERIFY(bottom > twips::fromPx(choice(exam)->height()));
        // The scroll range, in twips, reaches exactly the bottom of the sixth answer.
        QCOMPARE(bar->maximum(), bottom);
        // Rows keep their gaps: each answer hangs 100 twips below the one above it.
        for (int k = 2; k <= 6; ++k)
            QVERIFY(qAbs(choice(exam)->optAnswer[k]->y() - (choice(exam)->lblAnswers[k - 1]->geometry().bottom() + 1) - twips::toPx(100)) <= 1);
        const int questionTop = choice(exam)->lblQuest[1]->y();
        const int answerTop = choice(exam)->lblAnswers[3]->y();
        // Scrolling moves every row up by the value in twips, converted to pixels. Answers may
        // differ by one pixel from rounding.
        bar->setValue(1800);
        QCOMPARE(choice(exam)->lblQuest[1]->y(), questionTop - twips::toPx(1800));
        QVERIFY(qAbs(choice(exam)->lblAnswers[3]->y() - (answerTop - twips::toPx(1800))) <= 1);
        bar->setValue(bar->maximum());
        // At the maximum, the last answer's bottom reaches the top of the frame, within one pixel.
        QVERIFY(choice(exam)->lblAnswers[6]->geometry().bottom() < 2);   // everything above the frame's top edge
        // The short second question needs no scrolling, so the bar is hidden and reset to 0.
        click(exam, "cmdnext");
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(TestExamQuestions)
#include "tst_examquestions.moc"
