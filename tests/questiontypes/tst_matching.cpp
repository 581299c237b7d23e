// The matching question: its text in the exam window, and the matching window that
// Show Answer opens: rows, the shuffled option column, scrolling, the clock and the
// three ways it closes.
#include "platform/clockfollowers.h"
#include "platform/form.h"
#include "questiontypes/matchingwindow.h"
#include "support/dragfillrows.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace {

// Collects the texts of the labels named name(1) to name(rows). An absent label yields
// "<missing>", so the comparison fails with a readable list instead of dereferencing null.
QStringList column(QWidget *w, const QString &name, int rows)
{
    QStringList out;
    for (int i = 1; i <= rows; ++i) {
        auto *l = w->findChild<QLabel *>(QStringLiteral("%1(%2)").arg(name).arg(i));
        out << (l ? l->text() : QStringLiteral("<missing>"));
    }
    return out;
}

QStringList tableState(TestDb &bank)
{
    // Returns each DragNDrop row as "Index,AnsSel,AnsRand" in Index order. Comparing it before and
    // after proves the window wrote nothing.
    return bank.texts(QStringLiteral("SELECT \"Index\"||','||AnsSel||','||AnsRand FROM DragNDrop ORDER BY \"Index\""));
}

// Three service and job pairs. The ampersand in one job is expected back unchanged in the label
// text.
const QList<QPair<QString, QString>> kPairs{{QStringLiteral("DHCP"), QStringLiteral("Leases addresses")},
                                            {QStringLiteral("DNS"), QStringLiteral("Resolves names & aliases")},
                                            {QStringLiteral("NTP"), QStringLiteral("Sets the clock")}};

} // namespace

class TestMatching : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void keyWindowShowsRowsAndStoresNothing();
    void storedOrderKeepsItsSlots();
    void tallRowsScroll();
    void closingWays_data();
    void closingWays();
    void questionWithoutRowsStillOpens();
};

void TestMatching::keyWindowShowsRowsAndStoresNothing()
{
    TestDb bank;
    const int before = bank.addQuestion(QStringLiteral("Other"), QStringLiteral("D"), 1, {});
    const int q = bank.addQuestion(QStringLiteral("Match each service & its job."), QStringLiteral("D"), 1, {});
    const int after = bank.addQuestion(QStringLiteral("Other"), QStringLiteral("D"), 1, {});
    addMatching(bank, before, {{QStringLiteral("x"), QStringLiteral("foreign 1")}}, 1);
    // The neighbouring questions take Index 1 and 6, so the window must pick out only rows 3 to 5,
    // which belong to q.
    addMatching(bank, q, kPairs, 3);   // Index 3..5, a gap after the first question
    addMatching(bank, after, {{QStringLiteral("y"), QStringLiteral("foreign 2")}}, 6);
    putInExam(bank, {q});
    const QStringList state = tableState(bank);

    PanelHarness h(QStringLiteral("D"));
    h.show(q);
    QCOMPARE(h.find<QLabel>(QStringLiteral("lblDragNDropQus"))->text(), QStringLiteral("Match each service & its job."));
    h.showAnswerOn = true;
    QStringList options;
    bool checked = false;
    // The checks are registered before showKey opens the modal window, because showKey returns
    // only after the window closes.
    whenModal([&](QWidget *w) {
        // A failed check returns early: the window is closed all the same.
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        // The title begins with a space, and the comparison keeps it.
        QCOMPARE(w->windowTitle(), QStringLiteral(" Drag and Drop"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblQId"))->text(), QString::number(q));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblTime"))->text(), QStringLiteral("Time"));
        QCOMPARE(column(w, QStringLiteral("lblQuestion"), 3),
                 (QStringList{QStringLiteral("DHCP"), QStringLiteral("DNS"), QStringLiteral("NTP")}));
        QCOMPARE(column(w, QStringLiteral("lblAnswer"), 3),
                 (QStringList{kPairs[0].second, kPairs[1].second, kPairs[2].second}));
        options = column(w, QStringLiteral("lblOption"), 3);
        auto *q1 = w->findChild<QLabel *>(QStringLiteral("lblQuestion(1)"));
        auto *a1 = w->findChild<QLabel *>(QStringLiteral("lblAnswer(1)"));
        auto *o1 = w->findChild<QLabel *>(QStringLiteral("lblOption(1)"));
        auto *q2 = w->findChild<QLabel *>(QStringLiteral("lblQuestion(2)"));
        // All three cells of a row are disabled, so the key window is for viewing only.
        QVERIFY(!q1->isEnabled() && !a1->isEnabled() && !o1->isEnabled());
        // Rows stand level, one under the other, the columns side by side.
        QCOMPARE(a1->y(), q1->y());
        QCOMPARE(o1->y(), q1->y());
        QVERIFY(a1->x() > q1->geometry().right());
        QVERIFY(o1->x() > a1->geometry().right());
        QVERIFY(q2->y() > q1->geometry().bottom());
        QCOMPARE(q1->height(), a1->height());
        checked = true;
        // Clicking Close ends the modal window so showKey can return.
        w->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    });
    h.panel()->showKey();
    QVERIFY(checked);
    // The option column is shuffled, so both lists are sorted before comparing. The column must
    // hold exactly the question's three answers, with no row from the neighbouring questions.
    QStringList expected{kPairs[0].second, kPairs[1].second, kPairs[2].second};
    QStringList got = options;
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected);   // the question's own answers, each once
    h.leave();
    QCOMPARE(tableState(bank), state);
    // Only q is in the exam, and opening the key leaves it unattempted.
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds")), (QList<int>{0}));
}

void TestMatching::storedOrderKeepsItsSlots()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("Match"), QStringLiteral("D"), 1, {});
    addMatching(bank, q, kPairs, 10);
    // AnsRand tells each slot which row to show: slot Index 10 shows row 12, slot 11 shows row 10,
    // and slot 12 shows row 11.
    bank.exec(QStringLiteral("UPDATE DragNDrop SET AnsRand = CASE \"Index\" WHEN 10 THEN 12 WHEN 11 THEN 10 ELSE 11 END"));
    PanelHarness h(QStringLiteral("D"));
    h.show(q);
    QStringList options;
    whenModal([&](QWidget *w) {
        // A failed check returns early: the window is closed all the same.
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        options = column(w, QStringLiteral("lblOption"), 3);
        w->close();
    });
    h.panel()->showKey();
    // The stored order is used as is, not reshuffled. Slot 1 shows NTP's job (row 12), slot 2
    // shows DHCP's (row 10) and slot 3 shows DNS's (row 11).
    QCOMPARE(options, (QStringList{kPairs[2].second, kPairs[0].second, kPairs[1].second}));
}

void TestMatching::tallRowsScroll()
{
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("Match"), QStringLiteral("D"), 1, {});
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < 9; ++i)
        pairs.append({QStringLiteral("Item %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    // Nine rows are more than the window shows at once, so its scroll bar appears.
    addMatching(bank, q, pairs, 1);
    PanelHarness h(QStringLiteral("D"));
    h.show(q);
    bool checked = false;
    whenModal([&](QWidget *w) {
        // A failed check returns early: the window is closed all the same.
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        auto *bar = w->findChild<QScrollBar *>(QStringLiteral("vsbQuestion"));
        auto *last = w->findChild<QLabel *>(QStringLiteral("lblAnswer(9)"));
        QVERIFY(bar->isVisible());
        // The range is in twips: the last row's bottom pixel times 15.
        QCOMPARE(bar->maximum(), (last->y() + last->height()) * 15);
        const int top = last->y();
        bar->setValue(bar->value() + bar->singleStep());
        // One single step moves the rows up by 24 pixels.
        QCOMPARE(last->y(), top - 24);
        bar->setValue(bar->maximum());
        // At the maximum, the last row's bottom edge reaches y 0 of its parent, so every row has
        // scrolled out above.
        QCOMPARE(last->geometry().bottom() + 1, 0);
        checked = true;
        w->close();
    });
    h.panel()->showKey();
    QVERIFY(checked);
}

void TestMatching::closingWays_data()
{
    // way 0 clicks Close, 1 uses the close box, and 2 closes every clock follower as at time-up.
    // stillOn says whether Show Answer stays on afterwards.
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("stillOn");
    QTest::newRow("Close button") << 0 << false;
    QTest::newRow("close box") << 1 << true;
    QTest::newRow("time-out") << 2 << false;
}

void TestMatching::closingWays()
{
    QFETCH(int, way);
    QFETCH(bool, stillOn);
    TestDb bank;
    const int q = bank.addQuestion(QStringLiteral("Match"), QStringLiteral("D"), 1, {});
    addMatching(bank, q, kPairs, 1);
    PanelHarness h(QStringLiteral("D"));
    h.show(q);
    h.showAnswerOn = true;
    QString time;
    whenModal([&](QWidget *w) {
        // A failed check returns early: the window is closed all the same.
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        // While it is open, the window is registered to follow the exam clock.
        QVERIFY(clockfollowers::isFollowing(w));
        // A tick puts the given time into the window's time label.
        clockfollowers::tick(QStringLiteral("00:41:07"));
        time = w->findChild<QLabel *>(QStringLiteral("lblTime"))->text();
        if (way == 0)
            w->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        else if (way == 1)
            w->close();
        else
            clockfollowers::closeAllAtTimeUp();
    });
    h.panel()->showKey();
    QCOMPARE(time, QStringLiteral("00:41:07"));
    // Close and time-out switch Show Answer off through exactly one off call. The close box leaves
    // it on with no call.
    QCOMPARE(h.showAnswerOn, stillOn);
    QCOMPARE(h.showAnswerOffCalls, stillOn ? 0 : 1);
    // Whichever way it closes, the window stops following the clock and is unloaded.
    QCOMPARE(clockfollowers::count(), 0);
    QVERIFY(!forms::isLoaded<frmDrag>());
}

void TestMatching::questionWithoutRowsStillOpens()
{
    TestDb bank;
    // No matching rows are added for this question.
    const int q = bank.addQuestion(QStringLiteral("Match"), QStringLiteral("D"), 1, {});
    PanelHarness h(QStringLiteral("D"));
    h.show(q);
    QString shown;
    whenModal([&](QWidget *w) {
        // A failed check returns early: the window is closed all the same.
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        shown = w->findChild<QLabel *>(QStringLiteral("lblNoRows"))->text();
        w->close();
    });
    h.panel()->showKey();
    // Instead of empty rows, the window opens with this message.
    QCOMPARE(shown, QStringLiteral("This question has no items to match."));
}

QTEST_MAIN(TestMatching)
#include "tst_matching.moc"
