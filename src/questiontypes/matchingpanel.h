// The matching question (type "D") in the exam window: its question text only; Show
// Answer opens the matching window with the key. Nothing is stored.
#pragma once

#include "questiontypes/questionpanel.h"

class QFrame;
class QLabel;

namespace questiontypes {

class MatchingPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("D"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override {}
    void clear() override;
    void showKey() override;
    void hideKey() override {}
    void reset() override {}
    void relayout() override;

private:
    PanelHost *m_host = nullptr;
    QFrame *m_frame = nullptr;
    QLabel *m_text = nullptr;
};

std::unique_ptr<QuestionPanel> matchingPanel();

} // namespace questiontypes
