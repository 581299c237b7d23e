// The tree-view panel: a two-level tree of nodes and a list of items that the
// candidate files under the second-level nodes with "<<" and takes out with ">>"
// (table TvwAnsSelected).
#pragma once

#include "questiontypes/questionpanel.h"

#include <QIcon>
#include <QList>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace questiontypes {

class TreeViewPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("TW"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override;
    void clear() override;
    void showKey() override;
    void hideKey() override;
    void reset() override;
    void resetScroll(ScrollReset why) override;

    // The key of the node clicked last ("" when none).
    QString nodeKey() const { return mstrNodeKey; }

private:
    void PopulateTreeviewqus();
    void SetTreeviewScroll();
    int GetAnsListIndex(qint32 ansId) const;
    void TvwQuestion_NodeClick(QTreeWidgetItem *node, bool collapse);
    void cmdtreeadd_Click();
    void cmdtreeremove_Click();
    void VSctreeview_Change(int value);
    void Cleartreelist();
    void removePlacedItems();
    // Places item `ansId` (shown as `text`) under the second-level node `nodeKey`.
    void place(const QString &nodeKey, qint32 ansId, const QString &text);

    QFrame *FraTreeviewType = nullptr;
    QScrollBar *VSctreeview = nullptr;
    QLabel *lbltreequs = nullptr;
    QTreeWidget *TvwQuestion = nullptr;
    QListWidget *lstanswer = nullptr;
    QPushButton *cmdtreeadd = nullptr;
    QPushButton *cmdtreeremove = nullptr;
    QList<QIcon> ImageList1;   // node pictures 1 (top level), 2 (second level), 3 (placed item)

    qint32 m_qid = 0;
    QString mstrNodeKey;
    int m_labelTop = 360;
    bool m_building = false;
};

} // namespace questiontypes
