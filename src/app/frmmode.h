// The mode window: learn mode, the practice exams and the Final Exam, saved results, configuration.
#pragma once

#include "platform/controlarray.h"
#include "platform/database.h"
#include "platform/form.h"

#include <QMap>

class QAction;
class QGroupBox;
class QMenu;
class QProgressBar;
class QRadioButton;
class QTextEdit;

class frmMode : public Form {
    Q_OBJECT
public:
    frmMode();

    void cmdNext_Click();
    void cmdBack_Click();

    // Loads the exam options 1..n (practice exams) and n + 1 (the Final Exam; 2 when n is 0 or 1),
    // all disabled, practice exam 1 selected. With `withMenus` the exam menus get the same items.
    void BuildExamOptions(qint16 n, bool withMenus);

    // The configuration window's part (through its routes): the exam options go before
    // new settings are stored, and follow the stored settings afterwards; a cancel
    // selects learn mode and disables the exam options.
    void ClearExamOptions();
    void ApplySavedConfiguration();
    void SelectLearnMode();
    void DisableExamOptions();
    // A step of the question draw on the progress bar.
    void ShowDrawProgress(int value);

    // Its controls; no other window touches them.
    QGroupBox *fraMode = nullptr;
    QRadioButton *optLearn = nullptr;
    QRadioButton *optExam = nullptr;
    QGroupBox *frmExams = nullptr;
    ControlArray<QRadioButton> optExamNum;
    QRadioButton *optResults = nullptr;
    QRadioButton *optConfig = nullptr;
    QProgressBar *prgMode = nullptr;
    QAction *mnuLM = nullptr;
    QMenu *mnuCMLin = nullptr;
    QMenu *mnuCMAdap = nullptr;

protected:
    void formLoad() override;
    bool formQueryUnload(UnloadMode mode) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    // Applies the configuration's LearnMode and ExamMode; true when exam mode is on.
    bool ApplyModeSwitches(const db::Recordset &rs);
    void ResetExamCounts();
    void ShowExamName();
    void FillModeGuide();
    void optLearn_Click();
    void optExam_Click();
    void optResults_Click();
    void mnuExam_Click(int index);
    void mnuSavRes_Click();
    void Form_Activate();

    QTextEdit *txtGuide = nullptr;
    QMap<int, QAction *> mnuExamLin;
    QMap<int, QAction *> mnuExamAdap;
    qint16 mintExams = 0;
};

