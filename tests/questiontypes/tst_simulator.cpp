// The router-simulation window that Show Answer opens for a SIM question, and the
// SIM panel of the exam window: texts, the expected commands, the clock, and the
// marks its closing writes.
#include "logic/session.h"
#include "platform/clockfollowers.h"
#include "platform/database.h"
#include "platform/form.h"
#include "questiontypes/simulatorwindow.h"
#include "support/gui.h"
#include "support/richrowsB.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace testing;

namespace {
// Four commands for router R1, each with the prompt it is typed at. Command 3 is NA and does not
// appear in the listing the window shows. The hostname command carries a fifth field that appears
// as the listing's last prompt.
QList<Command> routerCommands()
{
    return {{1, QStringLiteral("enable"), QStringLiteral("R1"), QStringLiteral(">")},
            {2, QStringLiteral("configure terminal"), QStringLiteral("R1"), QStringLiteral("#")},
            {3, QStringLiteral("NA"), QStringLiteral("R1"), QStringLiteral("#")},
            {4, QStringLiteral("hostname <name>"), QStringLiteral("R1"), QStringLiteral("(config)#"),
             QStringLiteral("Edge(config)#")}};
}

QList<int> typed(TestDb &bank, int qid)
{
    // Returns CmdTyped for each command of the question in Index order, one value per command.
    return bank.ints(QStringLiteral("SELECT CmdTyped FROM Simulator_commands WHERE QId = ? ORDER BY \"Index\""), {qid});
}

// Opens the window as Show Answer does; `act` runs on it while it is modal.
void openAndThen(std::function<void(QWidget *)> act)
{
    // The callback is registered first because openFromShowAnswer opens a modal window and returns
    // only once it is closed.
    whenModal(std::move(act));
    frmsimultor::openFromShowAnswer();
}
} // namespace

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void showsTheQuestionTheInstructionAndTheCommands()
    {
        TestDb bank;
        const int qid = addSimulation(bank, QStringLiteral("Bank text"), QStringLiteral("Name the router Edge & save."),
                                      routerCommands());
        // CmdVal1 fills the <name> placeholder of command 4, giving "hostname Edge" in the
        // listing.
        bank.exec(QStringLiteral("UPDATE Simulator_commands SET CmdVal1 = 'Edge' WHERE \"Index\" = 4"));
        // The window reads the question to show from the session's current question id.
        logic::session().gintCurQId = qid;
        QString question, id, commands, instruction, time;
        bool barShown = true;
        openAndThen([&](QWidget *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Simulator"));
            id = child<QLabel>(w, "lblsimuqid")->text();
            question = child<QLabel>(w, "lblsimuqus(0)")->text();
            instruction = child<QLabel>(w, "lblsimuinstr2(0)")->text();
            commands = child<QTextEdit>(w, "txtsimucmds")->toPlainText();
            // The question text is short, so its scroll bar stays hidden, while the instruction's
            // bar is shown.
            barShown = child<QScrollBar>(w, "vscsimuqus")->isVisible();
            QCOMPARE(child<QScrollBar>(w, "vscsimuinstr")->isVisible(), true);
            // The window follows the clock, so a tick shows in its time label.
            clockfollowers::tick(QStringLiteral("00:41:07"));
            time = child<QLabel>(w, "lbltime")->text();
            click(w, "cmdsimuclose");
        });
        QCOMPARE(id, QString::number(qid));
        QCOMPARE(question, QStringLiteral("Name the router Edge & save."));
        QCOMPARE(instruction.size(), 614);
        // The listing starts with "Commands", then gives each command behind its device and
        // prompt. The NA command is left out, and the last line is the prompt from command 4's
        // fifth field.
        QCOMPARE(commands, QStringLiteral("Commands\nR1>enable \nR1#configure terminal \nR1(config)#hostname Edge   \nEdge(config)#"));
        QVERIFY(!barShown);
        QCOMPARE(time, QStringLiteral("00:41:07"));
        // Closing unloads the window and ends its clock following.
        QVERIFY(!forms::isLoaded<frmsimultor>());
        QCOMPARE(clockfollowers::count(), 0);
    }

    void questionTextFallsBackAndLongTextScrolls()
    {
        TestDb bank;
        // The second text is empty, so the question label falls back to the first text.
        const int qid = addSimulation(bank, QStringLiteral("Configure the link. ").repeated(120), QString(), routerCommands());
        logic::session().gintCurQId = qid;
        openAndThen([&](QWidget *w) {
            auto *label = child<QLabel>(w, "lblsimuqus(0)");
            auto *bar = child<QScrollBar>(w, "vscsimuqus");
            QVERIFY(label->text().startsWith(QStringLiteral("Configure the link.")));
            QVERIFY(bar->isVisible());
            // The range is in twips: the label's bottom pixel plus one, times 15.
            QCOMPARE(bar->maximum(), (label->geometry().bottom() + 1) * 15);
            bar->setValue(bar->maximum());
            // At the maximum, the label has scrolled up to or above the top.
            QVERIFY(label->geometry().bottom() < 1);
            click(w, "cmdcancel");
        });
    }

    // Either button marks every command of the question typed; the close box nothing.
    void closingMarksTheCommands_data()
    {
        // how names the button to click, is empty for the close box, or is "timeout" for closing
        // at time-up. mark is the CmdTyped value expected on every command.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("mark");
        QTest::newRow("Save and Close") << QStringLiteral("cmdsimuclose") << 1;
        QTest::newRow("Cancel") << QStringLiteral("cmdcancel") << 1;
        QTest::newRow("close box") << QString() << 0;
        QTest::newRow("time-out") << QStringLiteral("timeout") << 1;
    }
    void closingMarksTheCommands()
    {
        QFETCH(QString, how);
        QFETCH(int, mark);
        TestDb bank;
        const int qid = addSimulation(bank, QStringLiteral("Q"), QStringLiteral("Q"), routerCommands());
        // A second question with the same commands must keep all its marks at 0, which shows only
        // the current question is marked.
        const int other = addSimulation(bank, QStringLiteral("Q2"), QStringLiteral("Q2"), routerCommands());
        logic::session().gintCurQId = qid;
        openAndThen([how](QWidget *w) {
            if (how.isEmpty())
                w->close();
            else if (how == QLatin1String("timeout"))
                clockfollowers::closeAllAtTimeUp();
            else
                click(w, qPrintable(how));
        });
        // All four commands of the current question carry the same mark.
        QCOMPARE(typed(bank, qid), QList<int>(4, mark));
        QCOMPARE(typed(bank, other), QList<int>(4, 0));
        QVERIFY(!forms::isLoaded<frmsimultor>());
    }

    void panelShowsTheTextAndShowAnswerOpensTheWindow()
    {
        TestDb bank;
        const int qid = addSimulation(bank, QStringLiteral("Set the hostname & banner."), QStringLiteral("Simu"), routerCommands());
        addToExam(bank, qid);
        PanelStand stand(QStringLiteral("SIM"));
        stand.show(qid);
        QCOMPARE(child<QLabel>(&stand.area, "lblsimqus")->text(), QStringLiteral("Set the hostname & banner."));
        QVERIFY(child<QLabel>(&stand.area, "lblsimqus")->isVisible());
        // showKey opens the window, and Save and Close marks all four commands typed.
        whenModal([](QWidget *w) { click(w, "cmdsimuclose"); });
        stand.panel->showKey();
        QCOMPARE(typed(bank, qid), QList<int>(4, 1));
        stand.panel->hideKey();
        // hideKey clears the marks again.
        QCOMPARE(typed(bank, qid), QList<int>(4, 0));
        bank.exec(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1"));
        // reset also clears marks that were set directly in the table.
        stand.panel->reset();
        QCOMPARE(typed(bank, qid), QList<int>(4, 0));
        // Leaving the SIM panel writes no answer state.
        const QStringList before = answerState();
        stand.leave();
        QCOMPARE(answerState(), before);
    }
};

QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
