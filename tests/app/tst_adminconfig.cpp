// The exam configuration window: its checks, Show Default, and what OK and Cancel do to the mode window.
#include "app/frmadminconfig.h"
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace testing;

namespace {
// Every test starts from the shown mode window, because the configuration window is reached only
// through it.
frmMode *openMode()
{
    frmMode *mode = forms::get<frmMode>();
    mode->showForm();
    return mode;
}

// Opens the configuration window from the mode window, as a user does.
frmAdminConfig *openConfig(frmMode *mode)
{
    // Returns null when Next did not load the configuration window, so callers can check for it.
    clickIndicator(mode->optConfig);
    click(mode, "cmdNext");
    return forms::isLoaded<frmAdminConfig>() ? forms::get<frmAdminConfig>() : nullptr;
}

QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, name)->text(); }
QCheckBox *check(QWidget *w, const char *name) { return child<QCheckBox>(w, name); }

// Index 0 is skipped and only the later options are counted. With five exams the captions are
// Exam1..Exam5 plus Final Exam, six in all.
QStringList examCaptions(frmMode *mode)
{
    QStringList captions;
    for (int i : mode->optExamNum.indexes())
        if (i > 0)
            captions << mode->optExamNum[i]->text();
    return captions;
}

// Joins the columns of each AdminConfig row with '|' in a fixed order: ExamName, Etype, NofQues,
// PassPercentage, MaxScore, MaxTime, LearnMode, ExamMode, SimulatorMode, Previous, Review, Exams.
// Rows are joined with ';', so one string shows the whole stored configuration.
QString configRow(const TestDb &bank)
{
    return bank.texts(QStringLiteral("SELECT ExamName || '|' || Etype || '|' || NofQues || '|' || PassPercentage || '|' || "
                                     "MaxScore || '|' || MaxTime || '|' || LearnMode || '|' || ExamMode || '|' || "
                                     "SimulatorMode || '|' || Previous || '|' || Review || '|' || Exams FROM AdminConfig"))
        .join(QLatin1Char(';'));
}
} // namespace

class TestAdminConfig : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // The update runs after the mode window is open but before the configuration window is, so the
    // fields show these stored values. The three score boxes are checked together, and 4, 5 and 6
    // read as "456".
    void showsTheStoredConfiguration()
    {
        TestDb bank;
        bank.addQuestions(450);
        frmMode *mode = openMode();
        bank.exec(QStringLiteral("UPDATE AdminConfig SET PassPercentage = 65, MaxScore = 900, MaxTime = 75, "
                                 "Previous = 0, BeginScore = 4, IntScore = 5, ExpScore = 6"));
        frmAdminConfig *config = openConfig(mode);
        QVERIFY(config && config->isVisible());
        QCOMPARE(config->windowTitle(), QStringLiteral("Exam Configuration"));
        QCOMPARE(text(config, "txtExamName"), QStringLiteral("Quillmarsh"));
        QCOMPARE(text(config, "txtNumOfExams"), QStringLiteral("5"));
        QCOMPARE(text(config, "txtNoOfQues"), QStringLiteral("90"));
        QCOMPARE(text(config, "txtPassPer"), QStringLiteral("65"));
        QCOMPARE(text(config, "txtMaxScore"), QStringLiteral("900"));
        QCOMPARE(text(config, "txtMaxTime"), QStringLiteral("75"));
        QCOMPARE(text(config, "txtBS") + text(config, "txtIS") + text(config, "txtES"), QStringLiteral("456"));
        QVERIFY(check(config, "chkLearnMode")->isChecked());
        QVERIFY(check(config, "chkExamMode")->isChecked());
        QVERIFY(!check(config, "chkPrevious")->isChecked());
        QVERIFY(check(config, "chkReview")->isChecked());
        QVERIFY(!check(config, "chkSimulatorMode")->isVisible());
        for (const char *name : {"txtExamName", "txtNumOfExams", "txtNoOfQues", "txtPassPer", "txtMaxScore", "txtMaxTime"})
            QVERIFY(child<QLineEdit>(config, name)->isReadOnly());
        QVERIFY(mode->isVisible() && mode->isEnabled());
    }

    // Each row stores one bad value and gives the message, the title and the box expected to get
    // focus. "6" is one more than the five exams this bank gives, and 40000 is above 32767.
    void okChecksEachValue_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString ex = QStringLiteral("Exams");
        const QString eq = QStringLiteral("Exam Questions");
        const QString ps = QStringLiteral("Pass Score");
        const QString pp = QStringLiteral("Pass Percentage");
        const QString ms = QStringLiteral("Maximim Score");
        const QString et = QStringLiteral("Exam Time");
        QTest::newRow("no exam name") << "ExamName" << "" << "Please enter a exam name" << "Exam Name" << "txtExamName";
        QTest::newRow("exams empty") << "Exams" << "" << "Please Enter the Number of Exams" << ex << "txtNumOfExams";
        QTest::newRow("exams 2a") << "Exams" << "2a" << "Please Enter only Numeric value for Number of Exams" << ex
                                  << "txtNumOfExams";
        QTest::newRow("exams 0") << "Exams" << "0" << "Number of exams cannot be zero" << ex << "txtNumOfExams";
        QTest::newRow("exams above the default") << "Exams" << "6"
                                                 << "Number of exams should be less than the default number of exams"
                                                 << ex << "txtNumOfExams";
        QTest::newRow("questions empty") << "NofQues" << "" << "Please Enter the Number of Questions" << eq << "txtNoOfQues";
        QTest::newRow("questions with a blank") << "NofQues" << "9 9" << "Please Enter only Numeric value for Number of Questions"
                                                << eq << "txtNoOfQues";
        QTest::newRow("questions 0") << "NofQues" << "0" << "Number of Questions cannot be zero" << eq << "txtNoOfQues";
        QTest::newRow("questions beyond 16 bits") << "NofQues" << "40000" << "Number of Questions cannot be greater than 32767"
                                                  << eq << "txtNoOfQues";
        QTest::newRow("pass empty") << "PassPercentage" << "" << "Please Enter the Pass score" << ps << "txtPassPer";
        QTest::newRow("pass -5") << "PassPercentage" << "-5" << "Please Enter only Numeric value for Score" << ps << "txtPassPer";
        QTest::newRow("pass 101") << "PassPercentage" << "101" << "Pass Percentage should be Less than or Equal to 100" << pp
                                  << "txtPassPer";
        QTest::newRow("pass 0") << "PassPercentage" << "0" << "Pass Percentage cannot be zero" << pp << "txtPassPer";
        QTest::newRow("score empty") << "MaxScore" << "" << "Please Enter the Maximum score" << ms << "txtMaxScore";
        QTest::newRow("score x") << "MaxScore" << "x" << "Please Enter only Numeric value for Maximum Score" << ms << "txtMaxScore";
        QTest::newRow("score 0") << "MaxScore" << "0" << "Maximum score cannot be zero" << ms << "txtMaxScore";
        QTest::newRow("score 1001") << "MaxScore" << "1001" << "Maximum score cannot be greater than 1000" << ms << "txtMaxScore";
        QTest::newRow("time empty") << "MaxTime" << "" << "Please Enter the Maximum time" << et << "txtMaxTime";
        QTest::newRow("time 9.5") << "MaxTime" << "9.5" << "Please Enter only Numeric value for Maximimum Time" << et
                                  << "txtMaxTime";
        QTest::newRow("time 1000") << "MaxTime" << "1000" << "Please Specify the Time Less than 1000 Minutes" << et << "txtMaxTime";
        QTest::newRow("time 0") << "MaxTime" << "0" << "Maximum time cannot be less than or equal to zero" << et << "txtMaxTime";
    }
    // The bad value is bound as a parameter, while the column name is put into the SQL text.
    void okChecksEachValue()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        TestDb bank;
        bank.addQuestions(450);
        frmMode *mode = openMode();
        // A stored value is what the locked boxes show.
        bank.exec(QStringLiteral("UPDATE AdminConfig SET Etype = 'L', %1 = ?").arg(column), {value});
        // Taken before the window opens, so any write made by OK would show as a difference.
        const QString before = configRow(bank);
        frmAdminConfig *config = openConfig(mode);
        MsgBox::clear();
        click(config, "cmdOk");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, message);
        QCOMPARE(MsgBox::last().title, title);
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        QCOMPARE(config->focusWidget()->objectName(), focus);
        QVERIFY(forms::isLoaded<frmAdminConfig>());
        QCOMPARE(configRow(bank), before);
        // Six captions (five exams and Final Exam) show that a rejected OK leaves the mode window
        // as it was.
        QCOMPARE(examCaptions(mode).size(), 6);
        QVERIFY(mode->optConfig->isChecked());
    }

    // The stored Etype 'A' comes back as 'B' after OK, while name, question count and exam count
    // are kept. The click on chkPrevious shows as Previous 0 in the stored row.
    void okStoresAndRebuildsTheExamOptions()
    {
        TestDb bank;
        bank.addQuestions(450);
        frmMode *mode = openMode();
        bank.exec(QStringLiteral("UPDATE AdminConfig SET Etype = 'A', Exams = 3, NofQues = 60, ExamName = 'Stored'"));
        frmAdminConfig *config = openConfig(mode);
        clickIndicator(check(config, "chkPrevious"));
        click(config, "cmdOk");
        QVERIFY(MsgBox::shown().isEmpty());
        QVERIFY(!forms::isLoaded<frmAdminConfig>());
        QCOMPARE(configRow(bank), QStringLiteral("Stored|B|60|70|1000|120|1|1|0|0|1|3"));

        // Three practice exams and the Final Exam, rebuilt disabled; Learn Mode selected.
        QCOMPARE(examCaptions(mode), (QStringList{QStringLiteral("Exam1"), QStringLiteral("Exam2"), QStringLiteral("Exam3"), QStringLiteral("Final Exam")}));
        // Final Exam sits at index 4, right after the three exams and 380 below Exam3's 900.
        QCOMPARE(mode->optExamNum[3]->y(), twips::toPx(900));
        QCOMPARE(mode->optExamNum[4]->y(), twips::toPx(1280));
        QCOMPARE(mode->optExamNum[4]->width(), twips::toPx(1435));
        QVERIFY(mode->optExamNum[1]->isChecked());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!mode->optExamNum[i]->isEnabled() && mode->optExamNum[i]->isVisible());
        QVERIFY(mode->optLearn->isChecked() && mode->optLearn->isEnabled());
        QVERIFY(mode->frmExams->isEnabled());
        QVERIFY(mode->optExam->isEnabled() && mode->mnuCMLin->isEnabled() && mode->mnuCMAdap->isEnabled());
        // The exam menus keep the items of the window's load.
        QVERIFY(mode->findChild<QAction *>(QStringLiteral("mnuExamLin(6)")));

        // Exam Mode then starts exam 2 over 60 questions per exam.
        clickIndicator(mode->optExam);
        clickIndicator(mode->optExamNum[2]);
        click(mode, "cmdNext");
        // With 60 questions per exam, exam n draws positions (n-1)*60+1 to n*60, so exam 2 gives
        // 61..120.
        QCOMPARE(sorted(drawnQids(bank)), bankPositions(bank, 61, 120));
    }

    void modesSwitchedOffAndOnAgain()
    {
        TestDb bank;
        bank.addQuestions(200);
        frmMode *mode = openMode();
        frmAdminConfig *config = openConfig(mode);
        clickIndicator(check(config, "chkExamMode"));
        clickIndicator(check(config, "chkLearnMode"));
        click(config, "cmdOk");
        // Folding both flags into one number checks them in one query: both on would read 11, and
        // 0 means both were stored off.
        QCOMPARE(bank.ints(QStringLiteral("SELECT ExamMode + 10 * LearnMode FROM AdminConfig")), (QList<int>{0}));
        QVERIFY(!mode->optExam->isEnabled() && !mode->frmExams->isEnabled());
        QVERIFY(!mode->mnuCMLin->isEnabled() && !mode->mnuCMAdap->isEnabled());
        QVERIFY(examCaptions(mode).isEmpty());
        QVERIFY(!mode->optLearn->isEnabled() && !mode->optLearn->isChecked() && !mode->mnuLM->isEnabled());

        config = openConfig(mode);
        QVERIFY(!check(config, "chkExamMode")->isChecked());
        clickIndicator(check(config, "chkExamMode"));
        clickIndicator(check(config, "chkLearnMode"));
        click(config, "cmdOk");
        // With 200 questions the rebuilt options are two exams plus Final Exam.
        QCOMPARE(examCaptions(mode), (QStringList{QStringLiteral("Exam1"), QStringLiteral("Exam2"), QStringLiteral("Final Exam")}));
        QVERIFY(mode->optExam->isEnabled() && mode->frmExams->isEnabled() && mode->mnuCMLin->isEnabled());
        QVERIFY(mode->optLearn->isEnabled() && mode->optLearn->isChecked() && mode->mnuLM->isEnabled());
    }

    // Show Default only fills the boxes: the stored PassPercentage stays 55 until OK writes the
    // defaults.
    void showDefaultBringsBackTheDefaults()
    {
        TestDb bank;
        bank.addQuestions(450);
        frmMode *mode = openMode();
        bank.exec(QStringLiteral("UPDATE AdminConfig SET ExamName = 'Changed', PassPercentage = 55, MaxTime = 30, "
                                 "Exams = 2, LearnMode = 0, Review = 0"));
        frmAdminConfig *config = openConfig(mode);
        QCOMPARE(text(config, "txtPassPer"), QStringLiteral("55"));
        click(config, "cmdDefault");
        QCOMPARE(text(config, "txtExamName"), QStringLiteral("Quillmarsh"));
        QCOMPARE(text(config, "txtPassPer"), QStringLiteral("70"));
        QCOMPARE(text(config, "txtMaxTime"), QStringLiteral("120"));
        QCOMPARE(text(config, "txtNumOfExams"), QStringLiteral("5"));
        QVERIFY(check(config, "chkLearnMode")->isChecked() && check(config, "chkReview")->isChecked());
        QCOMPARE(bank.ints(QStringLiteral("SELECT PassPercentage FROM AdminConfig")), (QList<int>{55}));   // shown only

        click(config, "cmdOk");
        // Stored, except the exam name, which OK never writes.
        QCOMPARE(configRow(bank), QStringLiteral("Changed|B|90|70|1000|120|1|1|0|1|1|5"));
        QCOMPARE(examCaptions(mode).size(), 6);
        QVERIFY(mode->optLearn->isChecked() && mode->optLearn->isEnabled());
    }

    // With 30 questions the exam count is zero both from the store and after Show Default, so OK
    // is refused each time and the mode window keeps Exam1 and Final Exam.
    void smallBankNeverPassesTheExamCount()
    {
        TestDb bank;
        bank.addQuestions(30);
        frmMode *mode = openMode();
        frmAdminConfig *config = openConfig(mode);
        click(config, "cmdOk");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Number of exams cannot be zero"));
        click(config, "cmdDefault");
        MsgBox::clear();
        click(config, "cmdOk");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Number of exams cannot be zero"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Exams"));
        QCOMPARE(examCaptions(mode), (QStringList{QStringLiteral("Exam1"), QStringLiteral("Final Exam")}));
    }

    // Exam Mode is picked first, so the test can see Cancel go back to Learn Mode and disable the
    // exam options again.
    void cancelSelectsLearnModeAndStoresNothing()
    {
        TestDb bank;
        bank.addQuestions(200);
        frmMode *mode = openMode();
        bank.exec(QStringLiteral("UPDATE AdminConfig SET LearnMode = 0"));
        clickIndicator(mode->optExam);
        QVERIFY(mode->optExamNum[2]->isEnabled());
        const QString before = configRow(bank);
        frmAdminConfig *config = openConfig(mode);
        clickIndicator(check(config, "chkReview"));
        click(config, "cmdCancel");
        QVERIFY(!forms::isLoaded<frmAdminConfig>());
        QCOMPARE(configRow(bank), before);
        QVERIFY(mode->optLearn->isChecked());   // also when Learn Mode is not allowed
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!mode->optExamNum[i]->isEnabled());
        QVERIFY(!mode->frmExams->isEnabled());
    }

    // cmdBack unloads the mode window while the configuration window stays open. OK then has to
    // load the mode window again to rebuild it, without showing it.
    void okAfterTheModeWindowWasLeft()
    {
        TestDb bank;
        bank.addQuestions(200);
        frmMode *mode = openMode();
        frmAdminConfig *config = openConfig(mode);
        click(mode, "cmdBack");
        QVERIFY(!forms::isLoaded<frmMode>());
        click(config, "cmdOk");
        // The mode window is loaded again, hidden, and follows what was stored.
        QVERIFY(forms::isLoaded<frmMode>());
        mode = forms::get<frmMode>();
        QVERIFY(!mode->isVisible());
        QCOMPARE(examCaptions(mode), (QStringList{QStringLiteral("Exam1"), QStringLiteral("Exam2"), QStringLiteral("Final Exam")}));
        QVERIFY(mode->optLearn->isChecked());
        QVERIFY(forms::get<frmLogin>()->isVisible());
    }

    // Empty text counts as digits. Only the characters 0-9 pass, so a blank, a minus sign or
    // digits from another script fail.
    void numberCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("123") << "123" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("12a") << "12a" << false;
        QTest::newRow("leading blank") << " 12" << false;
        QTest::newRow("minus") << "-1" << false;
        QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << false;
    }
    void numberCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(frmAdminConfig::NumberChk(text), digits);
    }
};

// Builds the test executable's main for this class.
QTEST_MAIN(TestAdminConfig)
#include "tst_adminconfig.moc"
