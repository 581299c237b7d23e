// The learn-mode settings window: its sources, its entry checks and the exam it starts.
#include "app/frmcustomizeques.h"
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "exam/frmexam.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing;

namespace {
// Returns the shared settings window after showing it. If it does not become active, it only logs
// a warning and still returns the window, so later checks report the failure.
FrmSettings *openSettings()
{
    FrmSettings *settings = forms::get<FrmSettings>();
    settings->showForm();
    if (!QTest::qWaitForWindowActive(settings))
        qWarning("the settings window did not become active");
    return settings;
}

// These helpers look up children by object name, so each name must match a control that exists in
// the settings window.
QLineEdit *box(QWidget *settings, const char *name) { return child<QLineEdit>(settings, name); }
QString text(QWidget *settings, const char *name) { return box(settings, name)->text(); }
QString available(QWidget *settings) { return child<QLabel>(settings, "lblAvailQuest")->text(); }

// Clicks into a box and types `typed` in place of its text.
void typeInto(QLineEdit *box, const QString &typed)
{
    // The click comes first because clicking into a count box has an effect of its own: on an
    // editable box it chooses the number-of-questions source.
    QTest::mouseClick(box, Qt::LeftButton);
    // Typing goes through key events, one character at a time, so the box's digit filter sees each
    // character just as it would from a user.
    box->clear();
    QTest::keyClicks(box, typed);
}

// Adds one bookmark row per question id, in the order given, so tests can check that the draw
// sorts them.
void bookmark(TestDb &bank, const QList<int> &qids)
{
    for (int q : qids)
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {q});
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all test functions, setting up the application they share.
    void initTestCase() { initApplication(); }

    // With 40 questions and no changes, Next draws the whole bank in bank order, stores each
    // question's answers, and moves from settings to the exam window.
    void opensOnTheWholeBankAndDrawsItInOrder()
    {
        TestDb bank;
        bank.addQuestions(40);
        FrmSettings *settings = openSettings();
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("40"));
        QCOMPARE(available(settings), QStringLiteral("40"));
        QCOMPARE(text(settings, "txtStartFrom"), QStringLiteral("1"));
        // The exam time defaults to 180 minutes, which is copied into the session below.
        QCOMPARE(text(settings, "txtMin"), QStringLiteral("180"));
        QVERIFY(child<QRadioButton>(settings, "optAll")->isChecked());
        QVERIFY(!box(settings, "txtQuestNum")->isReadOnly() && !box(settings, "txtStartFrom")->isReadOnly());
        QCOMPARE(settings->focusWidget(), child<QWidget>(settings, "cmdNext"));

        click(settings, "cmdNext");
        QVERIFY(MsgBox::shown().isEmpty());
        // bankPositions(bank, 1, 40) lists the ids at bank positions 1 to 40, so this checks that
        // questions are drawn in order with no shuffling.
        QCOMPARE(drawnQids(bank), bankPositions(bank, 1, 40));
        QVERIFY(indexesRunFromOne(bank));
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, bankPositions(bank, 1, 40)));
        QCOMPARE(logic::session().gintExamTime, qint16(180));
        QCOMPARE(logic::session().gintNoOfQues, qint16(40));
        QVERIFY(forms::isLoaded<frmExam>() && forms::get<frmExam>()->isVisible());
        QVERIFY(!forms::get<frmExam>()->chkBookMark->isChecked());
        // Starting the exam unloads the settings window rather than just hiding it.
        QVERIFY(!forms::isLoaded<FrmSettings>());
        // The draw's progress loaded the mode window again, hidden.
        QVERIFY(forms::isLoaded<frmMode>());
        QVERIFY(!forms::get<frmMode>()->isVisible());
        // The mode window's progress bar keeps the value the draw left on it.
        QCOMPARE(forms::get<frmMode>()->prgMode->value(), 9);
    }

    // Checks that clicking into an editable count box chooses the number-of-questions source, and
    // that this does not happen when another source has locked the boxes.
    void clickingIntoTheCountBoxChoosesANumberOfQuestions()
    {
        TestDb bank;
        bank.addQuestions(30);
        bookmark(bank, {4, 5});
        FrmSettings *settings = openSettings();
        auto *number = child<QRadioButton>(settings, "Optselectnoques");
        // Clicking the start box is enough; nothing is typed, and both boxes keep the values the
        // whole-bank source gave them.
        QTest::mouseClick(box(settings, "txtStartFrom"), Qt::LeftButton);
        QVERIFY(number->isChecked());
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("30"));
        QCOMPARE(text(settings, "txtStartFrom"), QStringLiteral("1"));

        // The other sources lock both boxes; clicking into them then changes nothing.
        clickIndicator(child<QRadioButton>(settings, "optBookMark"));
        // With bookmarks 4 and 5 present, the bookmark source sets both the count and the
        // available label to 2.
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("2"));
        QCOMPARE(available(settings), QStringLiteral("2"));
        QVERIFY(box(settings, "txtQuestNum")->isReadOnly() && box(settings, "txtStartFrom")->isReadOnly());
        // The box is read-only here, so the click must not switch the source back to number.
        QTest::mouseClick(box(settings, "txtQuestNum"), Qt::LeftButton);
        QVERIFY(!number->isChecked());
        // Going back to the whole bank restores the count to the bank size, 30, and keeps the
        // boxes locked.
        clickIndicator(child<QRadioButton>(settings, "optAll"));
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("30"));
        QTest::mouseClick(box(settings, "txtQuestNum"), Qt::LeftButton);
        QVERIFY(!number->isChecked());
        QVERIFY(box(settings, "txtQuestNum")->isReadOnly());
    }

    // Each row types one key into a box that already holds "12". It gives the text expected
    // afterwards and, for a refused key, the message, title and style expected; an empty message
    // means no message box.
    void countAndStartBoxesTakeOnlyDigits_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        const QString count = QStringLiteral("Please Enter only Numeric value for Number of Questions");
        const QString start = QStringLiteral("Please Enter only Numeric value for starting question number");
        // A refused key leaves "12" as it was and raises one Information box titled "Number of
        // Questions".
        QTest::newRow("count: letter") << "txtQuestNum" << int(Qt::Key_A) << "12" << count << "Number of Questions"
                                       << int(MsgBox::Information);
        QTest::newRow("count: Enter") << "txtQuestNum" << int(Qt::Key_Return) << "12" << count << "Number of Questions"
                                      << int(MsgBox::Information);
        QTest::newRow("count: minus") << "txtQuestNum" << int(Qt::Key_Minus) << "12" << count << "Number of Questions"
                                      << int(MsgBox::Information);
        // Digits and Backspace are accepted silently: "12" + 7 gives "127", and Backspace gives
        // "1".
        QTest::newRow("count: digit") << "txtQuestNum" << int(Qt::Key_7) << "127" << "" << "" << 0;
        QTest::newRow("count: Backspace") << "txtQuestNum" << int(Qt::Key_Backspace) << "1" << "" << "" << 0;
        // The start box uses its own wording, the program's name as title, and the OkOnly style,
        // which differ from the count box.
        QTest::newRow("start: letter") << "txtStartFrom" << int(Qt::Key_Z) << "12" << start << "Quizmere"
                                       << int(MsgBox::OkOnly);
        QTest::newRow("start: blank") << "txtStartFrom" << int(Qt::Key_Space) << "12" << start << "Quizmere"
                                      << int(MsgBox::OkOnly);
    }
    // Checks only the single key press, not the typing that came before it.
    void countAndStartBoxesTakeOnlyDigits()
    {
        QFETCH(QString, boxName);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, style);
        TestDb bank;
        bank.addQuestions(30);
        FrmSettings *settings = openSettings();
        QLineEdit *target = box(settings, boxName.toLatin1().constData());
        // "12" is typed first, as digits, so it passes the filter and gives the key under test a
        // known starting text.
        typeInto(target, QStringLiteral("12"));
        // Clears the record of shown message boxes, so only a box raised by the key under test is
        // counted.
        MsgBox::clear();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(target->text(), after);
        if (message.isEmpty()) {
            QVERIFY(MsgBox::shown().isEmpty());
        } else {
            QCOMPARE(MsgBox::shown().size(), 1);
            QCOMPARE(MsgBox::last().text, message);
            QCOMPARE(MsgBox::last().title, title);
            QCOMPARE(MsgBox::last().style, style);
        }
    }

    // Each row sets up one invalid entry and gives the one message Next must show, its title, and
    // the box that must then hold focus.
    void nextChecksTheEntries_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<QString>("source");   // all, bookmark or number
        QTest::addColumn<QString>("count");     // "-": as the window shows it
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");     // "": not looked at
        const QString eq = QStringLiteral("Exam Questions");
        const QString nq = QStringLiteral("Number of Questions");
        const QString prog = QStringLiteral("Quizmere");
        const QString et = QStringLiteral("Exam TIme");
        const QString properly = QStringLiteral("Please Specify the Time Properly");
        QTest::newRow("count empty") << 200 << "number" << "" << "1" << "180"
                                     << "Please Enter the number of Questions" << eq << "txtQuestNum";
        QTest::newRow("start empty") << 200 << "number" << "10" << "" << "180"
                                     << "Please Enter the starting Question number" << eq << "txtStartFrom";
        QTest::newRow("count zero") << 200 << "number" << "0" << "1" << "180"
                                    << "Number of Questions cannot be zero" << nq << "txtQuestNum";
        QTest::newRow("start zero") << 200 << "number" << "10" << "0" << "180"
                                    << "Starting Question Number cannot be zero" << prog << "txtStartFrom";
        // Starting at question 152, 50 questions would need positions 152 to 201, one beyond the
        // 200 in the bank, so Next refuses.
        QTest::newRow("50 from 152 of 200") << 200 << "number" << "50" << "152" << "180"
                                            << "Sufficient Questions not available" << eq << "txtQuestNum";
        // An empty bank is refused with the program's name as title, and no focus is checked
        // because no box is to blame.
        QTest::newRow("empty bank") << 0 << "all" << "-" << "-" << "180"
                                    << "Questions are not available" << prog << "";
        QTest::newRow("no bookmarks") << 10 << "bookmark" << "-" << "-" << "180"
                                      << "BookMarked questions are not available" << prog << "";
        QTest::newRow("time empty") << 10 << "all" << "-" << "-" << "" << "Please Enter the Time" << "Exam Time" << "txtMin";
        // The time must be made of digits only and must not be zero, so "0", "000", "9a" and "1 2"
        // all get the same message.
        QTest::newRow("time 0") << 10 << "all" << "-" << "-" << "0" << properly << et << "txtMin";
        QTest::newRow("time 000") << 10 << "all" << "-" << "-" << "000" << properly << et << "txtMin";
        QTest::newRow("time with a letter") << 10 << "all" << "-" << "-" << "9a" << properly << et << "txtMin";
        QTest::newRow("time with a blank") << 10 << "all" << "-" << "-" << "1 2" << properly << et << "txtMin";
        // The limit is below 1000 minutes, so 999 is the largest time accepted.
        QTest::newRow("time 1000") << 10 << "all" << "-" << "-" << "1000"
                                   << "Please Specify the Time Less than 1000 Minutes" << et << "txtMin";
        // An empty bank has no size to hold typed numbers against: they are range-checked.
        QTest::newRow("count beyond 16 bits") << 0 << "number" << "40000" << "1" << "180"
                                              << "Number of Questions should be a number from 0 to 32767" << nq
                                              << "txtQuestNum";
        // 99999 is refused in the same way for the start box.
        QTest::newRow("start beyond 16 bits") << 0 << "number" << "1" << "99999" << "180"
                                              << "Starting Question Number should be a number from 0 to 32767" << eq
                                              << "txtStartFrom";
    }
    // Each refused Next must show exactly one Information box, keep the settings window loaded,
    // start no exam and leave the earlier exam's QuestIds row untouched.
    void nextChecksTheEntries()
    {
        QFETCH(int, bankSize);
        QFETCH(QString, source);
        QFETCH(QString, count);
        QFETCH(QString, start);
        QFETCH(QString, minutes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        TestDb bank;
        bank.addQuestions(bankSize);
        // The exam state of an earlier exam must survive a refused Next.
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (1, 777)"));
        FrmSettings *settings = openSettings();
        if (source == QLatin1String("bookmark"))
            clickIndicator(child<QRadioButton>(settings, "optBookMark"));
        if (count != QLatin1String("-"))
            typeInto(box(settings, "txtQuestNum"), count);
        if (start != QLatin1String("-"))
            typeInto(box(settings, "txtStartFrom"), start);
        typeInto(box(settings, "txtMin"), minutes);
        QCOMPARE(child<QRadioButton>(settings, "Optselectnoques")->isChecked(), source == QLatin1String("number"));
        MsgBox::clear();
        click(settings, "cmdNext");
        // Exactly one message box, so the first check that fails is the only one that speaks.
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, message);
        QCOMPARE(MsgBox::last().title, title);
        QCOMPARE(MsgBox::last().style, int(MsgBox::Information));
        if (!focus.isEmpty())
            QCOMPARE(settings->focusWidget()->objectName(), focus);
        QVERIFY(forms::isLoaded<FrmSettings>());
        QVERIFY(!forms::exists<frmExam>());
        QCOMPARE(drawnQids(bank), (QList<int>{777}));
    }

    // Bookmarks are added as 12, 3, 7; the draw returns them in id order, and the exam window's
    // bookmark box starts ticked.
    void bookmarkedQuestionsTickTheExamBookmarkBox()
    {
        TestDb bank;
        bank.addQuestions(20);
        bookmark(bank, {12, 3, 7});
        FrmSettings *settings = openSettings();
        clickIndicator(child<QRadioButton>(settings, "optBookMark"));
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("3"));
        QCOMPARE(text(settings, "txtStartFrom"), QStringLiteral("1"));
        click(settings, "cmdNext");
        QVERIFY(MsgBox::shown().isEmpty());
        // The ids come back sorted as 3, 7, 12, not in the order the bookmarks were inserted.
        QCOMPARE(drawnQids(bank), (QList<int>{3, 7, 12}));
        QCOMPARE(ansRows(bank), storedAnswerRows(bank, {3, 7, 12}));
        QCOMPARE(logic::session().gintNoOfQues, qint16(3));
        frmExam *exam = forms::get<frmExam>();
        QVERIFY(exam->isLoaded() && exam->isVisible());
        QVERIFY(exam->chkBookMark->isChecked());
    }

    // Checks that choosing the custom source takes questions from the categories ticked in the
    // modal category dialog, and refuses to start when none is ticked.
    void chosenCategoriesAreTheSource()
    {
        TestDb bank;
        // addQuestions(n, category) returns the ids it created, kept here to build the expected
        // draw.
        const QList<int> first = bank.addQuestions(5, 1);
        bank.addQuestions(4, 2);
        const QList<int> third = bank.addQuestions(3, 3);
        FrmSettings *settings = openSettings();
        // Registers the handler before the dialog opens, because choosing the custom source below
        // opens the dialog modally and waits for it. Clicking chkcust(2) toggles it, leaving
        // categories 1 and 3.
        whenModal([](QWidget *categories) {
            clickIndicator(child<QCheckBox>(categories, "chkcust(2)"));
            click(categories, "cmdsaveclose");
        });
        clickIndicator(child<QRadioButton>(settings, "optCustom"));
        // Save and close unloads the category dialog, not just hides it.
        QVERIFY(!forms::isLoaded<frmcustomizeques>());
        // Categories 1 and 3 hold 5 + 3 = 8 questions.
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("8"));
        QCOMPARE(available(settings), QStringLiteral("8"));
        QCOMPARE(text(settings, "txtStartFrom"), QStringLiteral("1"));
        QVERIFY(box(settings, "txtQuestNum")->isReadOnly());
        click(settings, "cmdNext");
        // The drawn ids are category 1's followed by category 3's.
        QCOMPARE(drawnQids(bank), first + third);
        QCOMPARE(logic::session().gintNoOfQues, qint16(8));

        // No category chosen: nothing to start.
        settings = openSettings();
        whenModal([](QWidget *categories) {
            // Clicking each of the three boxes toggles all of them, which leaves no category
            // ticked.
            for (int i = 1; i <= 3; ++i)
                clickIndicator(child<QCheckBox>(categories, QStringLiteral("chkcust(%1)").arg(i).toLatin1().constData()));
            click(categories, "cmdsaveclose");
        });
        clickIndicator(child<QRadioButton>(settings, "optCustom"));
        // With nothing chosen, both the count and the start show 0, and Next is refused with the
        // custom-source message.
        QCOMPARE(text(settings, "txtQuestNum"), QStringLiteral("0"));
        QCOMPARE(text(settings, "txtStartFrom"), QStringLiteral("0"));
        click(settings, "cmdNext");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Number of Customize Questions cannot be zero"));
        QVERIFY(forms::isLoaded<FrmSettings>());
    }

    // Draws 20 questions from position 41 with questions and answers shuffled, then checks the set
    // drawn, the order and each question's answers.
    void numberOfQuestionsFromAStartShuffled()
    {
        TestDb bank;
        bank.addQuestions(200);
        FrmSettings *settings = openSettings();
        typeInto(box(settings, "txtQuestNum"), QStringLiteral("20"));
        typeInto(box(settings, "txtStartFrom"), QStringLiteral("41"));
        // The leading zero is accepted, and "0999" is read as 999 minutes, just under the 1000
        // limit.
        typeInto(box(settings, "txtMin"), QStringLiteral("0999"));
        clickIndicator(child<QCheckBox>(settings, "chkRandQuest"));
        clickIndicator(child<QCheckBox>(settings, "chkRandAns"));
        // A fixed seed makes the shuffle the same on every run, so the checks that the order has
        // changed are repeatable.
        rnd::seed(11);
        click(settings, "cmdNext");
        QVERIFY(MsgBox::shown().isEmpty());
        const QList<int> qids = drawnQids(bank);
        // Shuffling changes only the order: sorted, the ids are exactly those at positions 41 to
        // 60.
        QCOMPARE(sorted(qids), bankPositions(bank, 41, 60));
        QVERIFY(qids != sorted(qids));
        QCOMPARE(logic::session().gintExamTime, qint16(999));
        QCOMPARE(logic::session().gintNoOfQues, qint16(20));
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("DiffLvl IS NOT NULL")), 0);

        // Each question keeps its own answers, in a shuffled order, numbered on from question to question.
        const QList<AnsRow> rows = ansRows(bank);
        const QList<AnsRow> stored = storedAnswerRows(bank, qids);
        QCOMPARE(rows.size(), stored.size());
        bool someShuffled = false;
        // The loop treats every 4 consecutive answer rows as one question's answers, so it relies
        // on each question in the bank having 4 answers.
        for (int i = 0; i < rows.size(); i += 4) {
            QList<int> got, want;
            for (int j = i; j < i + 4; ++j) {
                // Answer indexes run on from 1 across all questions, not restarting for each
                // question.
                QCOMPARE(rows.at(j).index, j + 1);
                QCOMPARE(rows.at(j).qid, stored.at(j).qid);
                got << rows.at(j).ansId;
                want << stored.at(j).ansId;
            }
            // The stored answers come back in ascending id order, so sorting the drawn ones must
            // give the same list.
            QCOMPARE(sorted(got), want);
            someShuffled = someShuffled || got != want;
        }
        // With the seed above, at least one question's answers must have moved, proving that the
        // answers were shuffled.
        QVERIFY(someShuffled);
    }

    // Even with a count typed in, an empty bank is refused before the count is looked at, and the
    // window stays open with no exam.
    void emptyBankStartsNoExam()
    {
        TestDb bank;
        FrmSettings *settings = openSettings();
        typeInto(box(settings, "txtQuestNum"), QStringLiteral("5"));
        click(settings, "cmdNext");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Questions are not available"));
        QVERIFY(forms::isLoaded<FrmSettings>());
        QVERIFY(!forms::exists<frmExam>());
    }

    void backAndCloseShowTheModeWindow_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Back") << false;
        QTest::newRow("close box") << true;
    }
    // Back and the window's own close both unload the settings window, show the mode window, and
    // start no exam.
    void backAndCloseShowTheModeWindow()
    {
        QFETCH(bool, byClose);
        TestDb bank;
        bank.addQuestions(10);
        FrmSettings *settings = openSettings();
        if (byClose)
            settings->close();
        else
            click(settings, "cmdBack");
        QVERIFY(!forms::isLoaded<FrmSettings>());
        QVERIFY(forms::isLoaded<frmMode>());
        QVERIFY(forms::get<frmMode>()->isVisible());
        QVERIFY(!forms::exists<frmExam>());
    }
};

// Expands to a main that creates the application object and runs every private slot of
// TestSettings.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
