// The mode window: the exams it offers for a bank, what each load rewrites, and its paths.
#include "app/frmadminconfig.h"
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "exam/frmexam.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/units.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace testing;

namespace {
// Logs in as "Default User" and returns the mode window it opens.
frmMode *logIn()
{
    // Logs in with the default name. It returns nullptr if the click did not load the mode window.
    frmLogin *login = forms::get<frmLogin>();
    login->showForm();
    click(login, "cmdEnter");
    return forms::isLoaded<frmMode>() ? forms::get<frmMode>() : nullptr;
}

// Skips index 0, the hidden template of the option array, and lists the captions of the built
// options.
QStringList examCaptions(frmMode *mode)
{
    QStringList captions;
    for (int i : mode->optExamNum.indexes())
        if (i > 0)
            captions << mode->optExamNum[i]->text();
    return captions;
}

// Reads actions named array(1), array(2) and so on until one is missing. Slot 0, the template, is
// left out.
QStringList menuCaptions(frmMode *mode, const char *array)
{
    QStringList captions;
    for (int i = 1;; ++i) {
        auto *item = mode->findChild<QAction *>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
        if (!item)
            return captions;
        captions << item->text();
    }
}

// Starts exam `option` (1-based) of the mode window by its option button and Next.
void startExam(frmMode *mode, int option)
{
    clickIndicator(mode->optExam);
    clickIndicator(mode->optExamNum[option]);
    click(mode, "cmdNext");
}
} // namespace

class TestMode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // A practice exam is offered for each 90 questions, never fewer than one, and then the Final
    // Exam. 89 and 90 questions give one, 180 give two, 450 give five, and an empty bank still
    // gets Exam1.
    void offersPracticeExamsForTheBank_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<QStringList>("captions");
        const QString final = QStringLiteral("Final Exam");
        QTest::newRow("empty bank") << 0 << QStringList{QStringLiteral("Exam1"), final};
        QTest::newRow("89 questions") << 89 << QStringList{QStringLiteral("Exam1"), final};
        QTest::newRow("90 questions") << 90 << QStringList{QStringLiteral("Exam1"), final};
        QTest::newRow("180 questions") << 180 << QStringList{QStringLiteral("Exam1"), QStringLiteral("Exam2"), final};
        QTest::newRow("450 questions") << 450 << QStringList{QStringLiteral("Exam1"), QStringLiteral("Exam2"), QStringLiteral("Exam3"), QStringLiteral("Exam4"), QStringLiteral("Exam5"), final};
    }
    void offersPracticeExamsForTheBank()
    {
        QFETCH(int, bankSize);
        QFETCH(QStringList, captions);
        TestDb bank;
        bank.addQuestions(bankSize);
        frmMode *mode = logIn();
        QVERIFY(mode && mode->isVisible());
        QCOMPARE(mode->windowTitle(), QStringLiteral("Mode"));
        QCOMPARE(examCaptions(mode), captions);
        QCOMPARE(menuCaptions(mode, "mnuExamLin"), captions);
        QCOMPARE(menuCaptions(mode, "mnuExamAdap"), captions);
        QVERIFY(!child<QAction>(mode, "mnuExamLin(0)")->isVisible());
        QVERIFY(!mode->optExamNum[0]->isVisible());

        // Practice exam i at 300 x i twips, the Final Exam 380 below the last one and 100 wider.
        const int last = int(captions.size());
        // With 180 questions, last is 3: Exam1 is at 300 twips, Exam2 at 600, and the Final Exam
        // at 300*2+380 = 980.
        for (int i = 1; i < last; ++i) {
            QRadioButton *o = mode->optExamNum[i];
            QCOMPARE(o->y(), twips::toPx(300 * i));
            QCOMPARE(o->width(), twips::toPx(1335));
        }
        // The Final Exam sits at index last, because index 0 of the option array is the template.
        QRadioButton *final = mode->optExamNum[last];
        QCOMPARE(final->y(), twips::toPx(300 * (last - 1) + 380));
        QCOMPARE(final->width(), twips::toPx(1435));
        // Built disabled in a disabled frame, practice exam 1 selected; no mode selected.
        QVERIFY(mode->optExamNum[1]->isChecked());
        // Every built option is visible but disabled until the exam mode is chosen.
        for (int i = 1; i <= last; ++i)
            QVERIFY(!mode->optExamNum[i]->isEnabled() && mode->optExamNum[i]->isVisible());
        QVERIFY(!mode->frmExams->isEnabled());
        for (QRadioButton *o : {mode->optLearn, mode->optExam, mode->optResults, mode->optConfig})
            QVERIFY(!o->isChecked());
    }

    // Any stored counts are overwritten when the mode window loads: 60/7 and 12/9 both become 90
    // questions and 275/90 = 3 exams.
    void everyLoadRewritesTheExamCounts()
    {
        TestDb bank;
        bank.addQuestions(275);
        bank.exec(QStringLiteral("UPDATE AdminConfig SET NofQues = 60, Exams = 7"));
        bank.exec(QStringLiteral("UPDATE AdminDef SET NofQuesDef = 12, ExamsDef = 9"));
        // Stale session results are set here so the test can see the load clear them.
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gblnSavedRes = logic::kTrue;
        logic::session().gintScoreBase = 90;
        logic::session().gintRawScore = 40;
        frmMode *mode = logIn();
        QVERIFY(mode);
        QCOMPARE(bank.ints(QStringLiteral("SELECT NofQues FROM AdminConfig")), (QList<int>{90}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Exams FROM AdminConfig")), (QList<int>{3}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT NofQuesDef FROM AdminDef")), (QList<int>{90}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT ExamsDef FROM AdminDef")), (QList<int>{3}));
        QCOMPARE(logic::session().gblnExamMode, logic::kFalse);
        QCOMPARE(logic::session().gblnSavedRes, logic::kFalse);
        QCOMPARE(logic::session().gintScoreBase, qint16(0));
        QCOMPARE(logic::session().gintRawScore, qint16(0));
        QCOMPARE(mode->fraMode->title(), QStringLiteral("Quillmarsh Practice Tests"));
        QVERIFY(!mode->prgMode->isVisible());
        // The progress bar is built hidden with a maximum of 11, the last step the exam draw
        // reports.
        QCOMPARE(mode->prgMode->maximum(), 11);
        const QString guide = child<QTextEdit>(mode, "txtGuide")->toPlainText();
        QVERIFY(guide.startsWith(QStringLiteral("\n  1. Learn Mode allows you to create your own exam on  editing")));
        QVERIFY(guide.endsWith(QStringLiteral("\n\n  4. Exam Configuration allows changing exam parameters like No. of "
                                              "exams,No. of questions per exam,Pass Percentage,Max time etc ")));
    }

    // Whether the mode window is first shown by the login or loaded hidden and shown later, it
    // ends up 210 twips from the left at the top.
    void opensWhereItsLoadPutsIt_data()
    {
        QTest::addColumn<bool>("loadedHiddenFirst");
        QTest::newRow("shown by the login") << false;
        QTest::newRow("loaded hidden by the draw, shown later") << true;
    }
    void opensWhereItsLoadPutsIt()
    {
        QFETCH(bool, loadedHiddenFirst);
        TestDb bank;
        bank.addQuestions(5);
        if (loadedHiddenFirst)
            forms::get<frmMode>()->load();
        frmMode *mode = logIn();
        QVERIFY(mode && mode->isVisible());
        // Lets pending events settle before the position is read.
        QApplication::processEvents();
        QCOMPARE(mode->pos(), QPoint(twips::toPx(210), 0));
    }

    void configurationSwitchesModesOff_data()
    {
        QTest::addColumn<int>("learn");
        QTest::addColumn<int>("exam");
        QTest::newRow("learn mode off") << 0 << 1;
        QTest::newRow("exam mode off") << 1 << 0;
    }
    // LearnMode and ExamMode each switch off their option and menu items. With ExamMode off no
    // exam options or menu entries are built, while 200 questions otherwise give Exam1, Exam2 and
    // the Final Exam.
    void configurationSwitchesModesOff()
    {
        QFETCH(int, learn);
        QFETCH(int, exam);
        TestDb bank;
        bank.addQuestions(200);
        bank.exec(QStringLiteral("UPDATE AdminConfig SET LearnMode = ?, ExamMode = ?"), {learn, exam});
        frmMode *mode = logIn();
        QCOMPARE(mode->optLearn->isEnabled(), learn != 0);
        QCOMPARE(mode->mnuLM->isEnabled(), learn != 0);
        QCOMPARE(mode->optExam->isEnabled(), exam != 0);
        QCOMPARE(mode->mnuCMLin->isEnabled(), exam != 0);
        QCOMPARE(mode->mnuCMAdap->isEnabled(), exam != 0);
        QCOMPARE(examCaptions(mode).size(), exam ? 3 : 0);
        QCOMPARE(menuCaptions(mode, "mnuExamLin").size(), exam ? 3 : 0);
        QVERIFY(mode->optResults->isEnabled() && mode->optConfig->isEnabled());
    }

    void examTypeDecidesTheExamMenus_data()
    {
        QTest::addColumn<QString>("etype");
        QTest::addColumn<bool>("linear");
        QTest::addColumn<bool>("adaptive");
        QTest::newRow("L") << "L" << true << false;
        QTest::newRow("A") << "A" << false << true;
        QTest::newRow("B") << "B" << true << true;
        QTest::newRow("other: no change") << "x" << true << true;
    }
    void examTypeDecidesTheExamMenus()
    {
        QFETCH(QString, etype);
        QFETCH(bool, linear);
        QFETCH(bool, adaptive);
        TestDb bank;
        bank.addQuestions(200);
        bank.exec(QStringLiteral("UPDATE AdminConfig SET Etype = ?"), {etype});
        frmMode *mode = logIn();
        // Both exam menus stay enabled until the exam mode is chosen; only then does Etype narrow
        // them.
        QVERIFY(mode->mnuCMLin->isEnabled() && mode->mnuCMAdap->isEnabled());
        clickIndicator(mode->optExam);
        QVERIFY(mode->optExam->isChecked());
        // L leaves only the linear menu, A only the adaptive one, B both, and any other value
        // changes nothing.
        QCOMPARE(mode->mnuCMLin->isEnabled(), linear);
        QCOMPARE(mode->mnuCMAdap->isEnabled(), adaptive);
        QVERIFY(mode->frmExams->isEnabled());
        QVERIFY(mode->optExamNum[1]->isEnabled() && mode->optExamNum[3]->isEnabled());
        QVERIFY(mode->optExamNum[1]->isChecked());
        // Learn Mode takes the exam options away again.
        clickIndicator(mode->optLearn);
        QVERIFY(!mode->frmExams->isEnabled());
        QVERIFY(!mode->optExamNum[1]->isEnabled());
    }

    // Practice exam 2 of 250 questions draws bank positions 91 to 180 in a shuffled order, since a
    // fixed seed is not enough to put them in sequence.
    void practiceExamTwoDrawsItsPositions()
    {
        TestDb bank;
        bank.addQuestions(250);
        frmMode *mode = logIn();
        QList<int> progress;
        // Records every value the progress bar takes while the exam is drawn.
        connect(mode->prgMode, &QProgressBar::valueChanged, this, [&progress](int v) { progress << v; });
        rnd::seed(2024);
        startExam(mode, 2);

        const QList<int> qids = drawnQids(bank);
        QCOMPARE(sorted(qids), bankPositions(bank, 91, 180));
        // Sorted to compare the set; unsorted to show the order was shuffled.
        QVERIFY(qids != sorted(qids));
        QVERIFY(indexesRunFromOne(bank));
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, qids));
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("DiffLvl = 'B'")), 90);
        // Steps 6 to 8 are never reported.
        QCOMPARE(progress, (QList<int>{1, 2, 3, 4, 5, 9, 10, 11}));

        QCOMPARE(logic::session().gblnExamMode, logic::kTrue);
        QCOMPARE(logic::session().gintExamTime, qint16(120));
        QCOMPARE(logic::session().gintNoOfQues, qint16(90));
        QCOMPARE(logic::session().gintScoreBase, qint16(90));
        QCOMPARE(logic::session().gstrExamTitle, QStringLiteral("Quillmarsh Practice Tests"));
        QCOMPARE(logic::session().gvarStartDate.toDate(), QDate::currentDate());
        QVERIFY(logic::session().gvarStartTime.isValid());
        QVERIFY(forms::isLoaded<frmExam>());
        frmExam *exam = forms::get<frmExam>();
        QVERIFY(exam->isVisible());
        // The practice exam title starts with a blank, unlike "Final Exam".
        QCOMPARE(exam->windowTitle(), QStringLiteral(" Exam2"));
        QVERIFY(!forms::isLoaded<frmMode>());

        // The same seed draws the same exam.
        MsgBox::queueAnswer(MsgBox::Yes);   // end the first exam
        forms::unload<frmExam>();
        // Logging in again rebuilds the unloaded mode window, and the same seed must give the same
        // sequence of QIds.
        mode = logIn();
        rnd::seed(2024);
        startExam(mode, 2);
        QCOMPARE(drawnQids(bank), qids);
    }

    void finalExamDrawsFromTheWholeBank()
    {
        TestDb bank;
        bank.addQuestions(200);
        bank.exec(QStringLiteral("UPDATE Questions SET DiffLevel = 'I' WHERE QId % 2 = 0"));
        frmMode *mode = logIn();
        // The exam menus start the exam of their item.
        trigger(mode, "mnuExamLin(3)");
        const QList<int> qids = drawnQids(bank);
        QCOMPARE(qids.size(), 90);
        QCOMPARE(QSet<int>(qids.begin(), qids.end()).size(), 90);
        // 200 questions give practice exams covering positions 1 to 180. A QId above 180 shows the
        // Final Exam reaches past them.
        QVERIFY(*std::max_element(qids.begin(), qids.end()) > 180);
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, qids));
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("DiffLvl = 'I'")),
                 int(std::count_if(qids.begin(), qids.end(), [](int q) { return q % 2 == 0; })));
        QCOMPARE(logic::session().gblnToLastQues, logic::kFalse);
        QCOMPARE(forms::get<frmExam>()->windowTitle(), QStringLiteral("Final Exam"));
        QCOMPARE(logic::session().gintNoOfQues, qint16(90));
    }

    // Below 90 questions, Exam1 runs as the Final Exam over all 30 questions, scored out of 30,
    // with no message.
    void smallBankStartsTheFinalExamWithWhatThereIs()
    {
        TestDb bank;
        bank.addQuestions(30);
        frmMode *mode = logIn();
        startExam(mode, 1);   // Exam1 of a bank below 90 questions
        QCOMPARE(sorted(drawnQids(bank)), bankPositions(bank, 1, 30));
        QCOMPARE(logic::session().gintNoOfQues, qint16(30));
        QCOMPARE(logic::session().gintScoreBase, qint16(30));
        QCOMPARE(logic::session().gblnToLastQues, logic::kFalse);
        QCOMPARE(forms::get<frmExam>()->windowTitle(), QStringLiteral("Final Exam"));
        QVERIFY(MsgBox::shown().isEmpty());
    }

    // In an empty bank, option 2 is the Final Exam. It stops with a message, loads no exam window,
    // keeps the mode window and leaves the exam mode off.
    void emptyBankStartsNoExam()
    {
        TestDb bank;
        frmMode *mode = logIn();
        startExam(mode, 2);   // the Final Exam
        QCOMPARE(MsgBox::last().text, QStringLiteral("Questions are not available"));
        QVERIFY(!forms::exists<frmExam>() || !forms::isLoaded<frmExam>());
        QVERIFY(forms::isLoaded<frmMode>() && mode->isVisible());
        QCOMPARE(logic::session().gblnExamMode, logic::kFalse);
    }

    // The count is changed after the load, so the exam reads the stored 60: exam 2 then covers
    // positions 61 to 120.
    void storedExamLengthIsUsedUntilTheNextLoad()
    {
        TestDb bank;
        bank.addQuestions(200);
        frmMode *mode = logIn();
        bank.exec(QStringLiteral("UPDATE AdminConfig SET NofQues = 60"));
        rnd::seed(5);
        // The Learn Mode item runs Next on what is selected: practice exam 2.
        clickIndicator(mode->optExam);
        clickIndicator(mode->optExamNum[2]);
        trigger(mode, "mnuLM");
        QCOMPARE(sorted(drawnQids(bank)), bankPositions(bank, 61, 120));
        QCOMPARE(logic::session().gintNoOfQues, qint16(60));
        QCOMPARE(forms::get<frmExam>()->windowTitle(), QStringLiteral(" Exam2"));
    }

    // Learn mode opens the settings window and unloads the mode window. The session holds the
    // title, 90 questions, exam mode off and today's start date.
    void learnModeOpensTheSettings()
    {
        TestDb bank;
        bank.addQuestions(100);
        frmMode *mode = logIn();
        clickIndicator(mode->optLearn);
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<FrmSettings>());
        QVERIFY(forms::get<FrmSettings>()->isVisible());
        QVERIFY(!forms::isLoaded<frmMode>());
        QCOMPARE(logic::session().gstrExamTitle, QStringLiteral("Quillmarsh Practice Tests"));
        QCOMPARE(logic::session().gintNoOfQues, qint16(90));
        QCOMPARE(logic::session().gblnExamMode, logic::kFalse);
        QCOMPARE(logic::session().gvarStartDate.toDate(), QDate::currentDate());
    }

    // Next with no mode chosen gives a single information message and sets no start date.
    void nextWithoutAModeAsksForOne()
    {
        TestDb bank;
        bank.addQuestions(100);
        frmMode *mode = logIn();
        click(mode, "cmdNext");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, QStringLiteral("Please Select a Option"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Select Option"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        QVERIFY(!logic::session().gvarStartDate.isValid());
        QVERIFY(mode->isVisible());
        QCOMPARE(logic::session().gintNoOfQues, qint16(90));   // taken before the mode is looked at
    }

    // The configuration window opens beside the mode window, which stays visible and usable.
    void configurationAndSavedResultsKeepTheWindow()
    {
        TestDb bank;
        bank.addQuestions(100);
        frmMode *mode = logIn();
        clickIndicator(mode->optConfig);
        QVERIFY(mode->optConfig->isChecked());
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<frmAdminConfig>());
        QVERIFY(forms::get<frmAdminConfig>()->isVisible());
        QVERIFY(mode->isVisible() && mode->isEnabled());
        // The saved results keep the window too, with its options out of use.
        clickIndicator(mode->optResults);
        click(mode, "cmdNext");
        // Saved results leave the window visible but disable its mode frame.
        QVERIFY(mode->isVisible() && !mode->fraMode->isEnabled());
    }

    void backAndCloseReturnToTheLogin_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Back") << false;
        QTest::newRow("close box") << true;
    }
    // Back and the close box both unload the mode window and show the login window again, without
    // ending the program.
    void backAndCloseReturnToTheLogin()
    {
        QFETCH(bool, byClose);
        TestDb bank;
        bank.addQuestions(10);
        frmMode *mode = logIn();
        if (byClose)
            mode->close();
        else
            click(mode, "cmdBack");
        QVERIFY(!forms::isLoaded<frmMode>());
        QVERIFY(forms::isLoaded<frmLogin>());
        QVERIFY(forms::get<frmLogin>()->isVisible());
        QVERIFY(testing::exits().isEmpty());
    }
};

QTEST_MAIN(TestMode)
#include "tst_mode.moc"
