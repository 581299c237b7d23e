// The testlet panel: a scenario told by a text and an optional picture, and one to
// four sub-questions about it in the shared sub-question area.
#pragma once

#include "questiontypes/subquestionengine.h"

class QGroupBox;
class QLabel;
class QScrollBar;

namespace questiontypes {

class TestletPanel : public QuestionPanel {
public:
    TestletPanel();
    QString typeCode() const override { return QStringLiteral("TL"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override { m_subs.save(); }
    void clear() override;
    void showKey() override { m_subs.showKey(); }
    void hideKey() override { m_subs.hideKey(); }
    void reset() override { m_subs.reset(); }
    void resetScroll(ScrollReset why) override;

    SubQuestionEngine &subQuestions() { return m_subs; }

private:
    void DispTestletScenario(const QString &scenario, int count);
    void VScTestletQus_Change(int value);
    void HScTestletQus_Change(int value);

    SubQuestionEngine m_subs;
    QGroupBox *frascnario = nullptr;
    QLabel *lblscqu = nullptr;
    QLabel *lblscqu1 = nullptr;
    QLabel *picscqus = nullptr;
    QScrollBar *VScTestletQus = nullptr;
    QScrollBar *HScTestletQus = nullptr;
    int mintTestScnTop = 240;
};

} // namespace questiontypes
