// A candidate's whole way through the program, window by window, as the delivered
// program is started: login, mode, learn-mode settings or an exam, the exam window.
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "app/startup.h"
#include "exam/frmexam.h"
#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing;

namespace {

// Runs the program's Main on the bank's folder, presses Enter on the login window with the name it
// offers, and returns the mode window only if that click loaded it. A nonzero result from Main or
// a rejected login gives nullptr, so each caller checks the pointer with QVERIFY before using it.
frmMode *logIn(const TestDb &bank)
{
    if (Main(bank.folder()) != 0)
        return nullptr;
    click(forms::find("frmLogin"), "cmdEnter");
    return forms::isLoaded<frmMode>() ? forms::get<frmMode>() : nullptr;
}

// Converts a pixel value to twips so the resize checks compare places in twips, the unit in which
// their 30-unit slack is set.
int twipsOf(int px) { return twips::fromPx(px); }

} // namespace

class TestJourney : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot, so every test shares one application object.
    void initTestCase() { initApplication(); }

    // A 12-question bank is enough for a 4-question learn exam that starts at question 3: the
    // window counts "1 of 4" and its first question is QId 3, then QId 4.
    void learnModeFromNumberedQuestions()
    {
        TestDb bank;
        bank.addQuestions(12);
        frmMode *mode = logIn(bank);
        QVERIFY(mode && mode->isVisible());
        clickIndicator(mode->optLearn);
        click(mode, "cmdNext");

        auto *settings = forms::find("FrmSettings");
        QVERIFY(settings && settings->isVisible());
        // Picks the numbered-questions option, so txtQuestNum and txtStartFrom decide the range.
        // Each field is cleared before typing so the typed digit replaces the field's text instead
        // of adding to it.
        clickIndicator(child<QRadioButton>(settings, "Optselectnoques"));
        auto *count = child<QLineEdit>(settings, "txtQuestNum");
        auto *from = child<QLineEdit>(settings, "txtStartFrom");
        count->clear();
        QTest::keyClicks(count, QStringLiteral("4"));
        from->clear();
        QTest::keyClicks(from, QStringLiteral("3"));
        // Emptying the message log before Next means any message found afterwards came from the
        // settings checks, and its text is printed if the check fails.
        MsgBox::clear();
        click(settings, "cmdNext");
        QVERIFY2(MsgBox::shown().isEmpty(), qPrintable(MsgBox::last().text));

        auto *exam = forms::get<frmExam>();
        QVERIFY(exam->isVisible());
        // The counter is the position in the drawn exam, while lblQId is the bank's question
        // number.
        QCOMPARE(exam->lblslno->text(), QStringLiteral("1 of 4"));
        QCOMPARE(exam->lblQId->text(), QStringLiteral("3"));
        QVERIFY(exam->cmdShowAns->isVisible());

        // The key of question 3 is its first answer, shown first: Show Answer selects and colours it.
        QCOMPARE(examtest::choice(exam)->lblAnswers[1]->text(), QStringLiteral("Answer 3.1"));
        // Show Answer must both check the key's option button and paint its label 0xC0FFC0.
        click(exam, "cmdShowAns");
        QVERIFY(examtest::choice(exam)->optAnswer[1]->isChecked());
        QCOMPARE(backcolor::get(examtest::choice(exam)->lblAnswers[1], 0), 0xC0FFC0u);
        click(exam, "cmdnext");
        QCOMPARE(exam->lblQId->text(), QStringLiteral("4"));
        click(exam, "cmdPrev");
        QCOMPARE(exam->lblQId->text(), QStringLiteral("3"));
        // After moving on and back, exactly one QuestIds row for QId 3 is marked attempted and not
        // incorrect.
        QCOMPARE(bank.count(QStringLiteral("QuestIds"), QStringLiteral("QId = 3 AND Attempted = 1 AND Incorrect = 0")), 1);

        // The bookmark is ticked before moving on, and after Next the BookMark table holds QId 3
        // and nothing else.
        exam->chkBookMark->click();
        click(exam, "cmdnext");
        QCOMPARE(bank.ints(QStringLiteral("SELECT QId FROM BookMark")), QList<int>{3});
    }

    // 200 questions give two practice exams, so option 3 is the Final Exam, which draws 90
    // questions.
    void finalExamOfTheDeliveredSize()
    {
        TestDb bank;
        bank.addQuestions(200);
        frmMode *mode = logIn(bank);
        QVERIFY(mode);
        QCOMPARE(mode->optExamNum.count(), 4);   // template, Exam1, Exam2, Final Exam
        clickIndicator(mode->optExam);
        clickIndicator(mode->optExamNum[3]);
        click(mode, "cmdNext");

        auto *exam = forms::get<frmExam>();
        QVERIFY(exam->isVisible());
        // Starting an exam unloads the mode window, so looking it up by name finds nothing.
        QVERIFY(!forms::find("frmMode"));
        QCOMPARE(exam->windowTitle(), QStringLiteral("Final Exam"));
        QCOMPARE(exam->lblslno->text(), QStringLiteral("1 of 90"));
        // Exams hide Show Answer, unlike the learn mode above.
        QVERIFY(!exam->cmdShowAns->isVisible());
        // 90 rows with 90 distinct QIds means the draw repeats no question.
        QCOMPARE(bank.count(QStringLiteral("QuestIds")), 90);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(DISTINCT QId) FROM QuestIds")).toInt(), 90);
    }

    // Builds a two-question exam by hand and shows the exam window directly, without the login and
    // mode windows.
    void examWindowKeepsItsProportionsWhenResized()
    {
        TestDb bank;
        bank.addQuestions(2);
        // Fills QuestIds and AnsIds directly. Each Answers row's Index serves as its AnsId, so
        // every stored answer belongs to the exam.
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (1, 1), (2, 2)"));
        bank.exec(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) SELECT \"Index\", \"Index\", QId FROM Answers"));
        // These are the session values the exam window reads when it is shown: time, question
        // count and title.
        logic::session().gintExamTime = 60;
        logic::session().gintNoOfQues = 2;
        logic::session().gstrExamTitle = QStringLiteral("Quillmarsh Practice Tests");
        auto *exam = forms::get<frmExam>();
        exam->showForm();
        // Measurements are taken on the client area, not the outer window, so borders and title
        // bar do not enter the ratios.
        QWidget *c = exam->client();
        const QSize before = c->size();
        const QRect next = exam->cmdnext->geometry();
        const QRect frame = examtest::choice(exam)->geometry();

        // Grows the window by half. QTRY_VERIFY keeps polling until the client area has actually
        // widened, because the resize is not applied at once.
        exam->resize(exam->width() * 3 / 2, exam->height() * 3 / 2);
        QTRY_VERIFY(c->width() > before.width());
        // Places and sizes follow the control area in whole percentages.
        const double sx = double(c->width()) / before.width();
        const double sy = double(c->height()) / before.height();
        // The slack is 2% of the original value plus 30 twips. For example, a frame 6000 twips
        // wide at sx 1.5 must end within 150 of 9000.
        QVERIFY(qAbs(twipsOf(examtest::choice(exam)->width()) - twipsOf(frame.width()) * sx) <= twipsOf(frame.width()) * 0.02 + 30);
        QVERIFY(qAbs(twipsOf(examtest::choice(exam)->y()) - twipsOf(frame.y()) * sy) <= twipsOf(frame.y()) * 0.02 + 30);
        QVERIFY(qAbs(twipsOf(exam->cmdnext->x()) - twipsOf(next.x()) * sx) <= twipsOf(next.x()) * 0.02 + 30);
        // Even after scaling, Next must not pass the right edge of the client area.
        QVERIFY(exam->cmdnext->geometry().right() <= c->width());

        // Back to the working size, the same places again.
        exam->resize(1, 1);
        // A request for 1x1 has to settle at the starting client size, not below it.
        QTRY_COMPARE(c->size(), before);
        // Back at that size, positions may differ only by the 2-pixel rounding left by the
        // percentage scaling.
        QVERIFY(qAbs(exam->cmdnext->x() - next.x()) <= 2);
        QVERIFY(qAbs(examtest::choice(exam)->width() - frame.width()) <= 2);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in order.
QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
