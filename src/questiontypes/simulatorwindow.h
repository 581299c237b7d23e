// The router-simulation window: the key view of a SIM question that Show Answer
// opens, with the question, the instruction, the expected commands and the exam
// clock; either of its buttons marks the question's commands as typed.
#pragma once

#include "platform/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTextEdit;

class frmsimultor : public Form {
    Q_OBJECT
public:
    frmsimultor();

    // Opens the window modally for the question on screen, as Show Answer does, and
    // returns once it is closed. It follows the exam clock while it is open.
    static void openFromShowAnswer();

    // "&Save and Close" (also the close at time-out) and "&Cancel".
    void cmdsimuclose_Click();
    void cmdcancel_Click();
    // Composes the question's expected commands and shows them in the activity frame.
    void ShSimuAns();

    // -1 while the window is open in show-answer mode.
    qint16 mblnFromShAns = 0;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void dispsimuqus();
    void dispsimuinstr();
    void vscsimuqus_Change(int value);
    void vscsimuinstr_Change(int value);
    void closeMarkingCommands();

    QLabel *lblsimuqid = nullptr;
    QLabel *lbltime = nullptr;
    QGroupBox *frasimuqus = nullptr;
    QLabel *lblsimuqus = nullptr;
    QScrollBar *vscsimuqus = nullptr;
    QGroupBox *Frasimuinstr = nullptr;
    QLabel *lblsimuinstr1 = nullptr;
    QLabel *lblsimuinstr2 = nullptr;
    QScrollBar *vscsimuinstr = nullptr;
    QGroupBox *frasimuactx = nullptr;
    QTextEdit *txtsimucmds = nullptr;
    int m_qusTop = 240;
    int m_headingTop = 240;
    qint32 m_qid = 0;
};
