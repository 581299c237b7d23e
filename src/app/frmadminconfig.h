// The exam configuration window: shows and stores the exam settings, and applies the modes to the mode window.
#pragma once

#include "platform/form.h"

#include <QVariantList>

class QCheckBox;
class QLineEdit;

class frmAdminConfig : public Form {
    Q_OBJECT
public:
    frmAdminConfig();

    // True when every character of the text is a digit 0 to 9 (so also for the empty text).
    static bool NumberChk(const QString &strNumToChk);

    void cmdDefault_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void formLoad() override;

private:
    // Fills the boxes from a row read in the order ExamName, Etype, NofQues, PassPercentage, MaxScore,
    // MaxTime, LearnMode, ExamMode, SimulatorMode, BeginScore, IntScore, ExpScore, Previous, Review, Exams.
    void fill(const QVariantList &row);

    QLineEdit *txtExamName = nullptr;
    QLineEdit *txtNumOfExams = nullptr;
    QLineEdit *txtNoOfQues = nullptr;
    QLineEdit *txtPassPer = nullptr;
    QLineEdit *txtMaxTime = nullptr;
    QLineEdit *txtMaxScore = nullptr;
    QLineEdit *txtBS = nullptr;
    QLineEdit *txtIS = nullptr;
    QLineEdit *txtES = nullptr;
    QCheckBox *chkLearnMode = nullptr;
    QCheckBox *chkExamMode = nullptr;
    QCheckBox *chkSimulatorMode = nullptr;
    QCheckBox *chkPrevious = nullptr;
    QCheckBox *chkReview = nullptr;
};
