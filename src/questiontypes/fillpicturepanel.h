// The fill-in-the-blank picture panel (type "F2"): the question text above a picture
// with up to twelve entry boxes laid over it from Coordinates1, and the entries in
// FillNBlankType2.
#pragma once

#include "questiontypes/questionpanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

class QFrame;
class QScrollBar;

namespace questiontypes {

class FillPicturePanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("F2"); }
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

    QFrame *FraFillType2 = nullptr;
    QWidget *m_content = nullptr;
    QScrollBar *VScFillType2 = nullptr;
    QLabel *lblfilltype2qus = nullptr;
    QLabel *m_message = nullptr;
    QLabel *Picfilltype2 = nullptr;
    QList<QLineEdit *> txtfilltype2;

    qint32 m_qid = 0;
    int m_boxes = 0;
    QList<QRect> m_boxRects;   // twips, inside the picture
    QSize m_pictureSize{7095, 3855};   // twips
    bool m_shown = false;
    QStringList m_problems;
};

std::unique_ptr<QuestionPanel> fillPicturePanel();

} // namespace questiontypes
