// The simlet panel: the router-simulation instruction with the simlet's question,
// the exhibit area, and one to four sub-questions in the shared sub-question area.
#pragma once

#include "questiontypes/subquestionengine.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace questiontypes {

class SimletPanel : public QuestionPanel {
public:
    SimletPanel();
    QString typeCode() const override { return QStringLiteral("SML"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override { m_subs.save(); }
    void clear() override { m_subs.clear(); }
    void showKey() override { m_subs.showKey(); }
    void hideKey() override { m_subs.hideKey(); }
    void reset() override { m_subs.reset(); }
    void resetScroll(ScrollReset why) override;

    SubQuestionEngine &subQuestions() { return m_subs; }

private:
    void DispSimletInstr(const QString &questionText);
    void VScsiminst_Change(int value);

    SubQuestionEngine m_subs;
    QGroupBox *framsiminst = nullptr;
    QLabel *lblsiminstr1 = nullptr;
    QLabel *lblsiminstr = nullptr;
    QScrollBar *VScsiminst = nullptr;
    QGroupBox *Framsimactx = nullptr;
    QPushButton *Command1 = nullptr;
    int mintSimInstTop = 240;
};

} // namespace questiontypes
