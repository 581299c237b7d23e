// The hot-spot, tree-view, simlet, testlet and simulation questions in the exam
// window: answered with mouse and keyboard, found again after Next and Previous,
// the key of Show Answer stored by the next move, the saved-result view writing
// nothing, and a time-out while the router-simulation window is open.
#include "questiontypes/simulatorwindow.h"
#include "questiontypes/treenodes.h"
#include "support/examfixture.h"
#include "support/richrowsB.h"
#include "platform/msgbox.h"

#include <QImage>
#include <QListWidget>
#include <QTreeWidget>

using namespace testing;
using namespace examtest;

namespace {

// Ids of the four questions, in the order drawExam places them: hot spot, tree, simlet, testlet.
struct Bank {
    int hs, tw, sml, tl;
};

Bank fourTypes(TestDb &bank)
{
    Bank b;
    // The picture is 200 x 100 pixels. The target covers twips (600, 300) to (1200, 900) of a 3000
    // x 1500 twip picture, so the tests scale clicks by picture width / 3000 and height / 1500.
    b.hs = addHotSpot(bank, QStringLiteral("Click the console port."), QStringLiteral("pictures\\rear.png"), QSize(200, 100),
                      QRect(QPoint(600, 300), QPoint(1200, 900)));
    // Tree nodes: Layers is the root, with Transport (11) and Internet (12) under it. The key
    // files TCP (answer 1) under node 11 and ICMP (answer 2) under node 12.
    b.tw = addTree(bank, QStringLiteral("File the protocols."),
                   {{1, 0, QStringLiteral("Layers")}, {11, 1, QStringLiteral("Transport")}, {12, 1, QStringLiteral("Internet")}},
                   {{1, QStringLiteral("TCP"), 11}, {2, QStringLiteral("ICMP"), 12}});
    const QList<SubQuestion> subs{{1, QStringLiteral("Which is link-state?"), QStringLiteral("S"),
                                   {{1, QStringLiteral("RIP"), false}, {2, QStringLiteral("OSPF"), true}}},
                                  {2, QStringLiteral("Which are private?"), QStringLiteral("M"),
                                   {{1, QStringLiteral("10.0.0.0/8"), true}, {2, QStringLiteral("8.8.8.0/24"), false}}}};
    b.sml = addSimlet(bank, QStringLiteral("Two routers."), subs);
    b.tl = addTestlet(bank, QStringLiteral("A branch office."), subs);
    drawExam(bank, {b.hs, b.tw, b.sml, b.tl});
    return b;
}

// findChild returns nullptr when no child has the name, so a wrong name fails at the first use.
template <class T> T *named(frmExam *exam, const QString &name) { return exam->findChild<T *>(name); }

// Clicks the centre of the node's row, which selects it as the parent for the next add.
void clickNode(frmExam *exam, const QString &key)
{
    auto *tree = named<QTreeWidget>(exam, QStringLiteral("TvwQuestion"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(treenodes::find(tree, key)).center());
}

// Node items have keys like "P11". Items placed under a node add "CH" and the answer id, as in
// "P11CH1". Only those placed items are collected.
QStringList placed(frmExam *exam)
{
    QStringList keys;
    for (QTreeWidgetItem *n : treenodes::all(named<QTreeWidget>(exam, QStringLiteral("TvwQuestion"))))
        if (treenodes::key(n).contains(QLatin1String("CH")))
            keys << treenodes::key(n);
    return keys;
}

// The -1 default tells "no row stored" apart from a stored 0.
int column(TestDb &bank, const QString &sql, int qid) { return bank.ints(sql, {qid}).value(0, -1); }

} // namespace

class TestRichExam : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void examModeAnswersComeBackAfterMoves()
    {
        TestDb bank;
        const Bank b = fourTypes(bank);
        frmExam *exam = openExam(4, true);

        auto *picture = named<QLabel>(exam, QStringLiteral("Pichstype"));
        QVERIFY(picture->isVisible());
        // The middle of the target, at whatever size the window shows the picture.
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier,
                          QPoint(picture->width() * 900 / 3000, picture->height() * 600 / 1500));
        click(exam, "cmdnext");

        clickNode(exam, QStringLiteral("P11"));
        auto *list = named<QListWidget>(exam, QStringLiteral("lstanswer"));
        list->setFocus();
        // Home selects the first list row, TCP, which the next add files under Transport.
        QTest::keyClick(list, Qt::Key_Home);
        click(exam, "cmdtreeadd");
        QCOMPARE(placed(exam), QStringList{QStringLiteral("P11CH1")});
        click(exam, "cmdnext");

        clickIndicator(named<QAbstractButton>(exam, QStringLiteral("optsimans(2)")));
        click(exam, "cmdsimletqus(2)");
        clickIndicator(named<QAbstractButton>(exam, QStringLiteral("chksimans(1)")));
        click(exam, "cmdnext");

        // Option 1 of the testlet's first sub-question is RIP, a wrong answer, so the testlet's
        // score sum stays 0.
        clickIndicator(named<QAbstractButton>(exam, QStringLiteral("optansoptn(1)")));
        // Previous must store the testlet choice, because three Nexts later it comes back checked.
        click(exam, "cmdPrev");
        QVERIFY(named<QAbstractButton>(exam, QStringLiteral("optsimans(2)"))->isChecked());   // sub-question 1 comes first
        click(exam, "cmdsimletqus(2)");
        QVERIFY(named<QAbstractButton>(exam, QStringLiteral("chksimans(1)"))->isChecked());
        click(exam, "cmdPrev");
        QCOMPARE(placed(exam), QStringList{QStringLiteral("P11CH1")});
        click(exam, "cmdPrev");
        // Going back to the hot spot shows the stored marker again.
        QVERIFY(named<QLabel>(exam, QStringLiteral("Pichsicon"))->isVisible());
        click(exam, "cmdnext");
        click(exam, "cmdnext");
        click(exam, "cmdnext");
        QVERIFY(named<QAbstractButton>(exam, QStringLiteral("optansoptn(1)"))->isChecked());

        QCOMPARE(column(bank, QStringLiteral("SELECT AnsCor FROM HsIconCoord WHERE QId = ?"), b.hs), 1);
        QCOMPARE(column(bank, QStringLiteral("SELECT LinkNodeid FROM TvwAnsSelected WHERE Qid = ?"), b.tw), 11);
        QCOMPARE(column(bank, QStringLiteral("SELECT sum(Score) FROM Simlet_SubQus WHERE Qid = ?"), b.sml), 2);
        QCOMPARE(column(bank, QStringLiteral("SELECT sum(score) FROM Testlet_ScsubQus WHERE Qid = ?"), b.tl), 0);
        // Every visited question is flagged as attempted, in draw order.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 1, 1, 1}));
    }

    // A larger window scales the picture; a press on the target is still right.
    void hotSpotInAResizedWindow()
    {
        TestDb bank;
        const Bank b = fourTypes(bank);
        frmExam *exam = openExam(4, true);
        auto *picture = named<QLabel>(exam, QStringLiteral("Pichstype"));
        const QSize before = picture->size();
        // Growing the window by half scales the shown picture. qWait gives the layout time to
        // apply the new size before it is measured.
        exam->resize(exam->width() * 3 / 2, exam->height() * 3 / 2);
        QTest::qWait(20);
        QVERIFY(picture->width() > before.width());
        // (1100, 800) twips: inside the target near its bottom-right corner.
        const QPoint at(picture->width() * 1100 / 3000, picture->height() * 800 / 1500);
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at);
        // The marker's top-left corner is placed exactly at the pressed pixel.
        QCOMPARE(named<QLabel>(exam, QStringLiteral("Pichsicon"))->pos(), at);
        click(exam, "cmdnext");
        QCOMPARE(column(bank, QStringLiteral("SELECT AnsCor FROM HsIconCoord WHERE QId = ?"), b.hs), 1);
        const double left = bank.ints(QStringLiteral("SELECT CAST(CtlLeft AS INTEGER) FROM HsIconCoord WHERE QId = ?"), {b.hs}).value(0);
        // The stored left edge is converted back to twips of the unscaled picture. The 15-twip
        // tolerance allows for rounding through the larger size.
        QVERIFY2(qAbs(left - 1100) <= 15, qPrintable(QString::number(left)));
    }

    // Show Answer puts the key on screen; the next move stores it.
    void theKeyIsStoredByTheNextMove()
    {
        TestDb bank;
        const Bank b = fourTypes(bank);
        frmExam *exam = openExam(4);
        for (int i = 0; i < 4; ++i) {
            click(exam, "cmdShowAns");
            click(exam, "cmdnext");
        }
        QCOMPARE(column(bank, QStringLiteral("SELECT AnsCor FROM HsIconCoord WHERE QId = ?"), b.hs), 1);
        // The tree key has two answers, so Show Answer followed by Next stores two rows.
        QCOMPARE(bank.count(QStringLiteral("TvwAnsSelected"), QStringLiteral("Qid = %1").arg(b.tw)), 2);
        // Only sub-question 1, the first one shown, is checked. It gets the key's score.
        QCOMPARE(column(bank, QStringLiteral("SELECT Score FROM Simlet_SubQus WHERE Qid = ? AND SubQid = 1"), b.sml), 1);
        QCOMPARE(column(bank, QStringLiteral("SELECT score FROM Testlet_ScsubQus WHERE Qid = ? AND SubQid = 1"), b.tl), 1);
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 1, 1, 1}));
    }

    void savedResultShowsTheAnswersAndWritesNothing()
    {
        TestDb bank;
        const Bank b = fourTypes(bank);
        // A stored marker at left 900, top 450 twips, which is inside the target.
        bank.exec(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, QId, CtlPath) "
                                 "VALUES ('Pichsicon', 'PictureBox', 450, 900, 360, 360, ?, 'Imageicon.jpg')"),
                  {b.hs});
        // Stored tree answer: TCP (answer 1) under Internet (12), a wrong placement. The view must
        // show this and not the key.
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 12, 1)"), {b.tw});
        // Stored choices: RIP in the simlet's sub-question 1 and answer 2 in the testlet's
        // sub-question 1. These become optsimans(1) and optansoptn(2) on screen.
        bank.exec(QStringLiteral("UPDATE Simlet_Ans SET AnsSel = 1 WHERE Qid = ? AND SubQid = 1 AND AnsId = 1"), {b.sml});
        bank.exec(QStringLiteral("UPDATE Testlet_ScAns SET AnsSel = 2 WHERE Qid = ? AND SubQid = 1 AND AnsId = 2"), {b.tl});
        // Snapshot of all answer tables. It is compared at the end to prove that browsing wrote
        // nothing.
        const QStringList before = answerState();
        logic::session().gblnSavedRes = logic::kTrue;
        frmExam *exam = forms::get<frmExam>();
        exam->showForm();

        QVERIFY(named<QLabel>(exam, QStringLiteral("Pichsicon"))->isVisible());
        QVERIFY(!named<QLabel>(exam, QStringLiteral("Pichstype"))->isEnabled());
        click(exam, "cmdnext");
        QCOMPARE(placed(exam), QStringList{QStringLiteral("P12CH1")});
        QVERIFY(!named<QTreeWidget>(exam, QStringLiteral("TvwQuestion"))->isEnabled());
        click(exam, "cmdnext");
        QVERIFY(named<QAbstractButton>(exam, QStringLiteral("optsimans(1)"))->isChecked());
        QVERIFY(!named<QAbstractButton>(exam, QStringLiteral("optsimans(1)"))->isEnabled());
        // Switching sub-questions and moving back and forth would normally store answers. In this
        // view all of it must leave the tables unchanged.
        click(exam, "cmdsimletqus(2)");
        click(exam, "cmdsimletqus(1)");
        click(exam, "cmdnext");
        QVERIFY(named<QAbstractButton>(exam, QStringLiteral("optansoptn(2)"))->isChecked());
        click(exam, "cmdscqus(2)");
        click(exam, "cmdPrev");
        click(exam, "cmdPrev");
        QCOMPARE(answerState(), before);
    }

    // The time-out closes the router-simulation window through its own close, which
    // marks the commands typed, and ends the exam once.
    void timeOutClosesTheSimulatorWindow()
    {
        TestDb bank;
        const int sim = addSimulation(bank, QStringLiteral("Name the router."), QStringLiteral("Name the router Edge."),
                                      {{1, QStringLiteral("enable"), QStringLiteral("R1"), QStringLiteral(">")},
                                       {2, QStringLiteral("hostname <name>"), QStringLiteral("R1"), QStringLiteral("(config)#")}});
        drawExam(bank, {sim});
        frmExam *exam = openExam(1, false, 1);
        QVERIFY(named<QLabel>(exam, QStringLiteral("lblsimqus"))->isVisible());
        QString seen;
        // The handler runs once the simulator window opens modally from Show Answer, so the clock
        // runs out while that window is still up.
        whenModal([&](QWidget *w) {
            for (int i = 0; i < 58; ++i)
                exam->tmrExamTime_Timer();
            // The simulator window shows its own copy of the exam clock, read one tick before
            // zero.
            seen = w->findChild<QLabel *>(QStringLiteral("lbltime"))->text();
            exam->tmrExamTime_Timer();   // 00:00:00
            exam->tmrExamTime_Timer();   // time out
        });
        click(exam, "cmdShowAns");
        QCOMPARE(seen, QStringLiteral("00:00:01"));
        QVERIFY(!forms::isLoaded<frmsimultor>());
        // Both commands are marked typed, which shows the window was closed through its own close
        // path during the time-out.
        QCOMPARE(bank.ints(QStringLiteral("SELECT CmdTyped FROM Simulator_commands WHERE QId = ?"), {sim}), (QList<int>{1, 1}));
        // Exactly one message, so the exam ends once even though two windows were open.
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY(!forms::exists<frmExam>());
    }
};

QTEST_MAIN(TestRichExam)
#include "tst_richexam.moc"
