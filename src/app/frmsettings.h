// The learn-mode settings window, and the question and answer draw that fills the exam-state tables.
#pragma once

#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FrmSettings : public Form {
    Q_OBJECT
public:
    FrmSettings();

    // Draws the questions of the exam into QuestIds and orders their answers into AnsIds.
    // strTblName: "Questions", "BookMark" or "cust_ques"; intStartInd: 1-based position in QId
    // order of the first question. Sequential: up to intMaxQuests questions from there, in QId
    // order. Random: the questions of that window (up to the last question when gblnToLastQues
    // is set, which it clears), intMaxQuests of them in random order. Only questions that exist
    // are drawn. Returns the number of questions drawn. Touches no control of this window;
    // callers empty QuestIds and AnsIds first.
    int FetchQuest(const QString &strTblName, int intMaxQuests, qint16 blnRandQuest, qint16 blnRandAns,
                   int intStartInd);
    // Writes the answer choices of every QuestIds row, in QuestIds order, into AnsIds:
    // each question's choices in stored order, or shuffled.
    void RandAns(qint16 blnRandAns);

    void cmdNext_Click();
    void cmdBack_Click();

protected:
    void formLoad() override;
    bool formQueryUnload(UnloadMode mode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void optAll_Click();
    void optBookMark_Click();
    void optCustom_Click();
    void Optselectnoques_Click();
    // Runs the entry checks of Next; false (after its message) when one fails.
    bool entriesValid();

    QCheckBox *chkRandQuest = nullptr;
    QCheckBox *chkRandAns = nullptr;
    QLineEdit *txtMin = nullptr;
    QRadioButton *optAll = nullptr;
    QRadioButton *optBookMark = nullptr;
    QRadioButton *Optselectnoques = nullptr;
    QRadioButton *optCustom = nullptr;
    QLineEdit *txtQuestNum = nullptr;
    QLabel *lblAvailQuest = nullptr;
    QLineEdit *txtStartFrom = nullptr;
    qint16 mintTotQues = 0;
};
