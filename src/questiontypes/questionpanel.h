// The panel of one question type inside the exam window. A panel owns its frames,
// its controls (their objectNames are the control names the exam window has always
// used: "FramDragTyp", "lblsetanswer(3)", ...), its per-question state and its
// statements. The exam window creates one panel per registered type code, builds it
// once into its question area, and per question looks up the panel of the shown type.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace questiontypes {

// What the exam window hands a panel besides the question's id.
struct QuestionView {
    qint32 qid = 0;              // the question (also logic::session().gintCurQId)
    QString text;                // Questions.QName
    bool savedResult = false;    // a reopened saved result: stored answers, controls disabled
    bool gradeReview = false;    // the incorrect questions reviewed from the grade report
    int textSize = 12;           // the candidate's text size in points
    bool readOnly() const { return savedResult || gradeReview; }
};

// Why the exam window puts the panel scroll bars back to 0.
enum class ScrollReset { Move, Review, KeyOn, KeyOff };

// Services of the exam window a panel may use.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // Show Answer goes off: its button gets the button-face colour again.
    virtual void setShowAnswerOff() = 0;
    virtual bool isShowAnswerOn() const = 0;
};

class QuestionPanel {
public:
    virtual ~QuestionPanel() = default;

    virtual QString typeCode() const = 0;
    // Creates the panel's frames and controls below `area` (the exam window's
    // question area, geometry in twips of the exam window), all hidden.
    virtual void build(QWidget *area, PanelHost *host) = 0;
    // Hides every frame and panel scroll bar (before every question).
    virtual void hideFrames() = 0;
    // Shows the question with its stored answer; in the read-only views the stored
    // answer is shown as the view requires and nothing is written.
    virtual void display(const QuestionView &view) = 0;
    // Stores the answer on screen (the candidate leaves the question). Never called
    // in the read-only views.
    virtual void save() = 0;
    // Removes what `display` created for the question.
    virtual void clear() = 0;
    // Show Answer turned on or off (learn mode).
    virtual void showKey() = 0;
    virtual void hideKey() = 0;
    // Reset, after the candidate confirmed it.
    virtual void reset() = 0;
    // Panel scroll bars back to 0.
    virtual void resetScroll(ScrollReset why) { (void)why; }
    // The candidate moves on while Show Answer is on: key colours go, contents stay.
    virtual void dropKeyColours() {}
    // The candidate changed the text size.
    virtual void setTextSize(int points) { (void)points; }
    // The exam window was resized: lay the shown question out again.
    virtual void relayout() {}
};

using PanelFactory = std::function<std::unique_ptr<QuestionPanel>()>;

// Registers the panel factory of `code`; a later registration of the same code replaces it.
void registerPanel(const QString &code, PanelFactory factory);
// Codes with a registered panel, in registration order.
QStringList panelCodes();
// A new panel for `code`, or nullptr when none is registered.
std::unique_ptr<QuestionPanel> createPanel(const QString &code);
// Registers the panels of the twelve built-in types (once; later calls do nothing).
void registerBuiltInPanels();

// What every panel's save does after storing the answer of `qid`: marks the question
// attempted when the stored answer is not empty, and records the verdict of the judge
// of `code` (QuestIds.Incorrect).
void storeAnswerFlags(const QString &code, qint32 qid, bool answered);

} // namespace questiontypes
