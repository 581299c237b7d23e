// The fill-in-the-blank text panel (type "F1"): the question text with an entry box at
// each blank, and the entries in FillNBlankType1.
#pragma once

#include "questiontypes/dragfillshared.h"
#include "questiontypes/questionpanel.h"

#include <QLabel>
#include <QLineEdit>

class QFrame;
class QScrollBar;

namespace questiontypes {

class FillTextPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("F1"); }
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

private:
    void layoutText();
    void emptyBoxes();

    QFrame *FrafillType1 = nullptr;
    QWidget *m_content = nullptr;
    QScrollBar *VScFillType1 = nullptr;
    QLabel *m_message = nullptr;
    ControlArray<QLineEdit> txtfillans;
    dragfill::TextFlow m_flow;

    qint32 m_qid = 0;
    int m_boxes = 0;
    bool m_shown = false;
    QStringList m_problems;
};

std::unique_ptr<QuestionPanel> fillTextPanel();

} // namespace questiontypes
