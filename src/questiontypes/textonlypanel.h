// The panel of a question type that cannot be answered yet: its frames and scroll
// bars under their control names, its question text in its first frame, and what
// Show Answer and Reset already do to the controls of its frames. It stores nothing.
#pragma once

#include "questiontypes/questionpanel.h"

#include <QList>

class QGroupBox;
class QScrollBar;

namespace questiontypes {

class TextOnlyPanel : public QuestionPanel {
public:
    struct Bar {
        const char *name;
        int frame;                   // index into the panel's frames
        Qt::Orientation orientation;
        bool hiddenWithFrames;       // hidden before every question (the others stay inside their frames)
    };

    TextOnlyPanel(QString code, QList<const char *> frames, QList<Bar> bars);

    QString typeCode() const override { return m_code; }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override {}
    void clear() override {}
    void showKey() override {}
    void hideKey() override {}
    void reset() override {}
    void resetScroll(ScrollReset why) override;

protected:
    // Creates the panel's own controls inside its frames (after the frames and bars).
    virtual void buildControls() {}
    QGroupBox *frame(int i) const { return m_frames.value(i); }

private:
    QString m_code;
    QList<const char *> m_frameNames;
    QList<Bar> m_barSpecs;
    QList<QGroupBox *> m_frames;
    QList<QScrollBar *> m_bars;
    QList<QScrollBar *> m_hiddenBars;
};

// The text-only panel of `code` (one of the ten types other than "S" and "M").
std::unique_ptr<QuestionPanel> textOnlyPanel(const QString &code);

} // namespace questiontypes
