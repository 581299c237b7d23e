// Saving a graded exam (its name, the duplicate test, the ResultsBrief row and the
// file together) and the saved-results list: listing, deleting, reopening read-only.
#include "gradingfixture.h"

#include "app/frmmode.h"
#include "logic/savedresults.h"
#include "platform/backcolor.h"

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace testing;
using namespace gradingtest;

namespace {

// The user whose results the list shows after logIn. roundTripThroughTheWindows expects saved file
// names to start with it.
const QString kUser = QStringLiteral("Default User");

// A ResultsBrief row and its (empty) file, as an earlier save left them.
QString addSavedResult(TestDb &bank, int index, const QString &user, const QString &candidate, const QDate &date,
                       const QTime &time, int percentage, const QString &result, bool withFile = true)
{
    // The file name comes from resultName, so the row and its file match what a real save of that
    // date and time produces.
    const QString name = logic::resultName(user, date, time);
    // Pass and maximum scores are fixed at 700 and 1000, and Score is ten times the percentage.
    // For example, 55 gives 550, as the listed row shows.
    bank.exec(QStringLiteral("INSERT INTO ResultsBrief (\"Index\",CandidateName,UserName,ExamName,ExDate,ExTime,Score,"
                             "PassScore,MaxScore,Percentage,Result,FileName) VALUES (?,?,?,?,?,?,?,700,1000,?,?,?)"),
              {index, candidate, user, QStringLiteral("Quillmarsh Practice Tests"), date.toString(Qt::ISODate),
               time.toString(QStringLiteral("HH:mm:ss")), percentage * 10, percentage, result, name});
    // With withFile false the row gets no file, for the tests of a missing or unreadable file.
    if (withFile) {
        // The results folder may not exist yet, so mkpath makes it before the empty file is opened
        // for writing.
        QDir().mkpath(bank.folder() + QStringLiteral("/results"));
        QFile f(logic::resultFilePath(bank.folder(), name));
        f.open(QIODevice::WriteOnly);
    }
    return name;
}

frmMode *logIn()
{
    frmLogin *login = forms::get<frmLogin>();
    login->showForm();
    click(login, "cmdEnter");
    // Returns null when the mode window did not load, so callers can QVERIFY the result.
    return forms::isLoaded<frmMode>() ? forms::get<frmMode>() : nullptr;
}

// Clicks near the left end of the button at half its height, where its indicator is drawn.
void clickIndicatorOf(QRadioButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

frmResBrief *openListFromMode(frmMode *mode)
{
    clickIndicatorOf(mode->optResults);
    click(mode, "cmdNext");
    // Returns the list only when it is both loaded and visible, otherwise null.
    return forms::isLoaded<frmResBrief>() && forms::get<frmResBrief>()->isVisible() ? forms::get<frmResBrief>() : nullptr;
}

void clickRow(QTableWidget *grid, int row, bool twice = false)
{
    // An empty grid row has no item, and visualItemRect(nullptr) then gives an invalid rectangle.
    const QRect cell = grid->visualItemRect(grid->item(row, 0) ? grid->item(row, 0) : nullptr);
    // For an invalid rectangle, the point is worked out from the column width and the row's top, 5
    // pixels down, so it still falls inside the row.
    const QPoint at = cell.isValid() ? cell.center() : QPoint(grid->columnWidth(0) / 2, grid->rowViewportPosition(row) + 5);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // With twice set, a double click follows the single click; this is what reopens a result in
    // the tests.
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

QList<int> twoQuestions(TestDb &bank)
{
    QList<int> ids;
    // Question 1's key is its second answer. Question 2's keys are its first and third, so ticking
    // only one of them is wrong.
    ids << bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 1,
                            {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}, {QStringLiteral("Bridge"), false}});
    ids << bank.addQuestion(QStringLiteral("Pick both protocols"), QStringLiteral("M"), 2,
                            {{QStringLiteral("OSPF"), true}, {QStringLiteral("RJ45"), false}, {QStringLiteral("BGP"), true}});
    drawExam(bank, ids);
    return ids;
}

} // namespace

class TestSavedResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initGrading(); }

    void aNameIdentifiesOneExam_data()
    {
        QTest::addColumn<QDate>("firstDate");
        QTest::addColumn<QTime>("firstTime");
        QTest::addColumn<QDate>("secondDate");
        QTest::addColumn<QTime>("secondTime");
        // Pairs whose names ran together when month and day lost their zeros and the
        // seconds were dropped.
        QTest::newRow("1/12 and 11/2") << QDate(2026, 1, 12) << QTime(9, 5, 0) << QDate(2026, 11, 2) << QTime(9, 5, 0);
        // Only the seconds differ here, 05 against 41.
        QTest::newRow("same minute") << QDate(2026, 3, 4) << QTime(14, 30, 5) << QDate(2026, 3, 4) << QTime(14, 30, 41);
        // Four-digit years keep 1926 and 2026 apart.
        QTest::newRow("a century apart") << QDate(1926, 3, 4) << QTime(8, 0, 0) << QDate(2026, 3, 4) << QTime(8, 0, 0);
    }
    void aNameIdentifiesOneExam()
    {
        QFETCH(QDate, firstDate);
        QFETCH(QTime, firstTime);
        QFETCH(QDate, secondDate);
        QFETCH(QTime, secondTime);
        QVERIFY(logic::resultName(kUser, firstDate, firstTime) != logic::resultName(kUser, secondDate, secondTime));
        // The name is the user, an underscore, the date as MMddyyyy, another underscore and the
        // time as HHmmss; 9 Dec 2026 at 09:05:07 gives dana_12092026_090507.
        QCOMPARE(logic::resultName(QStringLiteral("dana"), QDate(2026, 12, 9), QTime(9, 5, 7)),
                 QStringLiteral("dana_12092026_090507"));
    }

    void aNameStaysInsideTheResultsFolder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        // A blank inside the name and an apostrophe are allowed. Separators, a colon and a leading
        // blank are refused.
        QTest::newRow("plain") << QStringLiteral("dana o'neil") << true;
        QTest::newRow("parent folder") << QStringLiteral("../../etc/x") << false;
        QTest::newRow("backslash") << QStringLiteral("..\\x") << false;
        QTest::newRow("colon") << QStringLiteral("c:x") << false;
        QTest::newRow("leading blank") << QStringLiteral(" x") << false;
    }
    void aNameStaysInsideTheResultsFolder()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        TestDb bank;
        const QString name = logic::resultName(user, QDate(2026, 12, 9), QTime(9, 5, 7));
        const QString path = logic::resultFilePath(bank.folder(), name);
        // resultFilePath returns an empty path for a refused name.
        QCOMPARE(!path.isEmpty(), allowed);
        if (allowed)
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(bank.folder() + QStringLiteral("/results")).absolutePath());
        else {
            logic::SavedResult row;
            row.userName = user;
            row.fileName = name;
            QString error;
            // Saving under a refused name fails, names the file in the error and adds no row.
            QCOMPARE(logic::saveResult(row, bank.folder(), &error), logic::SaveStatus::Failed);
            QVERIFY(error.contains(name));
            QCOMPARE(bank.count(QStringLiteral("ResultsBrief")), 0);
        }
    }

    void saveWritesFileThenRowOnce()
    {
        TestDb bank;
        twoQuestions(bank);
        // QSKIP ends the test as skipped when the results file cannot be used with this bank.
        if (!resultsFileAvailable(bank))
            QSKIP("needs the results file");
        QVERIFY(!QDir(bank.folder() + QStringLiteral("/results")).exists());   // created when needed
        logic::SavedResult row;
        row.userName = kUser;
        row.candidateName = QStringLiteral("Dana Reyes");
        row.exDate = QDate(2026, 12, 9);
        row.exTime = QTime(9, 5, 7);
        row.fileName = logic::resultName(kUser, row.exDate, row.exTime);
        QString error;
        QCOMPARE(logic::saveResult(row, bank.folder(), &error), logic::SaveStatus::Saved);
        // A second save under the same name is recognised and adds nothing, so one row remains.
        QCOMPARE(logic::saveResult(row, bank.folder(), &error), logic::SaveStatus::AlreadySaved);
        QVERIFY(QFile::exists(logic::resultFilePath(bank.folder(), row.fileName)));
        // Date and time are stored as ISO date and HH:mm:ss text, joined here by SQLite's ||
        // operator.
        QCOMPARE(bank.texts(QStringLiteral("SELECT ExDate || ' ' || ExTime FROM ResultsBrief")),
                 QStringList{QStringLiteral("2026-12-09 09:05:07")});

        // The largest index deleted: the next save takes it again.
        row.exTime = QTime(10, 0, 0);
        // A new time gives a new name, so this save is a second exam with index 2.
        row.fileName = logic::resultName(kUser, row.exDate, row.exTime);
        QCOMPARE(logic::saveResult(row, bank.folder(), &error), logic::SaveStatus::Saved);
        QVERIFY(logic::deleteResult(row.fileName, bank.folder(), &error));
        // After the delete only index 1 remains, so the next save takes 2 again and the table ends
        // with indexes 1 and 2.
        QCOMPARE(logic::saveResult(row, bank.folder(), &error), logic::SaveStatus::Saved);
        QCOMPARE(bank.ints(QStringLiteral("SELECT \"Index\" FROM ResultsBrief ORDER BY \"Index\"")), (QList<int>{1, 2}));
    }

    void aRowThatCannotBeInsertedTakesItsFileAlong()
    {
        TestDb bank;
        twoQuestions(bank);
        if (!resultsFileAvailable(bank))
            QSKIP("needs the results file");
        // The trigger makes every insert into ResultsBrief fail with the text "disk is full";
        // writing the file is not affected.
        bank.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ResultsBrief BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        frmExam *exam = startExam(2);
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        // Messages from the exam and grading are cleared, so only the save's own message is
        // counted.
        MsgBox::clear();
        click(grade, "cmdSave");
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY(MsgBox::last().text.contains(QStringLiteral("disk is full")));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Results"));
        QCOMPARE(bank.count(QStringLiteral("ResultsBrief")), 0);
        // The file the save wrote is removed again when its row fails, leaving the results folder
        // with no files.
        QVERIFY(QDir(bank.folder() + QStringLiteral("/results")).entryList(QDir::Files).isEmpty());
    }

    void deleteRemovesRowAndFileTogether_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file present") << true;
        QTest::newRow("file already gone") << false;
    }
    void deleteRemovesRowAndFileTogether()
    {
        QFETCH(bool, fileThere);
        TestDb bank;
        // Three results belong to one user. The middle one is deleted, with or without its file in
        // place.
        const QString first = addSavedResult(bank, 1, kUser, QStringLiteral("Dana"), QDate(2026, 12, 9), QTime(9, 5, 3), 80, QStringLiteral("Pass"));
        const QString second = addSavedResult(bank, 2, kUser, QStringLiteral("Dana"), QDate(2026, 12, 10), QTime(10, 0, 0), 40,
                                              QStringLiteral("Fail"), fileThere);
        const QString third = addSavedResult(bank, 3, kUser, QStringLiteral("Dana"), QDate(2026, 12, 11), QTime(11, 0, 0), 90, QStringLiteral("Pass"));
        frmMode *mode = logIn();
        QVERIFY(mode);
        frmResBrief *list = openListFromMode(mode);
        QVERIFY(list);

        // Row 1 is the second result.
        clickRow(list->msgResults, 1);
        MsgBox::queueAnswer(MsgBox::No);   // declined: nothing changes
        click(list, "cmdDelRes");
        QCOMPARE(bank.count(QStringLiteral("ResultsBrief")), 3);
        QCOMPARE(MsgBox::last().text, QStringLiteral("Do You Want to Delete the Selected Result"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Resuts"));

        MsgBox::clear();
        // The row is clicked again before the second delete.
        clickRow(list->msgResults, 1);
        MsgBox::queueAnswer(MsgBox::Yes);
        click(list, "cmdDelRes");
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Do You Want to Delete the Selected Result")});
        QCOMPARE(bank.texts(QStringLiteral("SELECT FileName FROM ResultsBrief ORDER BY \"Index\"")), (QStringList{first, third}));
        // The deleted result's file is gone whether or not it existed before, and the third
        // result's file is kept.
        QVERIFY(!QFile::exists(logic::resultFilePath(bank.folder(), second)));
        QVERIFY(QFile::exists(logic::resultFilePath(bank.folder(), third)));
        // The rows below moved up and still match the list.
        QCOMPARE(list->msgResults->item(1, 2)->text(), QStringLiteral("11 Dec 2026"));
        MsgBox::clear();
        // After the first delete the third result sits in row 1, so this click deletes it and only
        // the first result is left.
        clickRow(list->msgResults, 1);
        MsgBox::queueAnswer(MsgBox::Yes);
        click(list, "cmdDelRes");
        QCOMPARE(bank.texts(QStringLiteral("SELECT FileName FROM ResultsBrief")), QStringList{first});
    }

    void listShowsOnlyTheUsersResultsAndAsksForARow_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Open Previous Exam Reports") << false;
        QTest::newRow("Manage Saved Results") << true;
    }
    void listShowsOnlyTheUsersResultsAndAsksForARow()
    {
        QFETCH(bool, byMenu);
        TestDb bank;
        // A second user with a saved result that must not be listed.
        bank.addUser(QStringLiteral("other"), QStringLiteral("Dana"));
        addSavedResult(bank, 1, QStringLiteral("other"), QStringLiteral("Dana"), QDate(2026, 12, 1), QTime(8, 0, 0), 99, QStringLiteral("Pass"));
        addSavedResult(bank, 2, kUser, QStringLiteral("Dana"), QDate(2026, 12, 9), QTime(9, 5, 3), 55, QStringLiteral("Fail"));
        frmMode *mode = logIn();
        QVERIFY(mode);
        // The menu item and the mode window's radio button with Next are the two ways in, and both
        // must produce the same list.
        if (byMenu)
            trigger(mode, "mnuSavRes");
        frmResBrief *list = byMenu ? (forms::isLoaded<frmResBrief>() ? forms::get<frmResBrief>() : nullptr) : openListFromMode(mode);
        QVERIFY(list && list->isVisible());
        // While the list is open, the mode window's option frame is disabled and gblnSavedRes is
        // kTrue.
        QVERIFY(!mode->fraMode->isEnabled());
        QCOMPARE(session().gblnSavedRes, kTrue);
        // The grid holds nine rows no matter how many results exist. The one result of kUser fills
        // the first row and the rest stay empty.
        QCOMPARE(list->msgResults->rowCount(), 9);
        QCOMPARE(gridRows(list->msgResults).first(),
                 QStringLiteral("Dana|Quillmarsh Practice Tests|9 Dec 2026|9:5:3|550|55|Fail"));
        // Seven empty cells joined with '|' give six separators.
        QCOMPARE(gridRows(list->msgResults).at(1), QStringLiteral("||||||"));

        // Nothing chosen yet: Delete asks for a row and deletes nothing.
        click(list, "cmdDelRes");
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Please Select a Row to Delete")});
        QCOMPARE(MsgBox::last().title, QStringLiteral("Results"));
        QCOMPARE(bank.count(QStringLiteral("ResultsBrief")), 2);
        // An empty row: nothing to reopen.
        MsgBox::clear();
        // Row 3 is empty, so clickRow uses its fallback point and the double click finds no
        // result.
        clickRow(list->msgResults, 3, true);
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("No Results Found")});
        QVERIFY(!forms::isLoaded<frmGrade>());

        click(list, "cmdBack");
        QVERIFY(!forms::isLoaded<frmResBrief>());
        // Back clears the flag and shows the mode window again, and QTRY_VERIFY polls until the
        // frame is enabled.
        QCOMPARE(session().gblnSavedRes, kFalse);
        QVERIFY(mode->isVisible());
        QTRY_VERIFY(mode->fraMode->isEnabled());
    }

    void closingTheModeWindowClosesTheList()
    {
        TestDb bank;
        addSavedResult(bank, 1, kUser, QStringLiteral("Dana"), QDate(2026, 12, 9), QTime(9, 5, 3), 55, QStringLiteral("Fail"));
        frmMode *mode = logIn();
        QVERIFY(mode);
        QVERIFY(openListFromMode(mode));
        // Closing the mode window takes the list with it, clears the flag and brings the login
        // window back.
        mode->close();
        QVERIFY(!forms::isLoaded<frmResBrief>());
        QVERIFY(!forms::isLoaded<frmMode>());
        QCOMPARE(session().gblnSavedRes, kFalse);
        QVERIFY(forms::get<frmLogin>()->isVisible());
    }

    void aFileThatCannotBeReadKeepsTheList()
    {
        TestDb bank;
        twoQuestions(bank);
        // The row is added without its file, so reopening it has nothing to read.
        addSavedResult(bank, 1, kUser, QStringLiteral("Dana"), QDate(2026, 12, 9), QTime(9, 5, 3), 55, QStringLiteral("Fail"), false);
        frmMode *mode = logIn();
        QVERIFY(mode);
        frmResBrief *list = openListFromMode(mode);
        QVERIFY(list);
        // The exam tables and the candidate name are saved beforehand, so the test can show the
        // failed load left them untouched.
        const QStringList before = examTables();
        const QString candidate = session().gstrCandName;
        clickRow(list->msgResults, 0, true);
        // The failed load gives one message titled Results and no grade window, and the list stays
        // visible.
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().title, QStringLiteral("Results"));
        QVERIFY(!forms::isLoaded<frmGrade>());
        QVERIFY(list->isVisible());
        QCOMPARE(examTables(), before);
        QCOMPARE(session().gstrCandName, candidate);
    }

    void anExamFromTheModeWindowIsSavedUnderItsStart()
    {
        TestDb bank;
        bank.addQuestions(3);
        frmMode *mode = logIn();
        QVERIFY(mode);
        // Choosing Exam and then Next starts an exam whose start date and time the session
        // records.
        clickIndicatorOf(mode->optExam);
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<frmExam>());
        const QDate started = session().gvarStartDate.toDate();
        const QTime at = session().gvarStartTime.toTime();
        QCOMPARE(started, QDate::currentDate());
        QVERIFY(at.isValid());
        endExam(forms::get<frmExam>());
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        MsgBox::clear();
        click(grade, "cmdSave");
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Result Saved")});
        // Both the file name and the ExDate/ExTime columns use the exam's start, not the moment of
        // saving.
        QCOMPARE(bank.texts(QStringLiteral("SELECT FileName FROM ResultsBrief")),
                 QStringList{logic::resultName(kUser, started, at)});
        QCOMPARE(bank.texts(QStringLiteral("SELECT ExDate || ' ' || ExTime FROM ResultsBrief")),
                 QStringList{started.toString(Qt::ISODate) + QLatin1Char(' ') + at.toString(QStringLiteral("HH:mm:ss"))});
        QVERIFY(QFile::exists(logic::resultFilePath(bank.folder(), logic::resultName(kUser, started, at))));
    }

    void roundTripThroughTheWindows_data()
    {
        QTest::addColumn<bool>("backInBetween");
        QTest::newRow("straight") << false;
        QTest::newRow("mode window left and entered again") << true;
    }
    void roundTripThroughTheWindows()
    {
        QFETCH(bool, backInBetween);
        TestDb bank;
        const QList<int> ids = twoQuestions(bank);
        if (!resultsFileAvailable(bank) || !scoringAvailable())
            QSKIP("needs the scoring and the results file");
        frmExam *exam = startExam(2);
        choose(exam, 2);   // right
        click(exam, "cmdnext");
        choose(exam, 1);   // one of two key answers: wrong
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        // The score, the grid and the answers are kept here to compare with the reopened result.
        const QString score = grade->lblScoreObt->text();
        const QStringList grid = gridRows(grade->msgReview);
        // A freshly graded exam shows FAIL in capitals; the reopened one is checked for "Fail".
        QCOMPARE(grade->lblResultDsip->text(), QStringLiteral("FAIL"));
        const QStringList answers = bank.texts(QStringLiteral("SELECT QId || ':' || Answer FROM AnsSelected ORDER BY QId, Answer"));
        QCOMPARE(answers.size(), 2);
        MsgBox::clear();
        click(grade, "cmdSave");
        click(grade, "cmdSave");
        // The second click is answered with "Result Already Saved" and adds no second row.
        QCOMPARE(texts(MsgBox::shown()), (QStringList{QStringLiteral("Result Saved"), QStringLiteral("Result Already Saved")}));
        // This is the name expected for the exam that startExam begins, as resultName builds it
        // for kUser.
        const QString name = QStringLiteral("Default User_12092026_090507");
        QCOMPARE(bank.texts(QStringLiteral("SELECT FileName FROM ResultsBrief")), QStringList{name});
        click(grade, "cmdClose");
        // QTRY_VERIFY waits until the grade window object is gone, not only closed.
        QTRY_VERIFY(!forms::exists<frmGrade>());

        // Another exam overwrites the tables; the saved one comes back from its file.
        bank.exec(QStringLiteral("DELETE FROM AnsSelected"));
        // Logging in again opens the mode window, from which the saved-results list is reached.
        frmMode *mode = logIn();
        QVERIFY(mode);
        frmResBrief *list = openListFromMode(mode);
        QVERIFY(list);
        if (backInBetween) {
            // Going back from the mode window leaves the open list in place, and after logging in
            // again the list must still be visible.
            click(mode, "cmdBack");   // the list stays open
            mode = logIn();
            QVERIFY(mode && list->isVisible());
        }
        // A double click on the first row reopens the saved result from its file.
        clickRow(list->msgResults, 0, true);
        grade = shownGrade();
        QVERIFY(grade);
        // The list is hidden while the reopened grade window is up, and it comes back when that
        // window closes.
        QVERIFY(!list->isVisible());
        QCOMPARE(session().gblnSavedRes, kTrue);
        QCOMPARE(grade->lblScoreObt->text(), score);
        QCOMPARE(gridRows(grade->msgReview), grid);
        QCOMPARE(grade->lblResultDsip->text(), QStringLiteral("Fail"));
        // The pass box's background is read through backcolor at index 0.
        QCOMPARE(backcolor::get(grade->rtfPass, 0), quint32(0xFF));
        // For a reopened result, the Save button becomes Review Questions.
        QCOMPARE(grade->cmdSave->text(), QStringLiteral("&Review Questions"));
        // The selected answers come back from the file into AnsSelected and match those recorded
        // before the delete.
        QCOMPARE(bank.texts(QStringLiteral("SELECT QId || ':' || Answer FROM AnsSelected ORDER BY QId, Answer")), answers);

        // Review Questions: the stored answers, read-only; the tables stay as they are.
        const QStringList before = examTables();
        QList<int> firstShown, secondShown;
        // Review Questions opens the exam window modally. Inside it the shown answers are read,
        // another answer is ticked and the view is ended.
        whenModal([&](QWidget *w) {
            auto *view = qobject_cast<frmExam *>(w);
            QVERIFY(view);
            QCOMPARE(shownQId(view).toInt(), ids[0]);
            firstShown = chosenOnScreen(view);
            click(view, "cmdnext");
            secondShown = chosenOnScreen(view);
            // Ticking answer 3 here must not reach the tables, which the examTables comparison
            // below confirms.
            choose(view, 3);
            click(view, "cmdEndExam");
        });
        click(grade, "cmdSave");
        // The view marks each question's key.
        QCOMPARE(firstShown, QList<int>{2});
        QCOMPARE(secondShown, (QList<int>{1, 3}));
        QCOMPARE(examTables(), before);
        QVERIFY(shownGrade());
        click(grade, "cmdClose");
        // Closing the grade window returns to the list, where the result is still shown as Fail.
        QVERIFY(list->isVisible());   // back to the list, unchanged
        QCOMPARE(list->msgResults->item(0, 6)->text(), QStringLiteral("Fail"));
    }
};

QTEST_MAIN(TestSavedResults)
#include "tst_savedresults.moc"
