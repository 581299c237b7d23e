// The drag-onto-picture panel (type "DT1"): the question text, a picture with up to
// twelve places laid over it from Coordinates, twelve answer tiles, and the answer in
// DragDropType1.
#pragma once

#include "questiontypes/dragfillshared.h"
#include "questiontypes/questionpanel.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QSize>

class QFrame;
class QScrollBar;

namespace questiontypes {

class DragController;

class DragPicturePanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("DT1"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override;
    void clear() override;
    void showKey() override;
    void hideKey() override;
    void reset() override {}
    void resetScroll(ScrollReset why) override;
    void dropKeyColours() override;
    void relayout() override;

private:
    void stack();
    void sizeTile(QLabel *tile);

    QFrame *FraDragType1qus = nullptr;
    QWidget *m_content = nullptr;
    QScrollBar *VscDragType1 = nullptr;
    QLabel *lbldragtype1qus = nullptr;
    QLabel *m_message = nullptr;
    QLabel *PicDragType1 = nullptr;
    QFrame *FraDragType1Ans = nullptr;
    QList<QLabel *> lblsetans;
    QList<QLabel *> lblansoption;
    DragController *m_drag = nullptr;

    qint32 m_qid = 0;
    int m_places = 0;
    QList<QRect> m_placeRects;   // twips, inside the picture
    QSize m_pictureSize{6615, 2415};   // twips
    bool m_shown = false;
    QStringList m_problems;
    // Tile orders drawn in a read-only view, which stores none, by question.
    QHash<qint32, QList<int>> m_viewOrders;
};

std::unique_ptr<QuestionPanel> dragPicturePanel();

} // namespace questiontypes
