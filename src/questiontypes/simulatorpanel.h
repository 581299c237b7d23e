// The panel of a router-simulation question: its text in the exam window; Show
// Answer opens the router-simulation window with the expected commands.
#pragma once

#include "questiontypes/questionpanel.h"

class QFrame;
class QLabel;

namespace questiontypes {

class SimulatorPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("SIM"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override {}
    void clear() override {}
    void showKey() override;
    void hideKey() override;
    void reset() override;

private:
    void untype();

    QFrame *FraSimulator = nullptr;
    QLabel *lblsimqus = nullptr;
    QuestionView m_view;
};

} // namespace questiontypes
