// The exam clock running out while a real message box or a modal window is open over
// the exam: the time-out message once, whatever was open gone, the answer on screen
// stored before the grading, the grade report shown, and nothing run on a window
// after its end. The boxes here are real ones, each with its own event loop.
#include "app/frmabout.h"
#include "app/frmfeedback.h"
#include "app/startup.h"
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "grading/frmgrade.h"
#include "grading/frmreview.h"
#include "platform/database.h"
#include "questiontypes/matchingwindow.h"
#include "questiontypes/simulatorwindow.h"
#include "support/examfixture.h"
#include "support/realboxes.h"
#include "support/richrows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <optional>

using namespace testing;
using namespace examtest;

namespace {

const QString kTimeOut = QStringLiteral("Sorry! You have exceeded the given time. The exam will end now");

// The exam of every row: two single-choice questions (the first with an exhibit and
// an explanation), a matching question and a router simulation.
struct Bank {
    TestDb db;
    int s1 = 0, s2 = 0, matching = 0, simulation = 0;
    Bank()
    {
        RichRows rows(db);
        s1 = db.addQuestion(QStringLiteral("First"), QStringLiteral("S"), 1,
                            {{QStringLiteral("a"), true}, {QStringLiteral("b")}, {QStringLiteral("c")}},
                            QStringLiteral("Because."), QStringLiteral("ex1.png"));
        s2 = db.addQuestion(QStringLiteral("Second"), QStringLiteral("S"), 1,
                            {{QStringLiteral("a"), true}, {QStringLiteral("b")}, {QStringLiteral("c")}});
        matching = rows.matching();
        simulation = rows.simulation();
        db.drawExam({s1, s2, matching, simulation});
    }
};

// What a row opens and where the time then runs out: inside a box or a modal window
// the test waits for, beside the about box, or where the row itself says.
enum class Where { Box, ModalWindow, AboutBox, Row };

// Lets the time run out now, from inside whatever loop runs; names what was open.
using RunOut = std::function<void(const QString &open)>;

struct Row {
    const char *name;
    Where where;
    QString waitFor;                                     // the box's text, or the modal window's class
    std::function<void(frmExam *, Bank &)> prepare;      // brings the exam to the question and answers it
    std::function<void(frmExam *, Bank &, RunOut)> open; // opens the box or window; returns once it is closed
    bool answerOnScreen = true;                          // an S question with a chosen answer is on screen
};

void next(frmExam *exam) { click(exam, "cmdnext"); }
void previous(frmExam *exam) { click(exam, "cmdPrev"); }

// Opens the review list and runs `inside` while it is open.
void inReviewList(frmExam *exam, std::function<void(frmReview *)> inside)
{
    whenModal([inside](QWidget *w) {
        if (auto *list = qobject_cast<frmReview *>(w))
            inside(list);
    });
    click(exam, "cmdReview");
}

void inFeedback(frmExam *exam, std::function<void(frmfeedback *)> inside)
{
    whenModal([inside](QWidget *w) {
        if (auto *f = qobject_cast<frmfeedback *>(w))
            inside(f);
    });
    QTest::mouseClick(exam->lblsendfeedback, Qt::LeftButton);
}

void showAnswerOf(frmExam *exam, int position)
{
    for (int i = 1; i < position; ++i)
        next(exam);
    click(exam, "cmdShowAns");
}

QList<Row> rows()
{
    auto answerFirst = [](frmExam *exam, Bank &) { choose(exam, 2); };
    auto answerSecond = [](frmExam *exam, Bank &) {
        next(exam);
        choose(exam, 2);
    };
    auto none = [](frmExam *, Bank &) {};
    return {
        // The exam window's own boxes.
        {"last question", Where::Box, QStringLiteral("You are at the last question"),
         [](frmExam *exam, Bank &b) {
             b.db.exec(QStringLiteral("DELETE FROM QuestIds WHERE QId IN (?, ?)"), {b.matching, b.simulation});
             next(exam);
             choose(exam, 2);
         },
         [](frmExam *exam, Bank &, RunOut) { next(exam); }},
        {"first question", Where::Box, QStringLiteral("You are at the first question"),
         [](frmExam *exam, Bank &) {
             next(exam);
             previous(exam);
             choose(exam, 2);
         },
         [](frmExam *exam, Bank &, RunOut) { previous(exam); }},
        {"reset", Where::Box, QStringLiteral("Do you want to reset the answers?"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { click(exam, "cmdReset"); }},
        {"end exam", Where::Box, QStringLiteral("Do you want to end the exam"), answerSecond,
         [](frmExam *exam, Bank &, RunOut) { click(exam, "cmdEndExam"); }},
        {"close box", Where::Box, QStringLiteral("Do you want to end the exam"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { exam->close(); }},
        // The review list's boxes.
        {"review list, no bookmarked questions", Where::Box, QStringLiteral("Bookmarked questions are not available"),
         answerFirst,
         [](frmExam *exam, Bank &, RunOut) {
             inReviewList(exam, [](frmReview *list) {
                 const int i = list->cmbreview->findText(QStringLiteral("Bookmarked Questions only"));
                 list->cmbreview->setCurrentIndex(i);
                 emit list->cmbreview->activated(i);
             });
         }},
        {"review list, question gone from the bank", Where::Box,
         QStringLiteral("The question at position 2 cannot be shown: it is no longer in the question bank."), answerFirst,
         [](frmExam *exam, Bank &b, RunOut) {
             inReviewList(exam, [&b](frmReview *list) {
                 b.db.exec(QStringLiteral("DELETE FROM Questions WHERE QId = ?"), {b.s2});
                 QTableWidget *grid = list->msgReview;
                 const QPoint cell = grid->visualItemRect(grid->item(1, 0)).center();
                 QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
                 QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
             });
         }},
        {"review list, end exam", Where::Box, QStringLiteral("Do you want to end the exam"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { inReviewList(exam, [](frmReview *list) { click(list, "cmdGrade"); }); }},
        // The feedback window's boxes.
        {"feedback, no sender", Where::Box, QStringLiteral("Please enter the from address"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { inFeedback(exam, [](frmfeedback *f) { click(f, "cmdsend"); }); }},
        {"feedback, waiting for the server", Where::Row, QStringLiteral("the wait for the server"), answerFirst,
         [](frmExam *exam, Bank &, RunOut runOut) {
             // A server that takes the request and never answers.
             auto *server = new QTcpServer(exam);
             server->listen(QHostAddress::LocalHost);
             QSettings settings(QStringLiteral("Quizmere"), QStringLiteral("Quizmere"));
             settings.setValue(QLatin1String(frmfeedback::kUrlKey),
                               QStringLiteral("http://127.0.0.1:%1/Feedback.php").arg(server->serverPort()));
             settings.setValue(QLatin1String(frmfeedback::kTimeoutKey), 60000);
             inFeedback(exam, [runOut](frmfeedback *f) {
                 child<QLineEdit>(f, "txtfromaddr")->setText(QStringLiteral("dana@example.org"));
                 child<QPlainTextEdit>(f, "txtmessage")->setPlainText(QStringLiteral("Question two is unclear."));
                 // Runs inside the wait that the send starts.
                 QTimer::singleShot(50, [runOut] { runOut(QStringLiteral("the wait for the server")); });
                 click(f, "cmdsend");
             });
         }},
        // Modal windows over the exam.
        {"exhibit", Where::ModalWindow, QStringLiteral("frmExhibit"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { click(exam, "cmdExhibit"); }},
        {"flash card", Where::ModalWindow, QStringLiteral("frmFlashCard"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { click(exam, "cmdFlash"); }},
        {"review list", Where::ModalWindow, QStringLiteral("frmReview"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { click(exam, "cmdReview"); }},
        {"feedback", Where::ModalWindow, QStringLiteral("frmfeedback"), answerFirst,
         [](frmExam *exam, Bank &, RunOut) { QTest::mouseClick(exam->lblsendfeedback, Qt::LeftButton); }},
        {"matching window", Where::ModalWindow, QStringLiteral("frmDrag"), none,
         [](frmExam *exam, Bank &, RunOut) { showAnswerOf(exam, 3); }, false},
        {"router-simulation window", Where::ModalWindow, QStringLiteral("frmsimultor"), none,
         [](frmExam *exam, Bank &, RunOut) { showAnswerOf(exam, 4); }, false},
        {"about box", Where::AboutBox, QString(), answerFirst, [](frmExam *exam, Bank &, RunOut) { trigger(exam, "mnuAbout"); }},
    };
}

} // namespace

class TestTimeOut : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void endsOnceOverWhateverIsOpen_data()
    {
        QTest::addColumn<int>("row");
        const QList<Row> all = rows();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }

    void endsOnceOverWhateverIsOpen()
    {
        QFETCH(int, row);
        const Row r = rows().at(row);
        Bank b;
        frmExam *exam = openExam(4, false, 1);
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QPointer<frmExam> guard(exam);
        r.prepare(exam, b);
        const int onScreen = logic::session().gintCurQId;
        const QList<int> chosen = examtest::chosen(exam);
        for (int i = 0; i < 59; ++i)
            exam->tmrExamTime_Timer();
        QCOMPARE(exam->lblTime->text(), QStringLiteral("00:00:00"));

        RealBoxes real;
        LeftoverBoxes watchdog;
        bool timedOut = false;
        QString openWhenTimedOut;
        // The next tick, from inside the loop of what is open: the time-out's own box
        // is answered as a candidate answers it.
        QStringList boxesBesideTheTimeOut;
        auto runOut = [&](const QString &what) {
            openWhenTimedOut = what;
            whenBoxOpen(kTimeOut, [&](QMessageBox *box) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *other = qobject_cast<QMessageBox *>(w); other && other != box && other->isVisible())
                        boxesBesideTheTimeOut << other->text();
                box->button(QMessageBox::Ok)->click();
            });
            timedOut = true;
            exam->tmrExamTime_Timer();
        };
        switch (r.where) {
        case Where::Box:
            whenBoxOpen(r.waitFor, [&](QMessageBox *box) { runOut(box->text()); });
            r.open(exam, b, runOut);
            break;
        case Where::ModalWindow:
            whenModal([&](QWidget *w) { runOut(QString::fromLatin1(w->metaObject()->className())); });
            r.open(exam, b, runOut);
            break;
        case Where::Row:
            r.open(exam, b, runOut);
            break;
        case Where::AboutBox:
            r.open(exam, b, runOut);
            QVERIFY(forms::isLoaded<frmAbout>());
            runOut(QStringLiteral("frmAbout"));
            break;
        }

        QVERIFY2(timedOut, "the time did not run out inside the open box or window");
        QCOMPARE(openWhenTimedOut, r.where == Where::AboutBox ? QStringLiteral("frmAbout") : r.waitFor);
        // Every box the program showed closed by itself, and the time-out was told once.
        QCOMPARE(boxesBesideTheTimeOut, QStringList());   // the box that was open went first
        QCOMPARE(watchdog.answered(), QStringList());
        QVERIFY(!openBox());
        QStringList expected{kTimeOut};
        if (r.where == Where::Box)
            expected.prepend(r.waitFor);
        QStringList shown;
        for (const MsgBox::Shown &s : MsgBox::shown())
            shown << s.text;
        QCOMPARE(shown, expected);

        // The exam ended once, into the grade report, with everything over it closed.
        QVERIFY(!forms::isLoaded<frmExam>());
        for (const char *name : {"frmReview", "frmExhibit", "frmFlashCard", "frmfeedback", "frmDrag", "frmsimultor", "frmAbout"})
            QVERIFY2(!forms::find(name) || !forms::find(name)->isLoaded(), name);
        auto *grade = qobject_cast<frmGrade *>(forms::find("frmGrade"));
        QVERIFY(grade && grade->isVisible());
        QVERIFY(!grade->cmdrevincor->isEnabled());
        // The answer on screen was stored before the grade window scored it.
        if (r.answerOnScreen) {
            QCOMPARE(chosen, QList<int>{2});
            const int picked = b.db.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""),
                                         {onScreen})[1];
            QCOMPARE(b.db.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ?"), {onScreen}), QList<int>{picked});
            QCOMPARE(b.db.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {onScreen}), QList<int>{1});
        }
        // The exam window goes once nothing runs over it any more.
        QTRY_VERIFY(!guard);
    }

    // A fatal database error on screen when the time runs out: the program ends as the
    // message says, and the clock does not start an end of its own meanwhile.
    void fatalErrorOnScreenKeepsTheClockStill()
    {
        Bank b;
        frmExam *exam = openExam(4, false, 1);
        QVERIFY(QTest::qWaitForWindowActive(exam));
        for (int i = 0; i < 59; ++i)
            exam->tmrExamTime_Timer();
        app::installFatalDatabaseHandler();
        RealBoxes real;
        LeftoverBoxes watchdog(3000);
        QString shownAtTimeOut;
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box && box->text().startsWith(QStringLiteral("A database error occurred and the program must end.")));
            exam->tmrExamTime_Timer();
            shownAtTimeOut = exam->lblTime->text();
            box->button(QMessageBox::Ok)->click();
        });
        bool thrown = false;
        try {
            db::execute(QStringLiteral("SELECT * FROM Missing"));
        } catch (const db::DbError &) {
            thrown = true;
        }
        db::setFailureHandler({});
        QVERIFY(thrown);
        QCOMPARE(shownAtTimeOut, QStringLiteral("00:00:00"));
        QCOMPARE(exits(), QList<int>{2});
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(watchdog.answered(), QStringList());
        QVERIFY(!forms::find("frmGrade"));
    }
};

QTEST_MAIN(TestTimeOut)
#include "tst_timeout.moc"
