// The grade report: its figures, bar, pass marker and category grid, printing,
// the read-only review of the incorrect questions and the way back.
#include "gradingfixture.h"

#include "platform/backcolor.h"
#include "platform/units.h"

#include <QAction>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace testing;
using namespace gradingtest;

namespace {

QList<int> fourQuestions(TestDb &bank)
{
    QList<int> ids;
    ids << bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 1,
                            {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}});
    ids << bank.addQuestion(QStringLiteral("Pick both protocols"), QStringLiteral("M"), 1,
                            {{QStringLiteral("OSPF"), true}, {QStringLiteral("RJ45"), false}, {QStringLiteral("BGP"), true}});
    ids << bank.addQuestion(QStringLiteral("Pick the port"), QStringLiteral("S"), 2,
                            {{QStringLiteral("22"), true}, {QStringLiteral("80"), false}});
    ids << bank.addQuestion(QStringLiteral("Pick the mask"), QStringLiteral("S"), 2,
                            {{QStringLiteral("/24"), true}, {QStringLiteral("/33"), false}});
    drawExam(bank, ids);
    return ids;
}

// A grade window showing stored figures, as the saved-results list opens it.
frmGrade *gradeWithFigures(qint16 percentage, qint16 score = 0)
{
    // Set before load() so that load() takes the saved-results path; the maximum 1000 and pass
    // score 700 are fixed here, which puts the pass marker at 70 % for every row of the bar test.
    session().gblnSavedRes = kTrue;
    frmGrade *grade = forms::get<frmGrade>();
    grade->mintPerObt = percentage;
    grade->mintScoreObt = score;
    grade->mintMaxScore = 1000;
    grade->mintPassScore = 700;
    // The figures must be set before load() reads them, and showForm() comes after load(), so the
    // window is shown with its bar and labels already laid out.
    grade->load();
    grade->showForm();
    return grade;
}

// Returns -1 when the file can't be opened and -2 when it lacks the PDF header; otherwise it
// counts the page objects, and 0 means a PDF with no page found.
int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF"))
        return -2;
    // The lookahead (?!s) skips "/Type /Pages", the node of the page tree, so only leaf pages are
    // counted; reading as Latin-1 keeps every byte as one character so binary stream data can't
    // break the text.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(data).count(page));
}

} // namespace

class TestGradeReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initGrading(); }
    // Runs after each test so a dialog script or PDF redirection set by printing() can't reach the
    // tests that follow.
    void cleanup()
    {
        printing::setDialogScript({});
        printing::setPdfOutput(QString());
    }

    // The colour column is a colour number checked three ways: as the label's text colour through
    // colors::fromNumber, and as the pass bar's back colour through backcolor::get.
    void barAndMarkerStandOnOneScale_data()
    {
        QTest::addColumn<int>("percentage");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("barColour");
        QTest::newRow("0") << 0 << QString() << QStringLiteral("FAIL") << quint32(0xFF);
        QTest::newRow("50") << 50 << QString() << QStringLiteral("FAIL") << quint32(0xFF);
        QTest::newRow("69") << 69 << QString() << QStringLiteral("FAIL") << quint32(0xFF);
        // The boundary row: 70 % equals the pass score 700 of 1000, so it already passes.
        QTest::newRow("70 meets the marker") << 70 << QString() << QStringLiteral("PASS") << quint32(0xC000);
        QTest::newRow("100") << 100 << QString() << QStringLiteral("PASS") << quint32(0xC000);
        // Saved when the pass mark was lower: the stored word decides label and bar alike.
        QTest::newRow("stored Pass below today's mark") << 60 << QStringLiteral("Pass") << QStringLiteral("Pass") << quint32(0xC000);
        // 80 % would pass on the figures, yet the stored word wins.
        QTest::newRow("stored Fail") << 80 << QStringLiteral("Fail") << QStringLiteral("Fail") << quint32(0xFF);
    }
    void barAndMarkerStandOnOneScale()
    {
        QFETCH(int, percentage);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(quint32, barColour);
        TestDb bank;
        fourQuestions(bank);
        // The score is ten times the percentage so the "Score Obtained" label can be predicted,
        // e.g. 69 gives 690.
        frmGrade *grade = gradeWithFigures(qint16(percentage), qint16(percentage * 10));
        // Rows with an empty stored word keep the outcome computed from the figures.
        if (!stored.isEmpty())
            grade->showStoredResult(stored);

        // The scale starts 300 twips in and is 5900 twips long, so each percent is 59 twips; at 50
        // % the pass bar ends and the fail bar begins at 300 + 2950 = 3250 twips.
        const int scaleLeft = twips::toPx(300);
        const int end = twips::toPx(300 + 5900);   // 100 % on the scale
        const QRect pass = grade->rtfPass->geometry();
        const QRect fail = grade->rtfFail->geometry();
        // At 0 % the pass bar is hidden and at 100 % the fail bar is, since either would have no
        // width.
        QCOMPARE(grade->rtfPass->isVisibleTo(grade), percentage > 0);
        QCOMPARE(grade->rtfFail->isVisibleTo(grade), percentage < 100);
        if (percentage > 0) {
            QCOMPARE(pass.left(), scaleLeft);
            // One pixel of slack allows for rounding in the twips-to-pixel conversion; the pass
            // bar's right edge and the fail bar's left edge meet at the same point.
            QVERIFY(qAbs(pass.left() + pass.width() - twips::toPx(300 + 59 * percentage)) <= 1);
        }
        if (percentage < 100) {
            QVERIFY(qAbs(fail.left() - twips::toPx(300 + 59 * percentage)) <= 1);
            QVERIFY(qAbs(fail.left() + fail.width() - end) <= 1);
        }
        // The marker's middle stands at 70 % of the same scale.
        const QRect marker = grade->RichTextBox1->geometry();
        // 300 + 59 * 70 = 4430 twips, the pass score 700 of 1000 placed on the bar's scale.
        QVERIFY(qAbs(marker.left() + marker.width() / 2.0 - twips::toPx(300 + 59 * 70)) <= 1.0);
        QCOMPARE(grade->rtfScale->geometry().left(), scaleLeft);

        QCOMPARE(grade->lblResultDsip->text(), label);
        QCOMPARE(grade->lblResultDsip->palette().color(QPalette::WindowText), colors::fromNumber(barColour));
        QCOMPARE(backcolor::get(grade->rtfPass, 0), barColour);
        QCOMPARE(grade->lblScoreObt->text(), QStringLiteral("Score Obtained : %1").arg(percentage * 10));
        QCOMPARE(grade->lblPassScore->text(), QStringLiteral("Pass Score : 700"));
        QCOMPARE(grade->lblMaxScore->text(), QStringLiteral("Maximum Score : 1000"));
        // Opened as a saved result, the Save button offers the review and the button for the
        // incorrect questions stays hidden.
        QCOMPARE(grade->cmdSave->text(), QStringLiteral("&Review Questions"));
        QVERIFY(!grade->cmdrevincor->isVisibleTo(grade));
    }

    void endedExamShowsItsScore_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::newRow("learn mode") << false;
        QTest::newRow("exam mode") << true;
    }
    void endedExamShowsItsScore()
    {
        QFETCH(bool, examMode);
        TestDb bank;
        const QList<int> ids = fourQuestions(bank);
        frmExam *exam = startExam(4, examMode);
        // Option 1 of the first question is Hub, the wrong one; the second question takes options
        // 1 and 3, OSPF and BGP, the two right ones.
        choose(exam, 1);              // wrong
        click(exam, "cmdnext");
        choose(exam, 1);
        choose(exam, 3);              // exactly the key: right
        click(exam, "cmdnext");
        choose(exam, 1);              // right
        click(exam, "cmdnext");
        choose(exam, 1);              // right, still on screen at the end
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        // The window checks above run even without scoring; only the figures below need it.
        if (!scoringAvailable())
            QSKIP("needs the scoring");
        // 3 of 4 right: 75 %; learn mode counts 1000 per 100 %, exam mode MaxScore / base per answer.
        QCOMPARE(grade->lblScoreObt->text(), QStringLiteral("Score Obtained : 750"));
        QCOMPARE(grade->lblPassScore->text(), QStringLiteral("Pass Score : 700"));
        QCOMPARE(grade->lblMaxScore->text(), QStringLiteral("Maximum Score : 1000"));
        QCOMPARE(grade->lblResultDsip->text(), QStringLiteral("PASS"));
        QCOMPARE(grade->result(), QStringLiteral("Pass"));
        // Category 1 holds the first two questions, one right, so 50; category 2 holds the last
        // two, both right, so 100.
        QCOMPARE(gridRows(grade->msgReview),
                 (QStringList{QStringLiteral("1|Network Fundamentals|50"), QStringLiteral("2|Switching|100")}));
        QCOMPARE(grade->lblCandName1->text(), QStringLiteral("Dana Reyes"));
        QCOMPARE(grade->lblDate1->text(), QStringLiteral("9 Dec 2026"));
        QCOMPARE(grade->lblTime1->text(), QStringLiteral("09:05:07"));
        // The label shows formatted text, but the session value must stay a QDate and not be
        // replaced by that text.
        QCOMPARE(session().gvarStartDate.toDate(), QDate(2026, 12, 9));   // still a date
        // Only the first question, the one answered wrong, is flagged in the Incorrect column.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 0, 0, 0}));
        // In exam mode the raw score counts the right answers: three.
        if (examMode)
            QCOMPARE(session().gintRawScore, qint16(3));
        QCOMPARE(ids.size(), 4);
    }

    // No questions at all and a score base of 0: the grade report is opened directly and must
    // still show an empty grid, a score of 0 and no pass bar.
    void anExamWithoutQuestionsShowsNothingScored()
    {
        TestDb bank;
        session().gblnExamMode = kTrue;
        session().gintScoreBase = 0;
        nav::go(nav::routes().toGradeReport, false);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        QCOMPARE(grade->msgReview->rowCount(), 0);
        QCOMPARE(grade->lblScoreObt->text(), QStringLiteral("Score Obtained : 0"));
        QVERIFY(!grade->rtfPass->isVisibleTo(grade));
    }

    // A failing printer is made by writing the PDF into a folder that doesn't exist; only the
    // Print button reports the failure with a message, Print Screen fails silently.
    void printing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");   // -1: no file written
        QTest::addColumn<bool>("printerFails");
        QTest::addColumn<QString>("message");
        const QString none;
        QTest::newRow("Print") << QStringLiteral("cmdPrint") << true << 1 << 1 << false << none;
        QTest::newRow("Print cancelled") << QStringLiteral("cmdPrint") << false << 1 << -1 << false << none;
        QTest::newRow("Print, printer fails") << QStringLiteral("cmdPrint") << true << 1 << -1 << true
                                              << QStringLiteral("482-Printer errorPlease connect the Printer");
        // The copy count set in the dialog script reaches the output: two copies give a PDF of two
        // pages.
        QTest::newRow("Print Screen, two copies") << QStringLiteral("mnuPrintScreen") << true << 2 << 2 << false << none;
        QTest::newRow("Print Screen cancelled") << QStringLiteral("mnuPrintScreen") << false << 2 << -1 << false << none;
        QTest::newRow("Print Screen, printer fails") << QStringLiteral("mnuPrintScreen") << true << 1 << -1 << true << none;
    }
    void printing()
    {
        QFETCH(QString, command);
        QFETCH(bool, accept);
        QFETCH(int, copies);
        QFETCH(int, pages);
        QFETCH(bool, printerFails);
        QFETCH(QString, message);
        TestDb bank;
        fourQuestions(bank);
        frmGrade *grade = gradeWithFigures(75, 750);
        const QString pdf = bank.folder() + (printerFails ? QStringLiteral("/no such folder/grade.pdf") : QStringLiteral("/grade.pdf"));
        printing::setPdfOutput(pdf);
        int asked = 0;
        // Called when the print dialog would be shown; it counts the calls, sets the copy count on
        // the printer and returns whether the dialog is accepted.
        printing::setDialogScript([&](QPrinter &printer) {
            ++asked;
            printer.setCopyCount(copies);
            return accept;
        });
        if (command == QLatin1String("cmdPrint"))
            click(grade, "cmdPrint");
        else
            trigger(grade, "mnuPrintScreen");
        // The dialog is asked exactly once per command, whether it is accepted, cancelled or the
        // printer then fails.
        QCOMPARE(asked, 1);
        QCOMPARE(QFile::exists(pdf), pages > 0);
        if (pages > 0)
            QCOMPARE(pdfPages(pdf), pages);
        QCOMPARE(texts(MsgBox::shown()), message.isEmpty() ? QStringList() : QStringList{message});
        // The grade window stays open whatever the printing outcome.
        QVERIFY(grade->isVisible());
    }

    void reviewOfIncorrectQuestionsStoresNothing()
    {
        TestDb bank;
        const QList<int> ids = fourQuestions(bank);
        frmExam *exam = startExam(4);
        choose(exam, 2);   // right
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        // Waits until the ended exam window is gone, so the review below must create a new one.
        QTRY_VERIFY(!forms::exists<frmExam>());
        // What the scoring writes: questions 2 and 4 wrong.
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = CASE WHEN \"Index\" IN (2, 4) THEN 1 ELSE 0 END"));
        const QStringList before = examTables();
        // Clears the end-of-exam question so the check after the review sees only messages the
        // review raised.
        MsgBox::clear();

        click(grade, "cmdrevincor");
        QVERIFY(forms::isLoaded<frmExam>());
        exam = forms::get<frmExam>();
        QVERIFY(exam->isVisible());
        // The review walks only the flagged questions: Index 2 is ids[1], and Next goes straight
        // to Index 4, ids[3].
        QCOMPARE(shownQId(exam).toInt(), ids[1]);
        choose(exam, 2);   // whatever the candidate clicks here is not stored
        click(exam, "cmdnext");
        QCOMPARE(shownQId(exam).toInt(), ids[3]);
        choose(exam, 2);
        click(exam, "cmdPrev");
        click(exam, "cmdEndExam");   // reads Close here, asks nothing
        QVERIFY(!forms::isLoaded<frmExam>());
        QVERIFY(MsgBox::shown().isEmpty());
        QCOMPARE(shownGrade(), grade);
        // The tables are compared in full against the snapshot taken before the review, so any
        // answer kept from the review would show here.
        QCOMPARE(examTables(), before);
        QCOMPARE(session().gblnRevGradeIncorrect, kFalse);

        // Nothing marked incorrect: the message, and no exam window.
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = 0"));
        click(grade, "cmdrevincor");
        // With no flagged question, only the message appears and the review flag stays cleared.
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Incorrect questions are not available")});
        QVERIFY(!forms::isLoaded<frmExam>());
        QCOMPARE(session().gblnRevGradeIncorrect, kFalse);
    }

    void theGradeWindowTakesTheExamWindowsState()
    {
        TestDb bank;
        fourQuestions(bank);
        frmExam *exam = startExam(4);
        exam->setWindowState(Qt::WindowMaximized);
        // The state is written as "2" when the exam window is maximised; QTRY waits for the
        // state-change event to reach the session.
        QTRY_COMPARE(session().gstrWinState, QStringLiteral("2"));
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        QVERIFY(grade->windowState() & Qt::WindowMaximized);
    }

    void closeReturnsToTheLogin()
    {
        TestDb bank;
        fourQuestions(bank);
        frmExam *exam = startExam(4, true);
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        click(grade, "cmdClose");
        QVERIFY(!forms::isLoaded<frmGrade>());
        QVERIFY(forms::isLoaded<frmLogin>() && forms::get<frmLogin>()->isVisible());
        // The exam was started in exam mode; closing the report clears that mode again.
        QCOMPARE(session().gblnExamMode, kFalse);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGradeReport)
#include "tst_gradereport.moc"
