// Text size of the single- and multiple-choice panel: steps by menu and shortcut,
// the limits, the stored size carried to later questions and exams, and what an
// odd or missing stored size gives.
#include "platform/msgbox.h"
#include "platform/twipgeometry.h"
#include "support/examfixture.h"

#include <QAction>
#include <QTest>

using namespace testing;
using namespace examtest;

namespace {

// Point size as a fractional value, so it compares directly against a `double` size in the checks
// below.
double points(const QWidget *w) { return w->font().pointSizeF(); }

// Reads the single stored size. `value(0, -1)` yields -1 when the table has no row, so a missing
// row fails a size comparison instead of reading out of range.
int storedSize(TestDb &bank) { return bank.ints(QStringLiteral("SELECT font_size FROM user_font")).value(0, -1); }

// "menu+" and "menu-" trigger the menu actions. Any other string is sent as a key press: "Ctrl+I"
// gives Ctrl+I, and every other string gives Ctrl+D.
void step(frmExam *exam, const QString &how)
{
    // A disabled menu item does nothing when chosen.
    if (how == QLatin1String("menu+")) {
        exam->mnuIncFont->trigger();
    } else if (how == QLatin1String("menu-")) {
        exam->mnuDecFont->trigger();
    } else {
        // The shortcut only reaches the exam window while it is the active window, so it is
        // activated first.
        exam->activateWindow();
        // QVERIFY inside a void helper returns from `step` only. The calling test goes on and then
        // fails on its own size check.
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QTest::keyClick(exam, how == QLatin1String("Ctrl+I") ? Qt::Key_I : Qt::Key_D, Qt::ControlModifier);
    }
}

// Every text of the panel has `size` points and the rows hang at their gaps below the question.
void verifyPanel(frmExam *exam, int size)
{
    // Multiple-choice questions show check boxes, and every other type shows option buttons.
    const bool multi = exam->strQuestType == QLatin1String("M");
    QCOMPARE(points(choice(exam)->lblQuest[1]), double(size));
    for (int k = 1; k <= choice(exam)->intAnsLbls; ++k) {
        QWidget *box = multi ? static_cast<QWidget *>(choice(exam)->chkAnswer[k]) : static_cast<QWidget *>(choice(exam)->optAnswer[k]);
        QCOMPARE(points(box), double(size));
        QCOMPARE(points(choice(exam)->lblAnswers[k]), double(size));
        // The label is as tall as its wrapped text needs at its current width, so a size change
        // must also resize each label.
        QCOMPARE(choice(exam)->lblAnswers[k]->height(), choice(exam)->lblAnswers[k]->heightForWidth(choice(exam)->lblAnswers[k]->width()));
        // Row 1 hangs 170 twips below the question label, and each later row hangs 100 twips below
        // the previous answer label. A difference of up to one pixel, in twips, is allowed.
        const int above = k == 1 ? tw::bottom(choice(exam)->lblQuest[1]) + 170 : tw::bottom(choice(exam)->lblAnswers[k - 1]) + 100;
        QVERIFY2(qAbs(tw::top(box) - above) <= twips::perPixel, qPrintable(QStringLiteral("row %1").arg(k)));
        // The answer label shares its row's top with its box.
        QCOMPARE(choice(exam)->lblAnswers[k]->y(), box->y());
    }
}

} // namespace

class TestTextSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void stepsStayWithinTheLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<bool>("decrease");
        // The rows mark 11 and 15 as the limits. From 14 an increase gives 15, which disables
        // Increase. At 15 or 11 a step leaves both the size and the stored value unchanged.
        QTest::newRow("14, Increase") << 14 << "menu+" << 15 << false << true;
        QTest::newRow("12, Decrease") << 12 << "menu-" << 11 << true << false;
        QTest::newRow("13, Ctrl+I") << 13 << "Ctrl+I" << 14 << true << true;
        QTest::newRow("13, Ctrl+D") << 13 << "Ctrl+D" << 12 << true << true;
        QTest::newRow("15, Ctrl+I does nothing") << 15 << "Ctrl+I" << 15 << false << true;
        QTest::newRow("15, Increase does nothing") << 15 << "menu+" << 15 << false << true;
        QTest::newRow("11, Ctrl+D does nothing") << 11 << "Ctrl+D" << 11 << true << false;
    }
    void stepsStayWithinTheLimits()
    {
        QFETCH(int, start);
        QFETCH(QString, how);
        QFETCH(int, size);
        QFETCH(bool, increase);
        QFETCH(bool, decrease);
        TestDb bank;
        // The stored size is set before the exam opens, so the first panel already uses `start`.
        bank.exec(QStringLiteral("UPDATE user_font SET font_size = ?"), {start});
        const int q = bank.addQuestion(QStringLiteral("Which layer routes packets between networks?"), QStringLiteral("S"),
                                       1, {{QStringLiteral("Network"), true}, {QStringLiteral("Data link"), false}, {QStringLiteral("Transport"), false}});
        // The hand-written single-choice question comes first, so it is the one on screen when the
        // exam opens.
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        verifyPanel(exam, start);

        step(exam, how);
        QCOMPARE(storedSize(bank), size);
        verifyPanel(exam, size);
        QCOMPARE(exam->mnuIncFont->isEnabled(), increase);
        QCOMPARE(exam->mnuDecFont->isEnabled(), decrease);
    }

    // The first question is a drag question with no answers. Two increases made there are stored
    // as 14, and the multiple-choice question reached with Next opens at 14.
    void sizeChosenOnAnotherTypeServesTheNextChoiceQuestion()
    {
        TestDb bank;
        const int drag = bank.addQuestion(QStringLiteral("Match them"), QStringLiteral("D"), 1, {});
        const int multi = bank.addQuestion(QStringLiteral("Pick two"), QStringLiteral("M"), 1,
                                           {{QStringLiteral("TCP"), true}, {QStringLiteral("UDP"), true}, {QStringLiteral("Hub"), false}});
        drawExam(bank, {drag, multi});
        frmExam *exam = openExam(2);
        trigger(exam, "mnuIncFont");
        trigger(exam, "mnuIncFont");
        QCOMPARE(storedSize(bank), 14);
        click(exam, "cmdnext");
        QCOMPARE(questionText(exam), QStringLiteral("Pick two"));
        verifyPanel(exam, 14);
    }

    void storedSizeServesTheNextExam()
    {
        TestDb bank;
        const QList<int> ids = bank.addQuestions(2);
        drawExam(bank, ids);
        frmExam *exam = openExam(2);
        trigger(exam, "mnuIncFont");
        // Queues the Yes answer for the end-exam confirmation before End Exam is clicked.
        MsgBox::queueAnswer(MsgBox::Yes);
        click(exam, "cmdEndExam");
        QVERIFY(!forms::exists<frmExam>());

        // A new exam reads the stored 13. That lies inside 11..15, so both menu items stay
        // enabled.
        exam = openExam(2);
        verifyPanel(exam, 13);
        QVERIFY(exam->mnuIncFont->isEnabled() && exam->mnuDecFont->isEnabled());
    }

    void missingOrOddStoredSizeGivesAUsableSize_data()
    {
        QTest::addColumn<QVariant>("stored");   // null: no row at all
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<bool>("decrease");
        // No row gives 12 with both steps allowed. A stored 0 becomes 11 with Decrease disabled,
        // and 99 becomes 15 with Increase disabled.
        QTest::newRow("no row") << QVariant() << 12 << true << true;
        QTest::newRow("0") << QVariant(0) << 11 << true << false;
        QTest::newRow("99") << QVariant(99) << 15 << false << true;
    }
    void missingOrOddStoredSizeGivesAUsableSize()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, size);
        QFETCH(bool, increase);
        QFETCH(bool, decrease);
        TestDb bank;
        // A null value deletes the row instead of storing a value.
        if (stored.isNull())
            bank.exec(QStringLiteral("DELETE FROM user_font"));
        else
            bank.exec(QStringLiteral("UPDATE user_font SET font_size = ?"), {stored});
        drawExam(bank, bank.addQuestions(2));
        frmExam *exam = openExam(2);
        verifyPanel(exam, size);
        QCOMPARE(exam->mnuIncFont->isEnabled(), increase);
        QCOMPARE(exam->mnuDecFont->isEnabled(), decrease);
        // The second question must keep the corrected size, not fall back to the odd stored value.
        click(exam, "cmdnext");
        verifyPanel(exam, size);
    }

    void savedResultExplanationFollowsTheAnswers()
    {
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("One of three"), QStringLiteral("S"), 1,
                                       {{QStringLiteral("X"), false}, {QStringLiteral("Y"), true}, {QStringLiteral("Z"), false}}, QStringLiteral("Y is the one."));
        drawExam(bank, {q});
        // Saved-results mode is set before the window is shown, so the panel opens with the
        // explanation label.
        logic::session().gblnSavedRes = logic::kTrue;
        frmExam *exam = forms::get<frmExam>();
        exam->showForm();
        QLabel *explanation = choice(exam)->lblexplninrev[0];
        QCOMPARE(points(explanation), 12.0);

        // The steps trace 12 → 13 → 12 → 11. After each one, the explanation follows the answers:
        // it sits 200 twips below the third answer and is 1860 twips narrower than the panel.
        for (const char *menu : {"mnuIncFont", "mnuDecFont", "mnuDecFont"}) {
            trigger(exam, menu);
            const int size = storedSize(bank);
            verifyPanel(exam, size);
            QCOMPARE(points(explanation), double(size));
            QVERIFY(qAbs(tw::top(explanation) - (tw::bottom(choice(exam)->lblAnswers[3]) + 200)) <= twips::perPixel);
            QCOMPARE(tw::width(explanation), tw::width(choice(exam)) - 1860);
        }
        QCOMPARE(storedSize(bank), 11);
    }
};

QTEST_MAIN(TestTextSize)
#include "tst_textsize.moc"
