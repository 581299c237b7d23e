// Show Answer and Reset: the key of the question on screen shown inside its panel and
// taken away again by the next press, and the candidate's answer cleared after
// asking. The Show Answer button's colour is the state: button face is off, white is on.
#include "exam/frmexam.h"

#include "platform/backcolor.h"
#include "platform/msgbox.h"
#include "platform/units.h"

#include <QPushButton>

bool frmExam::isShowAnswerOn() const { return backcolor::get(cmdShowAns, colors::ButtonFace) == colors::White; }

void frmExam::setShowAnswerOff() { backcolor::set(cmdShowAns, colors::ButtonFace); }

void frmExam::cmdShowAns_Click()
{
    const bool turningOff = isShowAnswerOn();
    SetPanelScrollBarsToZero(turningOff ? questiontypes::ScrollReset::KeyOff : questiontypes::ScrollReset::KeyOn);
    questiontypes::QuestionPanel *p = panel(strQuestType);
    if (turningOff) {
        setShowAnswerOff();
        if (p)
            p->hideKey();
    } else {
        backcolor::set(cmdShowAns, colors::White);
        if (p)
            p->showKey();
    }
}

void frmExam::cmdReset_Click()
{
    // Show Answer goes off before the question, also when the answer is No; its
    // marks stay until they are cleared below or the question is left.
    if (isShowAnswerOn())
        setShowAnswerOff();

    const int answer = MsgBox::show(QStringLiteral("Do you want to reset the answers?"), MsgBox::YesNo | MsgBox::Question,
                                    QStringLiteral("Reset"));
    if (hasEnded() || answer != MsgBox::Yes)
        return;   // No, or the time ran out while asking
    if (questiontypes::QuestionPanel *p = panel(strQuestType))
        p->reset();
}
