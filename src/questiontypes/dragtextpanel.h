// The drag-into-text panel (type "DT"): the question text with a place at each blank,
// twelve answer tiles below it, dragging tiles onto places, and the answer in
// dragdroptype.
#pragma once

#include "questiontypes/dragfillshared.h"
#include "questiontypes/questionpanel.h"

#include <QHash>
#include <QLabel>
#include <QList>

class QFrame;
class QLabel;
class QScrollBar;

namespace questiontypes {

class DragController;

class DragTextPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("DT"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override;
    void clear() override;
    void showKey() override;
    void hideKey() override;
    void reset() override;
    void resetScroll(ScrollReset why) override;
    void relayout() override;

    DragController *controller() const { return m_drag; }

private:
    QLabel *place(int i) const { return lblsetanswer.at(i); }
    void setPlace(QLabel *place, const QString &caption, quint32 colour, bool atLeast900);
    void sizeTile(QLabel *tile);
    void layoutText();
    void setScroll();
    void scrolled(int value);
    void emptyPlaces();

    QFrame *FramDragTyp = nullptr;
    QWidget *m_content = nullptr;
    QScrollBar *VScdragdrop = nullptr;
    QFrame *Fraselectans = nullptr;
    QLabel *lblnote1 = nullptr;
    QLabel *lblnote2 = nullptr;
    QLabel *m_message = nullptr;
    QList<QLabel *> lblselectans;
    ControlArray<QLabel> lblsetanswer;
    dragfill::TextFlow m_flow;
    DragController *m_drag = nullptr;

    qint32 m_qid = 0;
    int m_places = 0;
    bool m_shown = false;
    QStringList m_problems;
    // Tile orders drawn in a read-only view, which stores none, by question.
    QHash<qint32, QList<int>> m_viewOrders;
};

std::unique_ptr<QuestionPanel> dragTextPanel();

} // namespace questiontypes
