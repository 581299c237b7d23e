// The exam window as a whole: the start of a new exam, the clock and its time-out,
// pausing, ending the exam, the close box and the read-only result views.
#include "app/frmabout.h"
#include "app/frmfeedback.h"
#include "app/frmlogin.h"
#include "app/startup.h"
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "platform/msgbox.h"
#include "support/examfixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testing;
using namespace examtest;

namespace {

// Collects the text of each message box in the order shown, so a test can check both which boxes
// appeared and how many.
QStringList texts(const QList<MsgBox::Shown> &shown)
{
    QStringList out;
    for (const MsgBox::Shown &s : shown)
        out << s.text;
    return out;
}

// Calls the timer slot directly instead of waiting for the real QTimer, so each call stands for
// one second of exam time without any real time passing.
void tick(frmExam *exam, int times)
{
    for (int i = 0; i < times; ++i)
        exam->tmrExamTime_Timer();
}

// The login form counts as shown only if it is loaded and visible; a loaded but hidden instance
// does not count.
bool loginShown() { return forms::isLoaded<frmLogin>() && forms::get<frmLogin>()->isVisible(); }
// The grade window is looked up by object name and counts only while it is visible.
bool gradeShown() { return forms::find("frmGrade") && forms::find("frmGrade")->isVisible(); }

// Shown once when the clock runs out; the time-out tests expect it to be the only box, with no
// question about ending.
const QString kTimeOut = QStringLiteral("Sorry! You have exceeded the given time. The exam will end now");
const QString kEndQuestion = QStringLiteral("Do you want to end the exam");

} // namespace

class TestExamWindow : public QObject {
    Q_OBJECT
private slots:
    // Sets up the application once for every test in this class.
    void initTestCase() { initApplication(); }

    // Fills each answer table with rows as a previous exam would leave them, then checks that
    // opening a new exam clears or zeroes them, except the exam bookmarks.
    void newExamStartsFromCleanAnswerTables()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(3);
        drawExam(bank, ids);
        // What a previous exam left behind.
        bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (1, 2)"));
        bank.exec(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (2)"));
        bank.exec(QStringLiteral("INSERT INTO DragNDrop (QId, Question, Answer, AnsSel, AnsRand) VALUES (9, 'q', 'a', 3, 4)"));
        bank.exec(QStringLiteral("INSERT INTO Simulator_commands (\"Index\", QId, CmdTyped) VALUES (1, 9, 1)"));
        bank.exec(QStringLiteral("INSERT INTO dragdroptype (QID, AnsSrNo, AnsRnd, AnsSel) VALUES (9, 1, 2, 3)"));
        bank.exec(QStringLiteral("INSERT INTO DragDropType1 (QID, AnsSrNo, AnsRnd, AnsSel) VALUES (9, 1, 2, 3)"));
        bank.exec(QStringLiteral("INSERT INTO FillNBlankType1 (QId, AnsSrNo, AnsSel) VALUES (9, 1, 'typed')"));
        bank.exec(QStringLiteral("INSERT INTO FillNBlankType2 (QId, AnsSrNo, AnsSel) VALUES (9, 1, 'typed')"));
        bank.exec(QStringLiteral("INSERT INTO HsIconCoord (QId) VALUES (9)"));
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (9, 1, 1)"));
        bank.exec(QStringLiteral("INSERT INTO Testlet_ScAns (Qid, SubQid, AnsId, AnsSel) VALUES (9, 1, 1, 1)"));
        bank.exec(QStringLiteral("INSERT INTO Testlet_ScsubQus (SubQid, Qid, score) VALUES (1, 9, 1)"));
        bank.exec(QStringLiteral("INSERT INTO Simlet_Ans (Qid, SubQid, AnsId, AnsSel) VALUES (9, 1, 1, 1)"));
        bank.exec(QStringLiteral("INSERT INTO Simlet_SubQus (Qid, SubQid, Score) VALUES (9, 1, 1)"));
        // Transcript names: one file that exists, one that does not, and two that
        // would lead out of the transcript folder.
        QDir(bank.folder()).mkpath(QStringLiteral("Simures"));
        // Creates three files: a transcript under Simures, a file one level up that must survive,
        // and the command log that must end up empty.
        for (const QString &name : {QStringLiteral("Simures/run1.txt"), QStringLiteral("keep.txt"), QStringLiteral("SimCmds.txt")}) {
            QFile f(bank.folder() + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("some text");
        }
        // Four transcript names: "run1" has a file under Simures, "gone" has none, and the two
        // with ".." point above the Simures folder. Only the first file should be deleted, and
        // every name is cleared from the table.
        for (const QString &name : {QStringLiteral("run1"), QStringLiteral("gone"), QStringLiteral("../keep"),
                                    QStringLiteral("../../outside")})
            bank.exec(QStringLiteral("INSERT INTO Simulator_Confpath (Qid, Simuresfilename) VALUES (9, ?)"), {name});

        // Opening the exam is the step that resets the tables; everything before this only plants
        // leftovers.
        frmExam *exam = openExam(3);
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        QCOMPARE(bank.count(QStringLiteral("BookMarkExam")), 1);   // exam bookmarks go at the end, not the start
        // Sums of zero show that both the selected and the random columns were reset, not just one
        // of them.
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsSel + AnsRand FROM DragNDrop")), QList<int>{0});
        QCOMPARE(bank.ints(QStringLiteral("SELECT CmdTyped FROM Simulator_commands")), QList<int>{0});
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsSel + AnsRnd FROM dragdroptype")), QList<int>{0});
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsSel + AnsRnd FROM DragDropType1")), QList<int>{0});
        QCOMPARE(bank.count(QStringLiteral("FillNBlankType1"), QStringLiteral("AnsSel IS NOT NULL")), 0);
        QCOMPARE(bank.count(QStringLiteral("FillNBlankType2"), QStringLiteral("AnsSel IS NOT NULL")), 0);
        QCOMPARE(bank.count(QStringLiteral("HsIconCoord")) + bank.count(QStringLiteral("TvwAnsSelected")), 0);
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsSel FROM Testlet_ScAns UNION ALL SELECT score FROM Testlet_ScsubQus "
                                          "UNION ALL SELECT AnsSel FROM Simlet_Ans UNION ALL SELECT Score FROM Simlet_SubQus")),
                 (QList<int>{0, 0, 0, 0}));
        QCOMPARE(bank.count(QStringLiteral("Simulator_Confpath"), QStringLiteral("Simuresfilename IS NOT NULL")), 0);
        // The transcript named "run1" is found under Simures with a .txt suffix and is deleted,
        // while keep.txt, reached only through "../keep", is left in place.
        QVERIFY(!QFile::exists(bank.folder() + QStringLiteral("/Simures/run1.txt")));
        QVERIFY(QFile::exists(bank.folder() + QStringLiteral("/keep.txt")));
        // The command log still exists but has been truncated to zero bytes.
        QCOMPARE(QFileInfo(bank.folder() + QStringLiteral("/SimCmds.txt")).size(), 0);

        QVERIFY(exam->isVisible());
        QCOMPARE(exam->lblexamname->text(), QStringLiteral("Quillmarsh Practice Tests"));
        QCOMPARE(questionText(exam), QStringLiteral("Question 1"));
        QCOMPARE(counter(exam), QStringLiteral("1 of 3"));
        QVERIFY(!exam->cmdPrev->isEnabled() && exam->cmdReview->isEnabled());
        QVERIFY(exam->tmrExamTime->isActive());
        QCOMPARE(exam->tmrExamTime->interval(), 1000);
        // A window opened in its normal state records "0" as the state that the grade window will
        // use.
        QCOMPARE(logic::session().gstrWinState, QStringLiteral("0"));
    }

    // With no command log present beforehand, opening the exam creates the file.
    void startCreatesTheCommandLog()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        openExam(1);
        QVERIFY(QFile::exists(bank.folder() + QStringLiteral("/SimCmds.txt")));
    }

    // Rows give the exam length in minutes and how many ticks to apply. The clock starts one
    // second short of the full time, for example 60 minutes shows 00:59:59.
    void clockCountsDown_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        // Each tick removes one second: 00:59:59 becomes 00:59:58.
        QTest::newRow("60 minutes") << 60 << 1 << "00:59:59" << "00:59:58";
        // 61 minutes is 3660 seconds, so the clock starts at 3659, shown as 01:00:59. After 59
        // ticks it is at 3600, shown as 01:00:00.
        QTest::newRow("61 minutes, to the hour") << 61 << 59 << "01:00:59" << "01:00:00";
        // One more tick, 3599 seconds, crosses the hour to 00:59:59.
        QTest::newRow("61 minutes, across the hour") << 61 << 60 << "01:00:59" << "00:59:59";
        QTest::newRow("61 minutes, one more") << 61 << 61 << "01:00:59" << "00:59:58";
        // 999 minutes gives 59939 seconds: 16 hours (57600) plus 38 minutes (2280) plus 59, so
        // hours beyond 9 still fit the two-digit field.
        QTest::newRow("999 minutes") << 999 << 0 << "16:38:59" << "16:38:59";
        // Reaching 00:00:00 does not yet end the exam; the checks below confirm the form stays
        // loaded and no box appears.
        QTest::newRow("1 minute, to zero") << 1 << 59 << "00:00:59" << "00:00:00";
    }
    void clockCountsDown()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticks);
        QFETCH(QString, start);
        QFETCH(QString, after);
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1, false, minutes);
        QCOMPARE(exam->lblTime->text(), start);
        tick(exam, ticks);
        QCOMPARE(exam->lblTime->text(), after);
        QVERIFY(forms::isLoaded<frmExam>());
        QVERIFY(MsgBox::shown().isEmpty());
    }

    // An exam with zero minutes ends during opening: it shows "TIME UP", hides the exam and
    // returns to the login form.
    void noTimeLeftAtTheStart()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1, false, 0);
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("TIME UP")});
        QCOMPARE(MsgBox::last().title, QStringLiteral("Exam Time"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        QVERIFY(!exam->isVisible());
        QVERIFY(loginShown());
        // QTRY because the form only goes away once the event loop has run; the second comparison
        // shows that this close asks no end-exam question.
        QTRY_VERIFY(!forms::exists<frmExam>());
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("TIME UP")});   // closing asks nothing
    }

    // Runs the control checks once in learn mode and once in exam mode.
    void modeDecidesTheControls_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::newRow("learn") << false;
        QTest::newRow("exam") << true;
    }
    void modeDecidesTheControls()
    {
        QFETCH(bool, examMode);
        TestDb bank;
        drawExam(bank, bank.addQuestions(2));
        frmExam *exam = openExam(2, examMode);
        // The show-answer, bookmark check box, pause and flash card controls belong to learn mode
        // only; exam mode has its own bookmark control instead.
        QCOMPARE(exam->cmdShowAns->isVisible(), !examMode);
        QCOMPARE(exam->chkBookMark->isVisible(), !examMode);
        QCOMPARE(exam->cmdPauseTim->isVisible(), !examMode);
        QCOMPARE(exam->cmdFlash->isVisible(), !examMode);
        QCOMPARE(exam->BookMark->isVisible(), examMode);
        // The exam-mode bookmark control sits in exactly the place of the learn-mode check box.
        QCOMPARE(exam->BookMark->geometry(), exam->chkBookMark->geometry());
        QVERIFY(exam->cmdReset->isVisible() && exam->lblTime->isVisible());
        // The colour legend is hidden in both modes; only the saved result view shows it.
        for (QLabel *legend : {exam->lblgreen, exam->lblcorans, exam->lblred, exam->lblincorans})
            QVERIFY(!legend->isVisible());
        // Captions carry & mnemonics, and the font menu items keep their text and Ctrl+D shortcut.
        QCOMPARE(exam->cmdShowAns->text(), QStringLiteral("S&how Ans"));
        QCOMPARE(exam->cmdReset->text(), QStringLiteral("Rese&t"));
        QCOMPARE(exam->mnuIncFont->text(), QStringLiteral("Increase Font"));
        QCOMPARE(exam->mnuDecFont->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        QCOMPARE(exam->cmdEndExam->text(), QStringLiteral("End E&xam"));
    }

    // With Previous and Review turned off in the admin configuration, both buttons stay disabled
    // even after moving through to the last question.
    void configurationLocksPreviousAndReview()
    {
        TestDb bank;
        // The change is made before the exam is drawn and opened, so the window reads these
        // settings when it opens.
        bank.exec(QStringLiteral("UPDATE AdminConfig SET Previous = 0, Review = 0"));
        drawExam(bank, bank.addQuestions(3));
        frmExam *exam = openExam(3);
        click(exam, "cmdnext");
        click(exam, "cmdnext");
        QVERIFY(!exam->cmdPrev->isEnabled());
        QVERIFY(!exam->cmdReview->isEnabled());
        QCOMPARE(counter(exam), QStringLiteral("3 of 3"));
    }

    // The window keeps its working size when resized, and reports maximised or normal state to the
    // session, but never minimised.
    void resizingKeepsTheWorkingSizeAndHandsOnTheState()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1);
        const QSize working = exam->size();
        // A resize to a smaller size is undone; the comparison expects the exact size from before.
        exam->resize(300, 200);
        QCOMPARE(exam->size(), working);
        exam->showMaximized();
        // QTRY because the window state changes through events that arrive after the call.
        QTRY_COMPARE(logic::session().gstrWinState, QStringLiteral("2"));
        exam->showMinimized();
        QTRY_VERIFY(exam->isMinimized());
        QCOMPARE(logic::session().gstrWinState, QStringLiteral("2"));   // never a minimized state for the grade window
        exam->showNormal();
        QTRY_COMPARE(logic::session().gstrWinState, QStringLiteral("0"));
    }

    // Each click on the pause button toggles both the timer and the button caption.
    void pauseStopsAndRestartsTheClock()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1);
        click(exam, "cmdPauseTim");
        QVERIFY(!exam->tmrExamTime->isActive());
        QCOMPARE(exam->cmdPauseTim->text(), QStringLiteral("&Restart Timer"));
        click(exam, "cmdPauseTim");
        QVERIFY(exam->tmrExamTime->isActive());
        QCOMPARE(exam->cmdPauseTim->text(), QStringLiteral("P&ause Timer"));
    }

    // In exam mode, answering No to the end question keeps everything running and stores nothing;
    // answering Yes stores the answers, judges them and opens the grade window.
    void endExamAsksAndStoresOnYes()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        // Two bookmarks: one for the second question marked Deleted, and one for an id outside
        // this exam, not deleted. After ending, only id 77 remains.
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId, Deleted) VALUES (?, 1)"), {ids[1]});
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId, Deleted) VALUES (77, 0)"));
        frmExam *exam = openExam(2, true);
        // Picks the third answer of the first question, which the Yes step later expects to be
        // stored and judged incorrect.
        choose(exam, 3);
        QTest::mouseClick(exam->BookMark, Qt::LeftButton);

        // The queued answer is used by the next message box, so it must be queued before the
        // click.
        MsgBox::queueAnswer(MsgBox::No);
        click(exam, "cmdEndExam");
        QCOMPARE(MsgBox::last().text, kEndQuestion);
        QCOMPARE(MsgBox::last().title, QStringLiteral("End Exam"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::YesNo));
        QVERIFY(forms::isLoaded<frmExam>() && exam->isVisible());
        QVERIFY(exam->tmrExamTime->isActive());
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        QVERIFY(!loginShown() && !gradeShown());

        // Second attempt: Yes ends the exam, so the form is gone and the grade window is shown.
        MsgBox::queueAnswer(MsgBox::Yes);
        click(exam, "cmdEndExam");
        QVERIFY(!forms::exists<frmExam>());
        QVERIFY(gradeShown());
        // The stored answer is the Index of the third answer, ordered by Index, so the check holds
        // whatever the Index values are.
        const int third = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""),
                                    {ids[0]})[2];
        QCOMPARE(bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ?"), {ids[0]}), QList<int>{third});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {ids[0]}), QList<int>{1});
        QCOMPARE(bank.count(QStringLiteral("BookMarkExam")), 0);
        // The exam bookmark set by the click does not show up in BookMark; the Deleted row is gone
        // and id 77 is kept.
        QCOMPARE(bank.ints(QStringLiteral("SELECT QId FROM BookMark")), QList<int>{77});
        QCOMPARE(texts(MsgBox::shown()), (QStringList{kEndQuestion, kEndQuestion}));
    }

    // Closing the window through the close box asks the same question; No keeps the window, and
    // Yes stores the answer on screen before closing.
    void closeBoxAsksTheSameQuestion()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        choose(exam, 1);
        MsgBox::queueAnswer(MsgBox::No);
        // With No queued, close() is refused and the form stays loaded and visible.
        exam->close();
        QVERIFY(forms::isLoaded<frmExam>() && exam->isVisible());
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        MsgBox::queueAnswer(MsgBox::Yes);
        exam->close();
        QVERIFY(!forms::exists<frmExam>());
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 1);
        // The answer on screen was stored and judged right.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {ids[0]}), QList<int>{0});
        QCOMPARE(texts(MsgBox::shown()), (QStringList{kEndQuestion, kEndQuestion}));
        QVERIFY(gradeShown());
    }

    // Ends the exam by time-out while a modal child window is open, or while nothing is open, and
    // checks that the exam ends only once.
    void timeOutClosesWhatIsOpenAndEndsOnce_data()
    {
        QTest::addColumn<QString>("child");
        QTest::newRow("exhibit") << "frmExhibit";
        QTest::newRow("flash card") << "frmFlashCard";
        QTest::newRow("feedback") << "frmfeedback";
        // Empty means that no child window is opened, so the time-out comes straight from the exam
        // window.
        QTest::newRow("nothing open") << "";
    }
    void timeOutClosesWhatIsOpenAndEndsOnce()
    {
        QFETCH(QString, child);
        TestDb bank;
        // Two multiple-answer questions; the test comment further down says the first two answers
        // are the key.
        const QList<int> ids = bank.addQuestions(2, 1, QStringLiteral("M"));
        // Each question gets an exhibit path, which the exhibit row needs in order to open
        // frmExhibit.
        bank.exec(QStringLiteral("UPDATE Questions SET ExhibitPath = 'ex1.png'"));
        drawExam(bank, ids);
        frmExam *exam = openExam(2, false, 1);
        choose(exam, 1);
        choose(exam, 2);
        // Marks the first question in learn mode; after the time-out it must be the only row in
        // BookMark.
        QTest::mouseClick(exam->chkBookMark, Qt::LeftButton);
        // One minute starts at 00:00:59, so 58 ticks leave one second.
        tick(exam, 58);
        QCOMPARE(exam->lblTime->text(), QStringLiteral("00:00:01"));

        QString seenInChild;
        bool childWasModal = false;
        if (child.isEmpty()) {
            tick(exam, 1);
            QCOMPARE(exam->lblTime->text(), QStringLiteral("00:00:00"));
            exam->tmrExamTime_Timer();
        } else {
            // The callback runs while the child is modal, so both timer calls happen with the
            // child open. The first reaches zero and the second times out.
            whenModal([&](QWidget *w) {
                childWasModal = w->objectName() == child;
                // The exhibit and flash card windows show their own clock, and it should read
                // 00:00:00 after this tick.
                exam->tmrExamTime_Timer();   // 00:00:00, copied into the open window
                if (auto *exhibit = qobject_cast<frmExhibit *>(w))
                    seenInChild = exhibit->lblTime->text();
                else if (auto *flash = qobject_cast<frmFlashCard *>(w))
                    seenInChild = flash->lblTime->text();
                exam->tmrExamTime_Timer();   // time out
            });
            if (child == QLatin1String("frmExhibit"))
                click(exam, "cmdExhibit");
            else if (child == QLatin1String("frmFlashCard"))
                click(exam, "cmdFlash");
            else
                QTest::mouseClick(exam->lblsendfeedback, Qt::LeftButton);
            QVERIFY(childWasModal);
            // The feedback window has no time label, so its clock is not compared.
            if (child != QLatin1String("frmfeedback"))
                QCOMPARE(seenInChild, QStringLiteral("00:00:00"));
        }

        QCOMPARE(texts(MsgBox::shown()), QStringList{kTimeOut});   // no question whether to end
        QCOMPARE(MsgBox::last().title, QStringLiteral("Exam Time..."));
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        QVERIFY(!forms::exists<frmExam>());
        QVERIFY(!forms::isLoaded<frmExhibit>() && !forms::isLoaded<frmFlashCard>() && !forms::isLoaded<frmfeedback>());
        QVERIFY(gradeShown());
        // The answer and bookmark on screen were stored, and judged: both key answers ticked.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(ids[0])), 2);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {ids[0]}), QList<int>{0});
        // The learn-mode bookmark of the first question is stored even though the exam ended by
        // time-out.
        QCOMPARE(bank.ints(QStringLiteral("SELECT QId FROM BookMark")), QList<int>{ids[0]});
    }

    // The About box is not modal, yet the time-out still closes it together with the exam.
    void timeOutClosesTheAboutBoxOverTheExam()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1, false, 1);
        trigger(exam, "mnuAbout");
        QVERIFY(forms::isLoaded<frmAbout>() && forms::get<frmAbout>()->isVisible());
        // Because the box is not modal, plain ticks can run. 59 of them bring the clock to zero
        // and the 60th ends the exam.
        QVERIFY(!forms::get<frmAbout>()->isModal());
        tick(exam, 60);
        QCOMPARE(texts(MsgBox::shown()), QStringList{kTimeOut});
        QVERIFY(!forms::exists<frmExam>());
        QVERIFY(!forms::isLoaded<frmAbout>());
    }

    // Showing a saved result opens a read-only view: no clock, no answering, colours for right and
    // wrong answers, and an explanation under the answers.
    void savedResultViewIsReadOnly()
    {
        TestDb bank;
        const int m = bank.addQuestion(QStringLiteral("Two of four"), QStringLiteral("M"), 1,
                                       {{QStringLiteral("A"), true}, {QStringLiteral("B"), false}, {QStringLiteral("C"), true}, {QStringLiteral("D"), false}}, QStringLiteral("Because & so"));
        const int s = bank.addQuestion(QStringLiteral("One of three"), QStringLiteral("S"), 2,
                                       {{QStringLiteral("X"), false}, {QStringLiteral("Y"), true}, {QStringLiteral("Z"), false}});
        drawExam(bank, {m, s});
        const QList<int> mAnswers = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {m});
        const QList<int> sAnswers = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {s});
        // Saved: the second correct answer and a wrong one of M, the wrong X of S.
        bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?), (?, ?), (?, ?)"),
                  {m, mAnswers[2], m, mAnswers[1], s, sAnswers[0]});
        // The wrong question count is set on purpose; opening the view replaces it with the number
        // of questions in the drawn exam.
        logic::session().gblnSavedRes = logic::kTrue;
        // 90 must become 2, the count of drawn questions, as checked just after opening.
        logic::session().gintNoOfQues = 90;
        frmExam *exam = forms::get<frmExam>();
        exam->showForm();

        // gintNoOfQues is a qint16, hence the cast in the comparison.
        QCOMPARE(logic::session().gintNoOfQues, qint16(2));
        QCOMPARE(counter(exam), QStringLiteral("1 of 2"));
        QVERIFY(!exam->tmrExamTime->isActive() && !exam->lblTime->isVisible());
        QVERIFY(!exam->cmdReview->isEnabled() && !exam->cmdShowAns->isEnabled());
        for (QWidget *w : {static_cast<QWidget *>(exam->cmdPauseTim), static_cast<QWidget *>(exam->cmdFlash),
                           static_cast<QWidget *>(exam->chkBookMark), static_cast<QWidget *>(exam->BookMark),
                           static_cast<QWidget *>(exam->cmdReset)})
            QVERIFY(!w->isVisible());
        for (QLabel *legend : {exam->lblgreen, exam->lblcorans, exam->lblred, exam->lblincorans})
            QVERIFY(legend->isVisible());
        QCOMPARE(exam->cmdEndExam->text(), QStringLiteral("&Close"));
        QVERIFY(!choice(exam)->lblQuest[1]->isEnabled());
        // Answer 1 is ticked because it is correct, and answers 2 and 3 because they were saved;
        // answer 4 is neither.
        QCOMPARE(chosen(exam), (QList<int>{1, 2, 3}));
        QCOMPARE(answerColour(exam, 1), 0xC0FFC0u);   // correct, not chosen: marked green and ticked
        QCOMPARE(answerColour(exam, 2), 0xC0C0FFu);   // chosen, wrong
        QCOMPARE(answerColour(exam, 3), 0xC0FFC0u);   // chosen, correct
        QCOMPARE(answerColour(exam, 4), colors::WindowBackground);
        QVERIFY(!choice(exam)->chkAnswer[1]->isEnabled() && !choice(exam)->lblAnswers[1]->isEnabled());
        QLabel *explanation = choice(exam)->lblexplninrev[0];
        QVERIFY(explanation->isVisible());
        QCOMPARE(explanation->text(), QStringLiteral("Explanation\nBecause & so"));
        // The explanation sits 200 twips below the bottom of the fourth answer label. The check
        // allows one pixel for rounding when converting twips to pixels.
        QVERIFY(qAbs(explanation->y() - (choice(exam)->lblAnswers[4]->geometry().bottom() + 1) - twips::toPx(200)) <= 1);

        // Clicking an answer in the view changes nothing; the count of stored answers below is
        // still 3.
        QTest::mouseClick(choice(exam)->lblAnswers[4], Qt::LeftButton);
        click(exam, "cmdnext");
        QCOMPARE(questionText(exam), QStringLiteral("One of three"));
        QCOMPARE(chosen(exam), QList<int>{2});   // the key's option is selected, the wrong choice stays red
        QCOMPARE(answerColour(exam, 1), 0xC0C0FFu);
        QCOMPARE(answerColour(exam, 2), 0xC0FFC0u);
        QCOMPARE(explanation->text(), QString());
        // The view never writes answers, not even for the question just left.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 3);   // nothing stored in the view

        // The shown boxes are cleared first, so the empty check below proves that closing the view
        // asks nothing.
        MsgBox::clear();
        click(exam, "cmdEndExam");
        QVERIFY(MsgBox::shown().isEmpty());
        QVERIFY(!forms::exists<frmExam>());
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 3);
    }

    // Grade review walks only the questions marked Incorrect, here the second and fourth, and
    // changes no stored data.
    void gradeReviewShowsTheIncorrectQuestions()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(4);
        drawExam(bank, ids);
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = 1 WHERE QId IN (?, ?)"), {ids[1], ids[3]});
        logic::session().gblnRevGradeIncorrect = logic::kTrue;
        frmExam *exam = forms::load<frmExam>();
        // Before the review starts, the form holds "UA" as its question type.
        QCOMPARE(exam->strQuestType, QStringLiteral("UA"));   // nothing shown until the review starts
        // Must run before showForm, so the form opens on the first incorrect question.
        exam->rev_incorrectques();
        exam->showForm();
        QCOMPARE(shownQId(exam).toInt(), ids[1]);
        QCOMPARE(counter(exam), QStringLiteral("1 of 2"));
        QCOMPARE(answerColour(exam, 1), 0xC0FFC0u);
        click(exam, "cmdnext");
        QCOMPARE(shownQId(exam).toInt(), ids[3]);
        QCOMPARE(counter(exam), QStringLiteral("2 of 2"));
        QCOMPARE(bank.count(QStringLiteral("AnsSelected")), 0);
        // Incorrect flags, ordered by Index, are unchanged after the review: 0, 1, 0, 1.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds ORDER BY \"Index\"")), (QList<int>{0, 1, 0, 1}));
        exam->close();
        QVERIFY(!forms::exists<frmExam>());
        // Closing the review clears the review flag, and no end-exam question is asked.
        QVERIFY(!logic::session().gblnRevGradeIncorrect);
        QVERIFY(MsgBox::shown().isEmpty());
    }
};

// Creates the application and runs every private slot above in order.
QTEST_MAIN(TestExamWindow)
#include "tst_examwindow.moc"
