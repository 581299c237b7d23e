// The tree-view panel: filing items under second-level nodes with "<<" and ">>",
// storing and restoring the placements, Show Answer, Reset and the read-only view.
#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "questiontypes/treenodes.h"
#include "questiontypes/treeviewpanel.h"
#include "support/gui.h"
#include "support/richrowsB.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace testing;

namespace {
// Node tuples are (id, parent id, text), with parent 0 making a top-level node. Item tuples are
// (id, text, node id of the key), so the key is Cable under 11, Frame under 12, Switch under 21
// and Router under 22. The panel keys nodes "RC<id>" and "P<id>", and a placed item
// "P<node>CH<item>".
int layersQuestion(TestDb &bank)
{
    const int qid = addTree(bank, QStringLiteral("File each item under the layer & device it belongs to."),
                            {{1, 0, QStringLiteral("Layers")}, {11, 1, QStringLiteral("Physical")},
                             {12, 1, QStringLiteral("Data link")}, {2, 0, QStringLiteral("Devices")},
                             {21, 2, QStringLiteral("Layer 2")}, {22, 2, QStringLiteral("Layer 3")}},
                            {{1, QStringLiteral("Cable"), 11}, {2, QStringLiteral("Frame"), 12},
                             {3, QStringLiteral("Switch"), 21}, {4, QStringLiteral("Router"), 22}});
    addToExam(bank, qid);
    return qid;
}

// Look up the tree and the answer list by object name in the panel area.
QTreeWidget *tree(PanelStand &s) { return child<QTreeWidget>(&s.area, "TvwQuestion"); }
QListWidget *list(PanelStand &s) { return child<QListWidget>(&s.area, "lstanswer"); }

// Finds the node by key and fails with the key as message when it is absent. It scrolls the node
// into view so that its visual rect lies in the viewport, then clicks the rect's centre.
void clickNode(PanelStand &s, const QString &key)
{
    QTreeWidgetItem *item = treenodes::find(tree(s), key);
    QVERIFY2(item, qPrintable(key));
    tree(s)->scrollToItem(item);
    QTest::mouseClick(tree(s)->viewport(), Qt::LeftButton, Qt::NoModifier, tree(s)->visualItemRect(item).center());
}

// Needs exactly one list entry with that text; otherwise it fails and names the text.
void pickEntry(PanelStand &s, const QString &text)
{
    const QList<QListWidgetItem *> found = list(s)->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    QTest::mouseClick(list(s)->viewport(), Qt::LeftButton, Qt::NoModifier, list(s)->visualItemRect(found.first()).center());
}

// add presses the "<<" button and removeItem presses ">>".
void add(PanelStand &s) { click(&s.area, "cmdtreeadd"); }
void removeItem(PanelStand &s) { click(&s.area, "cmdtreeremove"); }

// Keeps only keys containing "CH", which are placed items, and sorts them so that comparisons do
// not depend on tree order.
QStringList placed(PanelStand &s)
{
    QStringList keys;
    for (QTreeWidgetItem *n : treenodes::all(tree(s)))
        if (treenodes::key(n).contains(QLatin1String("CH")))
            keys << treenodes::key(n);
    keys.sort();
    return keys;
}

// Reads the stored placements as "node/item" ids, sorted, for example "11/1".
QStringList stored(TestDb &bank, int qid)
{
    QStringList rows = bank.texts(QStringLiteral("SELECT LinkNodeid || '/' || AnsId FROM TvwAnsSelected WHERE Qid = ?"), {qid});
    rows.sort();
    return rows;
}
} // namespace

class TestTreeView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // On show, the top-level nodes carry image 1 and the second-level nodes image 2, in tree
    // order. RC1 is expanded, and each list entry holds its item id in UserRole, so the third
    // entry, Switch, holds 3.
    void showsTreeAndItems()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        QVERIFY(child<QWidget>(&stand.area, "FraTreeviewType")->isVisible());
        QStringList keys;
        for (QTreeWidgetItem *n : treenodes::all(tree(stand)))
            keys << treenodes::key(n) + QLatin1Char('=') + n->text(0) + QLatin1Char('/') +
                        n->data(0, treenodes::ImageRole).toString();
        QCOMPARE(keys, (QStringList{QStringLiteral("RC1=Layers/1"), QStringLiteral("P11=Physical/2"),
                                    QStringLiteral("P12=Data link/2"), QStringLiteral("RC2=Devices/1"),
                                    QStringLiteral("P21=Layer 2/2"), QStringLiteral("P22=Layer 3/2")}));
        QVERIFY(treenodes::find(tree(stand), QStringLiteral("RC1"))->isExpanded());
        QCOMPARE(list(stand)->count(), 4);
        QCOMPARE(list(stand)->item(2)->data(Qt::UserRole).toInt(), 3);
    }

    void placementsAreStoredAndComeBack()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        clickNode(stand, QStringLiteral("P11"));
        pickEntry(stand, QStringLiteral("Cable"));
        add(stand);
        pickEntry(stand, QStringLiteral("Frame"));
        add(stand);
        // The same item under the same node is placed once; the second add changes nothing.
        add(stand);   // the same item under the same node goes in once
        // The same item can be placed under another node as well: Cable also goes under P21.
        clickNode(stand, QStringLiteral("P21"));
        pickEntry(stand, QStringLiteral("Cable"));
        add(stand);
        QCOMPARE(placed(stand), (QStringList{QStringLiteral("P11CH1"), QStringLiteral("P11CH2"), QStringLiteral("P21CH1")}));
        QVERIFY(treenodes::find(tree(stand), QStringLiteral("P11"))->isExpanded());
        // Placing an item does not take its entry out of the list.
        QCOMPARE(list(stand)->count(), 4);
        // Leaving empties the tree and the list, and stores each placement as its node id and item
        // id.
        stand.leave();
        QCOMPARE(tree(stand)->topLevelItemCount(), 0);
        QCOMPARE(list(stand)->count(), 0);
        QCOMPARE(stored(bank, qid), (QStringList{QStringLiteral("11/1"), QStringLiteral("11/2"), QStringLiteral("21/1")}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds WHERE QId = ?"), {qid}), QList<int>{1});
        // Incorrect is checked against the type logic's own verdict rather than a fixed number.
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {qid}),
                 QList<int>{logic::typeLogic(QStringLiteral("TW"))->judge(qid).right ? 0 : 1});

        // Showing again restores the placements with their item texts.
        stand.show(qid);
        QCOMPARE(placed(stand), (QStringList{QStringLiteral("P11CH1"), QStringLiteral("P11CH2"), QStringLiteral("P21CH1")}));
        QCOMPARE(treenodes::find(tree(stand), QStringLiteral("P11CH2"))->text(0), QStringLiteral("Frame"));
        QCOMPARE(list(stand)->count(), 4);
    }

    // The question is right only when the placements are exactly the key.
    void judgingIsExact_data()
    {
        // Each placement pairs a second-level node id with an item text. Anything other than the
        // exact four key pairs marks the question incorrect, nothing placed included.
        QTest::addColumn<QStringList>("placements");   // "node/item" pairs placed with the mouse
        QTest::addColumn<int>("incorrect");
        const QStringList key{QStringLiteral("11/Cable"), QStringLiteral("12/Frame"), QStringLiteral("21/Switch"),
                              QStringLiteral("22/Router")};
        QTest::newRow("the key") << key << 0;
        QTest::newRow("one item missing") << key.mid(0, 3) << 1;
        QTest::newRow("the key and one more") << (key + QStringList{QStringLiteral("21/Cable")}) << 1;
        QTest::newRow("one item misplaced") << (key.mid(0, 3) + QStringList{QStringLiteral("21/Router")}) << 1;
        QTest::newRow("nothing placed") << QStringList() << 1;
    }
    void judgingIsExact()
    {
        QFETCH(QStringList, placements);
        QFETCH(int, incorrect);
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        for (const QString &p : placements) {
            // Prefixing "P" to the node id gives the key of the second-level node.
            clickNode(stand, QLatin1Char('P') + p.section(QLatin1Char('/'), 0, 0));
            pickEntry(stand, p.section(QLatin1Char('/'), 1));
            add(stand);
        }
        stand.leave();
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {qid}), QList<int>{incorrect});
    }

    // "<<" places an item only under a second-level node that was clicked, and
    // only with an entry of the list selected; otherwise nothing changes, silently.
    void addWithoutASecondLevelNodeDoesNothing_data()
    {
        QTest::addColumn<QString>("clicked");   // node clicked before; empty = none
        QTest::addColumn<bool>("removeFirst");  // ">>" pressed after the click
        QTest::addColumn<QString>("entry");     // list entry picked; empty = none
        // Clicking a top-level node, a placed item or nothing leaves no second-level node chosen.
        // Pressing ">>" after clicking P11 makes the panel forget the node.
        QTest::newRow("top-level node") << QStringLiteral("RC1") << false << QStringLiteral("Cable");
        QTest::newRow("placed item") << QStringLiteral("P12CH2") << false << QStringLiteral("Cable");
        QTest::newRow("no node") << QString() << false << QStringLiteral("Cable");
        QTest::newRow("no entry") << QStringLiteral("P11") << false << QString();
        QTest::newRow(">> forgets the node") << QStringLiteral("P11") << true << QStringLiteral("Cable");
    }
    void addWithoutASecondLevelNodeDoesNothing()
    {
        QFETCH(QString, clicked);
        QFETCH(bool, removeFirst);
        QFETCH(QString, entry);
        TestDb bank;
        const int qid = layersQuestion(bank);
        // Pre-places Frame under node 12. This gives the "placed item" row something to click, and
        // it is the only placement expected afterwards.
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 12, 2)"), {qid});
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        if (!clicked.isEmpty())
            clickNode(stand, clicked);
        if (removeFirst)
            removeItem(stand);
        if (!entry.isEmpty())
            pickEntry(stand, entry);
        add(stand);
        QCOMPARE(placed(stand), QStringList{QStringLiteral("P12CH2")});
        // No message box may appear when "<<" does nothing.
        QCOMPARE(MsgBox::shown().size(), 0);
    }

    void removeTakesOutTheClickedItem()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        // Pre-stores two placements, Frame under 12 and Switch under 21.
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 12, 2), (?, 21, 3)"), {qid, qid});
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        clickNode(stand, QStringLiteral("P12"));
        removeItem(stand);   // a second-level node: nothing goes
        QCOMPARE(placed(stand).size(), 2);
        // Clicking the placed item itself and pressing ">>" removes only that item, and the
        // removal is stored.
        clickNode(stand, QStringLiteral("P12CH2"));
        removeItem(stand);
        QCOMPARE(placed(stand), QStringList{QStringLiteral("P21CH3")});
        stand.leave();
        QCOMPARE(stored(bank, qid), QStringList{QStringLiteral("21/3")});
    }

    void clickOnATopLevelNodeCollapsesIt()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        // A click on the top-level node RC2 collapses it while RC1 stays expanded.
        clickNode(stand, QStringLiteral("RC2"));
        QVERIFY(!treenodes::find(tree(stand), QStringLiteral("RC2"))->isExpanded());
        QVERIFY(treenodes::find(tree(stand), QStringLiteral("RC1"))->isExpanded());
    }

    void keyboardPlacesAnItem()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        // The window is activated so that key events reach the focused widget.
        stand.area.activateWindow();
        tree(stand)->setFocus();
        tree(stand)->setCurrentItem(treenodes::find(tree(stand), QStringLiteral("RC1")));
        // Down from RC1 moves to P11, which becomes the node that "<<" uses.
        QTest::keyClick(tree(stand), Qt::Key_Down);
        QCOMPARE(treenodes::key(tree(stand)->currentItem()), QStringLiteral("P11"));
        list(stand)->setFocus();
        // Home selects Cable, the first entry, and Space on the focused button triggers "<<".
        QTest::keyClick(list(stand), Qt::Key_Home);
        QTest::keyClick(list(stand), Qt::Key_Space);
        QCOMPARE(list(stand)->currentItem()->text(), QStringLiteral("Cable"));
        auto *button = child<QPushButton>(&stand.area, "cmdtreeadd");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(placed(stand), QStringList{QStringLiteral("P11CH1")});
    }

    void showAnswerPlacesTheKeyAndResetTakesItOut()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        // A wrong placement, Cable under 22, is made first so the test can show that showKey
        // replaces it.
        clickNode(stand, QStringLiteral("P22"));
        pickEntry(stand, QStringLiteral("Cable"));
        add(stand);
        // showKey leaves exactly the key placed, and leaving stores all four key pairs.
        stand.panel->showKey();
        const QStringList key{QStringLiteral("P11CH1"), QStringLiteral("P12CH2"), QStringLiteral("P21CH3"),
                              QStringLiteral("P22CH4")};
        QCOMPARE(placed(stand), key);
        stand.leave();
        QCOMPARE(stored(bank, qid),
                 (QStringList{QStringLiteral("11/1"), QStringLiteral("12/2"), QStringLiteral("21/3"), QStringLiteral("22/4")}));

        stand.show(qid);
        // After the stored key is restored, hideKey takes out every placement. reset after showKey
        // also leaves nothing, and leaving stores nothing.
        stand.panel->hideKey();
        QCOMPARE(placed(stand), QStringList());
        stand.panel->showKey();
        stand.panel->reset();
        QCOMPARE(placed(stand), QStringList());
        stand.leave();
        QCOMPARE(stored(bank, qid), QStringList());
    }

    // Placements whose node or item left the bank are skipped; the rest show.
    void stalePlacementsAreSkipped()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        // Rows point at node 99, at item 99, at top-level node 1, and at the valid pair of node 12
        // with item 2. Only the valid pair shows.
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 99, 1), (?, 11, 99), (?, 1, 2), (?, 12, 2)"),
                  {qid, qid, qid, qid});
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        QCOMPARE(placed(stand), QStringList{QStringLiteral("P12CH2")});
    }

    // A node picked on one question is never used on the next.
    void nodeKeyIsForgottenWhenAQuestionIsShown()
    {
        TestDb bank;
        const int first = layersQuestion(bank);
        const int second = layersQuestion(bank);
        PanelStand stand(QStringLiteral("TW"));
        stand.show(first);
        clickNode(stand, QStringLiteral("P11"));
        stand.leave();
        stand.show(second);
        // The panel is cast to TreeViewPanel to read its remembered node key, which is empty after
        // the second question is shown.
        QCOMPARE(static_cast<questiontypes::TreeViewPanel *>(stand.panel.get())->nodeKey(), QString());
        pickEntry(stand, QStringLiteral("Router"));
        // With an entry picked but no node chosen on this question, "<<" places nothing.
        add(stand);
        QCOMPARE(placed(stand), QStringList());
    }

    void savedResultIsReadOnlyAndWritesNothing()
    {
        TestDb bank;
        const int qid = layersQuestion(bank);
        bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 21, 3)"), {qid});
        const QStringList before = answerState();
        PanelStand stand(QStringLiteral("TW"));
        // The second argument selects the saved-result view. The stored placement shows, but the
        // tree and "<<" are disabled, and leaving writes nothing.
        stand.show(qid, true);
        QCOMPARE(placed(stand), QStringList{QStringLiteral("P21CH3")});
        QVERIFY(!tree(stand)->isEnabled());
        QVERIFY(!child<QPushButton>(&stand.area, "cmdtreeadd")->isEnabled());
        stand.leave();
        QCOMPARE(answerState(), before);
    }

    void longQuestionShowsTheScrollBar()
    {
        TestDb bank;
        // Repeating the sentence 200 times makes the question text longer than the frame. The
        // question has one top-level node and no items.
        const int qid = addTree(bank, QStringLiteral("A long question. ").repeated(200), {{1, 0, QStringLiteral("A")}}, {});
        PanelStand stand(QStringLiteral("TW"));
        stand.show(qid);
        auto *bar = child<QScrollBar>(&stand.area, "VSctreeview");
        QVERIFY(bar->isVisible());
        auto *label = child<QWidget>(&stand.area, "lbltreequs(0)");
        // After scrolling, the tree sits 100 twips below the label's bottom edge, so it moves with
        // the label. The list lines up with the tree.
        bar->setValue(720);
        QCOMPARE(tree(stand)->y(), twips::toPx(twips::fromPx(label->geometry().bottom() + 1) + 100));
        QCOMPARE(list(stand)->y(), tree(stand)->y());
    }
};

QTEST_MAIN(TestTreeView)
#include "tst_treeview.moc"
