/*
 * Builds and runs the tree-view question inside one white frame. Tree nodes come from NodeQus:
 * top-level rows become keys "RC<id>" and their children become "P<id>". Answer items come from
 * NodeAns into the list, and the placements stored in TvwAnsSelected become children
 * "P<id>CH<ansId>" below second-level nodes. A click stores the node's key in mstrNodeKey, which
 * the "<<" and ">>" buttons then act on. save rewrites TvwAnsSelected from those children.
 * m_building stays true during changes the code makes itself, so that currentItemChanged does not
 * treat them as picks.
 */
#include "questiontypes/treeviewpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/treenodes.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace questiontypes {

namespace {

// Size of the panel's frame in the units ui::place and tw:: use; the scroll bar's position and the
// label's width are worked out from these.
constexpr int kFrameWidth = 11175;
constexpr int kFrameHeight = 4935;

// Each kind is drawn once into a 16x16 transparent pixmap; build stores kind k at ImageList1 index
// k-1, and any kind other than 1 or 2 draws the sheet.
QIcon nodePicture(int kind)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == 1) {   // a closed folder
        p.setBrush(QColor(230, 190, 80));
        p.setPen(QColor(150, 110, 20));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 6, 2);
    } else if (kind == 2) {   // an open folder
        p.setBrush(QColor(250, 220, 120));
        p.setPen(QColor(150, 110, 20));
        p.drawRect(2, 5, 12, 9);
    } else {   // a sheet
        p.setBrush(Qt::white);
        p.setPen(QColor(60, 90, 160));
        p.drawRect(3, 1, 10, 14);
        p.drawLine(5, 5, 11, 5);
        p.drawLine(5, 8, 11, 8);
        p.drawLine(5, 11, 11, 11);
    }
    return QIcon(pm);
}

// Only keys made by place contain "CH" (for example "P7CH12"), so this tells placed items apart
// from the "RC" and "P" nodes; isTopLevel relies on "RC" appearing only in top-level keys.
bool isPlacedItem(const QString &key) { return key.contains(QLatin1String("CH")); }
bool isTopLevel(const QString &key) { return key.contains(QLatin1String("RC")); }

} // namespace

// Creates the controls once, all hidden inside the frame until display shows it; the host is not
// used.
void TreeViewPanel::build(QWidget *area, PanelHost *)
{
    FraTreeviewType = new QFrame(area);
    FraTreeviewType->setObjectName(QStringLiteral("FraTreeviewType"));
    FraTreeviewType->setFrameShape(QFrame::NoFrame);
    ui::place(FraTreeviewType, 0, 2040, kFrameWidth, kFrameHeight);
    backcolor::set(FraTreeviewType, 0xFFFFFF);
    FraTreeviewType->setVisible(false);

    // The width here is 11175 - 1860 = 9315; PopulateTreeviewqus sets it again from the frame and
    // fits the height to the question text.
    lbltreequs = ui::label(FraTreeviewType, "lbltreequs(0)", QString(), 240, 360, kFrameWidth - 1860, 255);
    lbltreequs->setTextFormat(Qt::PlainText);
    lbltreequs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backcolor::set(lbltreequs, 0xFFFFFF);
    lbltreequs->setVisible(false);

    for (int kind = 1; kind <= 3; ++kind)
        ImageList1 << nodePicture(kind);
    TvwQuestion = new QTreeWidget(FraTreeviewType);
    TvwQuestion->setObjectName(QStringLiteral("TvwQuestion"));
    TvwQuestion->setHeaderHidden(true);
    TvwQuestion->setColumnCount(1);
    ui::place(TvwQuestion, 1080, 1800, 2415, 2415);

    lstanswer = new QListWidget(FraTreeviewType);
    lstanswer->setObjectName(QStringLiteral("lstanswer"));
    ui::place(lstanswer, 6360, 1800, 2775, 2835);

    const QFont big = fonts::make(QStringLiteral("Book Antiqua"), 14.25, true);
    cmdtreeadd = ui::button(FraTreeviewType, "cmdtreeadd", QStringLiteral("<<"), 3960, 2400, 735, 615);
    cmdtreeremove = ui::button(FraTreeviewType, "cmdtreeremove", QStringLiteral(">>"), 3960, 3240, 735, 615);
    cmdtreeadd->setFont(big);
    cmdtreeremove->setFont(big);

    // At x 10920 with width 255 the bar ends at 11175, the frame's right edge; its range stays 0
    // until SetTreeviewScroll raises the maximum.
    VSctreeview = new QScrollBar(Qt::Vertical, FraTreeviewType);
    VSctreeview->setObjectName(QStringLiteral("VSctreeview"));
    ui::place(VSctreeview, 10920, 0, 255, kFrameHeight);
    VSctreeview->setSingleStep(360);
    VSctreeview->setPageStep(360);
    VSctreeview->setRange(0, 0);
    VSctreeview->setVisible(false);

    // A mouse click passes collapse = true, so only a click folds a top-level node; the keyboard
    // path below passes false.
    QObject::connect(TvwQuestion, &QTreeWidget::itemClicked, FraTreeviewType,
                     [this](QTreeWidgetItem *item) { TvwQuestion_NodeClick(item, true); });
    // A node reached with the keyboard is picked as a click would pick it.
    QObject::connect(TvwQuestion, &QTreeWidget::currentItemChanged, FraTreeviewType, [this](QTreeWidgetItem *item) {
        if (!m_building && item)
            TvwQuestion_NodeClick(item, false);
    });
    QObject::connect(cmdtreeadd, &QPushButton::clicked, FraTreeviewType, [this] { cmdtreeadd_Click(); });
    QObject::connect(cmdtreeremove, &QPushButton::clicked, FraTreeviewType, [this] { cmdtreeremove_Click(); });
    QObject::connect(VSctreeview, &QScrollBar::valueChanged, FraTreeviewType, [this](int v) { VSctreeview_Change(v); });
}

void TreeViewPanel::hideFrames()
{
    FraTreeviewType->setVisible(false);
    VSctreeview->setVisible(false);
}

// The order matters. m_building goes up before the tree is cleared, so the selection changes
// caused by clearing, filling and unsetting the current item are not taken as picks. Nodes are
// loaded before placements, because place needs their parent nodes to exist already.
void TreeViewPanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    m_building = true;
    Cleartreelist();
    PopulateTreeviewqus();
    lbltreequs->setEnabled(!view.savedResult);

    // Rows come in rowid order, and a child is found only through its parent's "RC" key. Nodeid 4
    // with Parentnodeid 0 becomes "RC4", and Nodeid 7 with parent 4 becomes "P7" below it. A row
    // whose parent is itself a child is dropped, so the tree keeps two levels.
    for (db::Recordset rs(QStringLiteral("SELECT Nodeid, Parentnodeid, NodeName FROM NodeQus WHERE Qid = ? ORDER BY rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        const qint32 id = qint32(rs.field(0).toLongLong());
        const qint32 parent = qint32(rs.field(1).toLongLong());
        if (parent == 0) {
            QTreeWidgetItem *node = treenodes::add(TvwQuestion, nullptr, QStringLiteral("RC%1").arg(id), rs.textField(2), 1);
            node->setData(0, treenodes::TagRole, id);
            node->setIcon(0, ImageList1.at(0));
            node->setExpanded(true);
        } else if (QTreeWidgetItem *top = treenodes::find(TvwQuestion, QStringLiteral("RC%1").arg(parent))) {
            // A node whose parent is not (yet) in the tree has nowhere to go.
            QTreeWidgetItem *node = treenodes::add(TvwQuestion, top, QStringLiteral("P%1").arg(id), rs.textField(2), 2);
            node->setData(0, treenodes::TagRole, id);
            node->setIcon(0, ImageList1.at(1));
        }
    }
    for (db::Recordset rs(QStringLiteral("SELECT AnsId, NodeAnswer FROM NodeAns WHERE Qid = ? ORDER BY rowid"), {m_qid});
         !rs.eof(); rs.moveNext()) {
        // The AnsId stored in UserRole is what GetAnsListIndex and cmdtreeadd_Click read back.
        auto *entry = new QListWidgetItem(rs.textField(1), lstanswer);
        entry->setData(Qt::UserRole, qint32(rs.field(0).toLongLong()));
    }
    // Stored placements; one whose node or item is no longer in the bank is skipped.
    for (db::Recordset rs(QStringLiteral("SELECT LinkNodeid, AnsId FROM TvwAnsSelected WHERE Qid = ? ORDER BY rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        const qint32 ansId = qint32(rs.field(1).toLongLong());
        const int entry = GetAnsListIndex(ansId);
        if (entry < 0)
            continue;
        // The placed item takes its text from the list entry. place skips a node key that is
        // missing or that does not name a second-level node.
        place(QStringLiteral("P%1").arg(qint32(rs.field(0).toLongLong())), ansId, lstanswer->item(entry)->text());
    }

    FraTreeviewType->setVisible(true);
    FraTreeviewType->raise();
    const bool enabled = !view.savedResult;
    // A saved result is looked at only; the panel's scroll bar still moves it.
    for (QWidget *w : {static_cast<QWidget *>(TvwQuestion),
                       static_cast<QWidget *>(lstanswer), static_cast<QWidget *>(cmdtreeadd),
                       static_cast<QWidget *>(cmdtreeremove)})
        w->setEnabled(enabled);
    // This only shows the bar when the tree reaches below the frame; hiding it is left to
    // hideFrames.
    SetTreeviewScroll();
    TvwQuestion->setCurrentItem(nullptr);
    m_building = false;
    // A node picked on another question is never the target of "<<" here.
    mstrNodeKey.clear();
}

void TreeViewPanel::PopulateTreeviewqus()
{
    db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {m_qid});
    lbltreequs->setText(rs.eof() ? QString() : rs.textField(0));
    tw::setWidth(lbltreequs, tw::width(FraTreeviewType) - 1860);
    tw::setTop(lbltreequs, 360);
    tw::fitHeight(lbltreequs);
    lbltreequs->setVisible(true);
    m_labelTop = tw::top(lbltreequs);
    const int b = tw::bottom(lbltreequs);
    tw::setTop(TvwQuestion, b + 100);
    tw::setTop(cmdtreeadd, b + 100);
    tw::setTop(cmdtreeremove, b + 960);
    tw::setTop(lstanswer, b);
}

// The maximum is the tree's bottom itself. A tree ending at 5200 in a 4935-high frame gives the
// range 0..5200 in steps of 360.
void TreeViewPanel::SetTreeviewScroll()
{
    const int bottom = tw::bottom(TvwQuestion);
    if (bottom > tw::height(FraTreeviewType)) {
        VSctreeview->setMaximum(bottom);
        VSctreeview->setVisible(true);
        VSctreeview->raise();
    }
}

// Linear search over the list's UserRole ids; the first match wins and -1 means the id is not
// listed.
int TreeViewPanel::GetAnsListIndex(qint32 ansId) const
{
    for (int i = 0; i < lstanswer->count(); ++i)
        if (lstanswer->item(i)->data(Qt::UserRole).toInt() == ansId)
            return i;
    return -1;
}

// Refuses unknown nodes, top-level nodes and placed items, so items hang only below "P" nodes. The
// key joins node and answer, so the same item appears at most once under a node but may sit under
// several nodes.
void TreeViewPanel::place(const QString &nodeKey, qint32 ansId, const QString &text)
{
    QTreeWidgetItem *node = treenodes::find(TvwQuestion, nodeKey);
    if (!node || isTopLevel(nodeKey) || isPlacedItem(nodeKey))
        return;
    const QString key = nodeKey + QStringLiteral("CH") + QString::number(ansId);
    if (treenodes::find(TvwQuestion, key))
        return;
    QTreeWidgetItem *item = treenodes::add(TvwQuestion, node, key, text, 3);
    item->setData(0, treenodes::TagRole, ansId);
    item->setIcon(0, ImageList1.at(2));
    node->setExpanded(true);
}

// The key is kept even for top-level nodes and placed items; cmdtreeadd_Click and
// cmdtreeremove_Click do the filtering.
void TreeViewPanel::TvwQuestion_NodeClick(QTreeWidgetItem *node, bool collapse)
{
    mstrNodeKey = treenodes::key(node);
    if (collapse && isTopLevel(mstrNodeKey))
        node->setExpanded(false);
}

// Needs a picked second-level node and a list entry that is both current and selected. The entry
// stays in the list, so it can be placed under other nodes too.
void TreeViewPanel::cmdtreeadd_Click()
{
    if (mstrNodeKey.isEmpty() || isTopLevel(mstrNodeKey) || isPlacedItem(mstrNodeKey))
        return;
    QListWidgetItem *entry = lstanswer->currentItem();
    if (!entry || !entry->isSelected())
        return;
    place(mstrNodeKey, entry->data(Qt::UserRole).toInt(), entry->text());
}

// Deleting the current node makes the tree pick another one, which the raised m_building keeps
// from becoming mstrNodeKey. The key is cleared in every case, so a second ">>" does nothing until
// a new node is picked.
void TreeViewPanel::cmdtreeremove_Click()
{
    if (isPlacedItem(mstrNodeKey)) {
        m_building = true;   // the tree picks another current node: not a click
        treenodes::remove(TvwQuestion, mstrNodeKey);
        m_building = false;
    }
    mstrNodeKey.clear();
}

// The nodes are copied into a list before any delete, and placed items have no children, so each
// delete leaves the remaining pointers valid. The previous m_building is restored, so a caller
// that already raised it keeps it raised.
void TreeViewPanel::removePlacedItems()
{
    const bool building = m_building;
    m_building = true;
    const QList<QTreeWidgetItem *> nodes = treenodes::all(TvwQuestion);
    for (QTreeWidgetItem *n : nodes)
        if (isPlacedItem(treenodes::key(n)))
            delete n;
    m_building = building;
}

// The delete and the inserts run in one transaction. One row is written per placed item: the
// parent's tag (its Nodeid) and the item's own tag (its AnsId). Item "P7CH12" below node 7 stores
// (qid, 7, 12), and an empty tree leaves no rows and any = false.
void TreeViewPanel::save()
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM TvwAnsSelected WHERE Qid = ?"), {m_qid});
    bool any = false;
    for (QTreeWidgetItem *n : treenodes::all(TvwQuestion)) {
        if (!isPlacedItem(treenodes::key(n)) || !n->parent())
            continue;
        db::execute(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, ?, ?)"),
                    {m_qid, n->parent()->data(0, treenodes::TagRole).toInt(), n->data(0, treenodes::TagRole).toInt()});
        any = true;
    }
    storeAnswerFlags(typeCode(), m_qid, any);
    tx.commit();
}

void TreeViewPanel::Cleartreelist()
{
    const bool building = m_building;
    m_building = true;
    TvwQuestion->clear();
    lstanswer->clear();
    m_building = building;
}

void TreeViewPanel::clear() { Cleartreelist(); }

// Any placed items are removed first. Then each NodeAns item goes below node "P<LinkNodeid>" with
// its NodeAnswer text, and a LinkNodeid that is not a second-level node is skipped by place.
void TreeViewPanel::showKey()
{
    removePlacedItems();
    for (db::Recordset rs(QStringLiteral("SELECT AnsId, NodeAnswer, LinkNodeid FROM NodeAns WHERE Qid = ? ORDER BY rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext())
        place(QStringLiteral("P%1").arg(qint32(rs.field(2).toLongLong())), qint32(rs.field(0).toLongLong()),
              rs.textField(1));
}

// Takes out every placed item, whether it came from the key or from the candidate.
void TreeViewPanel::hideKey() { removePlacedItems(); }

// Reset takes every placed item out of the tree; the next save stores none.
void TreeViewPanel::reset()
{
    removePlacedItems();
    mstrNodeKey.clear();
}

// The reason is ignored. setValue(0) fires valueChanged only when the value was not 0 already, and
// then VSctreeview_Change(0) puts the label back at m_labelTop.
void TreeViewPanel::resetScroll(ScrollReset why)
{
    (void)why;
    VSctreeview->setValue(0);
}

// Moves the label up by the bar's value, and the other controls follow its new bottom. With
// m_labelTop 360 and value 360, the label's top becomes 0.
void TreeViewPanel::VSctreeview_Change(int value)
{
    tw::setTop(lbltreequs, m_labelTop - value);
    const int b = tw::bottom(lbltreequs);
    tw::setTop(TvwQuestion, b + 100);
    tw::setTop(cmdtreeadd, b + 100);
    tw::setTop(cmdtreeremove, b + 960);
    tw::setTop(lstanswer, b + 100);
}

} // namespace questiontypes
