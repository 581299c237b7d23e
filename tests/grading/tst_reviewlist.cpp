// The review list over a running exam: its rows, pictures, colours and flags, the
// filters, the jump to a question, End Exam and the time-out while it is open.
#include "gradingfixture.h"

#include <QComboBox>
#include <QMouseEvent>
#include "platform/units.h"
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTest>

using namespace testing;
using namespace gradingtest;

namespace {

// One row of the review list, reduced to what the tests compare: the first three cells joined with
// '|', the picture name kept in the fourth cell, and whether the row is highlighted.
struct ListRow {
    QString cells;     // S.No|QID|Question
    QString picture;   // correct.gif, incorrect.gif or empty
    // True only when all four cells of the row have the same highlight background. A row coloured
    // in only some of its cells counts as not coloured.
    bool coloured = false;
};

// Reads every row of msgReview into ListRow values, from top to bottom. Each of the first four
// cells must exist, because item() is dereferenced without a check.
QList<ListRow> listRows(frmReview *list)
{
    QList<ListRow> rows;
    QTableWidget *grid = list->msgReview;
    for (int r = 0; r < grid->rowCount(); ++r) {
        ListRow row;
        row.cells = QStringList{grid->item(r, 0)->text(), grid->item(r, 1)->text(), grid->item(r, 2)->text()}.join(QLatin1Char('|'));
        // The picture's file name is read from Qt::UserRole, not from the pixmap that is drawn.
        row.picture = grid->item(r, 3)->data(Qt::UserRole).toString();
        bool all = true;
        for (int c = 0; c < 4; ++c)
            all = all && grid->item(r, c)->background().color() == QColor(0xFF, 0xC0, 0xC0);
        row.coloured = all;
        // Marks a row whose stored name and drawn pixmap disagree: a name with no pixmap, or a
        // pixmap with no name. The suffix makes a comparison such as "correct.gif" fail, so the
        // name alone cannot pass the check.
        if (!grid->item(r, 3)->data(Qt::DecorationRole).value<QPixmap>().isNull() == row.picture.isEmpty())
            row.picture += QStringLiteral(" (not shown)");
        rows << row;
    }
    return rows;
}

// Opens the review list from the exam window and runs `inside` while it is up.
void withReviewList(frmExam *exam, std::function<void(frmReview *)> inside)
{
    // Stays false when no modal window appears. A list that never opened then fails the check
    // after the click instead of passing silently.
    bool ran = false;
    whenModal([&](QWidget *w) {
        auto *list = qobject_cast<frmReview *>(w);
        // When QVERIFY2 fails inside the lambda, it returns only from the lambda. Because ran is
        // set after it, a wrong window type also ends in the failure after the click.
        QVERIFY2(list, "the review list is not the modal window");
        ran = true;
        inside(list);
    });
    click(exam, "cmdReview");
    QVERIFY2(ran, "the review list did not open");
}

void pickFilter(frmReview *list, const QString &text)
{
    // findText returns -1 for a missing entry, such as the Incorrect filter in exam mode, and the
    // check then reports the text it could not find.
    const int i = list->cmbreview->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list->cmbreview->setCurrentIndex(i);
    // setCurrentIndex does not emit QComboBox::activated, which Qt sends only for a user's choice.
    // The signal is emitted by hand so that the list reacts as it would to a user.
    emit list->cmbreview->activated(i);
}

void doubleClickRow(frmReview *list, int row)
{
    QTableWidget *grid = list->msgReview;
    const QRect cell = grid->visualItemRect(grid->item(row, 0));
    // A single click on the centre of the row's first cell comes first, so the row is current
    // before the double click lands on the same spot.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Four questions: 1 and 3 single choice, 2 multiple choice, 4 of a type nobody knows.
struct Exam {
    // Question ids in the order drawExam received them, so ids[k] is the question at position k +
    // 1.
    QList<int> ids;
};

Exam makeExam(TestDb &bank)
{
    Exam e;
    // Question 1's key is its second answer, which is what choose(exam, 2) picks in the tests.
    e.ids << bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 1,
                              {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}, {QStringLiteral("Switch"), false}});
    e.ids << bank.addQuestion(QStringLiteral("Pick both protocols"), QStringLiteral("M"), 2,
                              {{QStringLiteral("OSPF"), true}, {QStringLiteral("RJ45"), false}, {QStringLiteral("BGP"), true}});
    e.ids << bank.addQuestion(QStringLiteral("Pick the port"), QStringLiteral("S"), 2,
                              {{QStringLiteral("22"), true}, {QStringLiteral("80"), false}});
    e.ids << bank.addQuestion(QStringLiteral("An unknown kind"), QStringLiteral("XX"), 3, {{QStringLiteral("A"), true}});
    drawExam(bank, e.ids);
    // A question the bank no longer holds gets no row.
    bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, DiffLvl) VALUES (5, 9999, 'B')"));
    copyPictures(bank);
    return e;
}

} // namespace

class TestReviewList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initGrading(); }

    void rowsShowEachQuestionsState_data()
    {
        QTest::addColumn<bool>("examMode");
        QTest::newRow("learn mode") << false;
        QTest::newRow("exam mode") << true;
    }
    void rowsShowEachQuestionsState()
    {
        QFETCH(bool, examMode);
        TestDb bank;
        const Exam e = makeExam(bank);
        frmExam *exam = startExam(4, examMode);
        choose(exam, 2);   // question 1 answered right; Review stores it
        // Question 2: every key answer and a wrong one ticked (wrong: the set must equal the key).
        for (int a : bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ?"), {e.ids[1]}))
            bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)"), {e.ids[1], a});
        // Question 2 bookmarked in learn mode's table, question 3 for this exam.
        bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {e.ids[1]});
        // BookMarkExam bookmarks question 3. The Bookmarked column checked later shows which of
        // the two tables each mode reads.
        bank.exec(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (?)"), {e.ids[2]});
        // Question 4 starts flagged as incorrect. Its unknown type keeps that flag through the
        // review, giving the 1 in fourth place below.
        bank.exec(QStringLiteral("UPDATE QuestIds SET Incorrect = 1 WHERE QId = ?"), {e.ids[3]});

        QList<ListRow> rows;
        QStringList combo;
        QString time, candidate;
        // Everything is copied out inside the callback, because cmdClose unloads the list before
        // withReviewList returns.
        withReviewList(exam, [&](frmReview *list) {
            rows = listRows(list);
            for (int i = 0; i < list->cmbreview->count(); ++i)
                combo << list->cmbreview->itemText(i);
            time = list->lblTime->text();
            candidate = list->lblCandName1->text();
            QCOMPARE(list->cmbreview->currentText(), QStringLiteral("[SELECT]"));
            click(list, "cmdClose");
        });
        QVERIFY(!forms::isLoaded<frmReview>());
        QCOMPARE(shownQId(exam).toInt(), e.ids[0]);   // Close keeps the question on screen

        // QuestIds has five rows but only four are listed, because the row pointing at 9999 has no
        // question in the bank.
        QCOMPARE(rows.size(), 4);
        const QString id = QStringLiteral("%1");
        QCOMPARE(rows[0].cells, QStringLiteral("1|") + id.arg(e.ids[0]) + QStringLiteral("|Pick the router"));
        QCOMPARE(rows[3].cells, QStringLiteral("4|") + id.arg(e.ids[3]) + QStringLiteral("|An unknown kind"));
        QCOMPARE(rows[0].picture, QStringLiteral("correct.gif"));
        QCOMPARE(rows[1].picture, QStringLiteral("correct.gif"));
        // Questions 1 and 2 have stored answers and show correct.gif. Question 3 has none and
        // shows incorrect.gif.
        QCOMPARE(rows[2].picture, QStringLiteral("incorrect.gif"));
        QCOMPARE(rows[3].picture, QString());   // no picture for an unknown type
        QCOMPARE(rows[0].coloured, false);
        QCOMPARE(rows[1].coloured, !examMode);   // learn-mode bookmarks count only in learn mode
        // Row 3 is highlighted in both modes, row 2 only in learn mode.
        QCOMPARE(rows[2].coloured, true);
        QCOMPARE(time, QStringLiteral("Time"));
        QCOMPARE(candidate, QStringLiteral("Dana Reyes"));

        QStringList expectedCombo{QStringLiteral("Bookmarked Questions only"), QStringLiteral("Unanswered Questions only")};
        // The Incorrect filter is offered only in learn mode.
        if (!examMode)
            expectedCombo << QStringLiteral("Incorrect Questions only");
        QCOMPARE(combo, expectedCombo);
        // Incorrect follows the judge of each type; the unknown type, and the question
        // the bank no longer holds, keep their flags.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds ORDER BY \"Index\"")), (QList<int>{0, 1, 1, 1, 0}));
        // The Incorrect values above trace as follows: question 1 answered right gives 0; question
        // 2 has RJ45 ticked beside its key, giving 1; question 3 is unanswered, giving 1; question
        // 4 keeps its preset 1; the missing question keeps 0. For Bookmarked, learn mode takes
        // question 2 from BookMark and exam mode takes question 3 from BookMarkExam.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Bookmarked FROM QuestIds ORDER BY \"Index\"")),
                 (QList<int>{0, examMode ? 0 : 1, examMode ? 1 : 0, 0, 0}));
        // The review itself raises no message box in either mode.
        QVERIFY(MsgBox::shown().isEmpty());
    }

    void filtersStartTheirReview_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("shownPosition");   // 0: the exam keeps question 1 and no filter is on
        QTest::addColumn<QString>("message");
        // Question 3 is bookmarked and question 1 is answered. Bookmarked therefore lands on
        // position 3, while Unanswered and Incorrect land on position 2, the first question with
        // no answer.
        QTest::newRow("bookmarked") << QStringLiteral("Bookmarked Questions only") << 3 << QString();
        QTest::newRow("unanswered") << QStringLiteral("Unanswered Questions only") << 2 << QString();
        QTest::newRow("incorrect") << QStringLiteral("Incorrect Questions only") << 2 << QString();
        QTest::newRow("no bookmarks") << QStringLiteral("Bookmarked Questions only") << 0
                                      << QStringLiteral("Bookmarked questions are not available");
    }
    void filtersStartTheirReview()
    {
        QFETCH(QString, filter);
        QFETCH(int, shownPosition);
        QFETCH(QString, message);
        TestDb bank;
        const Exam e = makeExam(bank);
        // Only the "no bookmarks" row leaves BookMark empty, so that filter brings up the message
        // instead of starting a filtered review.
        if (message.isEmpty())
            bank.exec(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {e.ids[2]});
        frmExam *exam = startExam(4);
        choose(exam, 2);
        withReviewList(exam, [&](frmReview *list) { pickFilter(list, filter); });
        QVERIFY(!forms::isLoaded<frmReview>());
        QCOMPARE(texts(MsgBox::shown()), message.isEmpty() ? QStringList() : QStringList{message});
        // Position 0 means no jump happened, so the exam still shows question 1; the "no
        // bookmarks" row therefore checks ids[0].
        const int position = shownPosition == 0 ? 1 : shownPosition;
        QCOMPARE(shownQId(exam).toInt(), e.ids[position - 1]);
        const logic::Session &s = session();
        // The three filter flags are all off only in the case where the filter had nothing to
        // show.
        QCOMPARE(s.gblnRevBookmark || s.gblnRevUnans || s.gblnRevIncorrect, shownPosition != 0);
        // Choosing a filter bookmarks nothing the candidate did not bookmark.
        QCOMPARE(bank.ints(QStringLiteral("SELECT QId FROM BookMark")), message.isEmpty() ? QList<int>{e.ids[2]} : QList<int>{});
        // BookMarkExam stays empty as well; no filter writes into it.
        QCOMPARE(bank.count(QStringLiteral("BookMarkExam")), 0);
    }

    void doubleClickGoesToTheQuestion()
    {
        TestDb bank;
        const Exam e = makeExam(bank);
        frmExam *exam = startExam(4);
        // Row index 2 is the third row, which holds question 3.
        withReviewList(exam, [&](frmReview *list) { doubleClickRow(list, 2); });
        QVERIFY(!forms::isLoaded<frmReview>());
        QCOMPARE(shownQId(exam).toInt(), e.ids[2]);
        // mintCurQuesInd counts from 1, so the third question gives 3.
        QCOMPARE(exam->mintCurQuesInd, qint16(3));
        click(exam, "cmdnext");   // no filter: Next goes on from there
        QCOMPARE(shownQId(exam).toInt(), e.ids[3]);
    }

    void aJumpThatFailsKeepsTheQuestionOnScreen()
    {
        TestDb bank;
        const Exam e = makeExam(bank);
        frmExam *exam = startExam(4);
        // Question 1 gets its third answer ticked, and that tick must still be on screen after the
        // failed jump.
        choose(exam, 3);
        withReviewList(exam, [&](frmReview *list) {
            // The bank loses question 3 while the list is open.
            bank.exec(QStringLiteral("DELETE FROM Questions WHERE QId = ?"), {e.ids[2]});
            doubleClickRow(list, 2);
            // A failed jump leaves the list open and reports, in one message, the position it
            // could not load.
            QVERIFY(list->isVisible());
            QCOMPARE(MsgBox::shown().size(), 1);
            QVERIFY(MsgBox::last().text.contains(QStringLiteral("position 3")));
            click(list, "cmdClose");
        });
        QCOMPARE(shownQId(exam).toInt(), e.ids[0]);
        // The type, the ticked answer and the question text all stay those of question 1.
        QCOMPARE(exam->strQuestType, QStringLiteral("S"));
        QCOMPARE(chosenOnScreen(exam), QList<int>{3});   // the answer controls are all still there
        QCOMPARE(exam->findChild<QLabel *>(QStringLiteral("lblQuest(1)"))->text(), QStringLiteral("Pick the router"));
    }

    void endExamFromTheList_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(MsgBox::Yes);
        QTest::newRow("No") << int(MsgBox::No);
    }
    void endExamFromTheList()
    {
        QFETCH(int, answer);
        TestDb bank;
        makeExam(bank);
        frmExam *exam = startExam(4);
        bool listStayed = false;
        withReviewList(exam, [&](frmReview *list) {
            // The answer is queued before the click, so the confirmation box takes it without user
            // input.
            MsgBox::queueAnswer(answer);
            click(list, "cmdGrade");
            // After Yes the list may already be unloaded, so isLoaded is checked before list is
            // touched.
            listStayed = forms::isLoaded<frmReview>() && list->isVisible();
            if (listStayed)
                click(list, "cmdClose");
        });
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Do you want to end the exam")});
        QCOMPARE(listStayed, answer == MsgBox::No);
        // Yes unloads the exam window together with the list. No leaves both open and keeps the
        // exam clock running.
        QCOMPARE(forms::isLoaded<frmExam>(), answer == MsgBox::No);
        QCOMPARE(shownGrade() != nullptr, answer == MsgBox::Yes);
        // An exam ended by the candidate leaves the grade window's review-incorrect button
        // enabled, unlike the time-out case below.
        if (answer == MsgBox::Yes)
            QVERIFY(shownGrade()->cmdrevincor->isEnabled());
        else
            QVERIFY(exam->tmrExamTime->isActive());
    }

    void toolTipOverQuestionRowsOnly_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("rightMargin");   // twips left free at the grid's right edge
        QTest::newRow("nine questions") << 9 << 110;
        QTest::newRow("ten questions") << 10 << 380;
    }
    void toolTipOverQuestionRowsOnly()
    {
        QFETCH(int, questions);
        QFETCH(int, rightMargin);
        TestDb bank;
        drawExam(bank, bank.addQuestions(questions));
        frmExam *exam = startExam(questions);
        QStringList tips;
        withReviewList(exam, [&](frmReview *list) {
            QWidget *viewport = list->msgReview->viewport();
            // The probe point sits three pixels below the top of the first row, so each probe is
            // over a question row.
            const int rowY = list->msgReview->rowViewportPosition(0) + 3;
            // The free margin is taken off the grid's width in twips, converted back to pixels and
            // shifted into viewport coordinates. The tool tip must change between edge - 2 and
            // edge + 3.
            const int edge = twips::toPx(twips::fromPx(list->msgReview->width()) - rightMargin) - viewport->x();
            for (const QPoint &at : {QPoint(20, rowY), QPoint(edge - 2, rowY), QPoint(edge + 3, rowY)}) {
                // Each move event goes straight to the viewport, and the tool tip is read back
                // after each one, so the reaction to the position is checked without a real
                // cursor.
                QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(viewport, &move);
                tips << viewport->toolTip();
            }
            click(list, "cmdClose");
        });
        const QString tip = QStringLiteral("Please Double click to go to that question.");
        // Over a row, up to the margin; beyond it (the scroll bar's place), none.
        QCOMPARE(tips, (QStringList{tip, tip, QString()}));
    }

    // A long list opens at its first question, scrolled neither down nor sideways.
    void aLongListOpensAtItsTop()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(30));
        frmExam *exam = startExam(30);
        // Both start at -1, so a callback that never ran cannot pass as a list at its top.
        int down = -1, sideways = -1;
        withReviewList(exam, [&](frmReview *list) {
            // Pending events are handled first, so any scrolling queued while the list opened has
            // taken effect before the values are read.
            QCoreApplication::processEvents();
            down = list->msgReview->verticalScrollBar()->value();
            sideways = list->msgReview->horizontalScrollBar()->value();
            click(list, "cmdClose");
        });
        QCOMPARE(down, 0);
        QCOMPARE(sideways, 0);
    }

    void timeOutWithTheListOpenEndsTheExamOnce()
    {
        TestDb bank;
        const Exam e = makeExam(bank);
        frmExam *exam = startExam(4, false, 1);
        // Question 1 gets an answer on screen. The AnsSelected check at the end shows that the
        // time-out stored it.
        choose(exam, 2);
        QString lastTime;
        withReviewList(exam, [&](frmReview *list) {
            QPointer<frmReview> guard(list);
            // Calling the timer slot directly runs the clock without waiting. After 58 ticks the
            // list must still be up and show 00:00:01.
            for (int i = 0; i < 58; ++i)
                exam->tmrExamTime_Timer();
            lastTime = list->lblTime->text();
            // At most five more ticks run, stopping once the exam window is unloaded, so a second
            // time-out would show up as a second message.
            for (int i = 0; i < 5 && forms::isLoaded<frmExam>(); ++i)
                exam->tmrExamTime_Timer();
        });
        QCOMPARE(lastTime, QStringLiteral("00:00:01"));
        QCOMPARE(texts(MsgBox::shown()),
                 QStringList{QStringLiteral("Sorry! You have exceeded the given time. The exam will end now")});
        QVERIFY(!forms::isLoaded<frmReview>());
        QVERIFY(!forms::isLoaded<frmExam>());
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        // After a time-out the review-incorrect button is disabled.
        QVERIFY(!grade->cmdrevincor->isEnabled());
        // The answer on screen was stored before the grade window scored.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(e.ids[0])), 1);
        // isLoaded turned false at once, and QTRY_VERIFY then polls until the window object itself
        // is gone too.
        QTRY_VERIFY(!forms::exists<frmExam>());
    }
};

QTEST_MAIN(TestReviewList)
#include "tst_reviewlist.moc"
