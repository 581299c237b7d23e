// The mode window's part in the configuration window and in the draw started from the
// settings window: its options follow a new configuration, its bar shows the draw.
#include "app/frmmode.h"

#include "platform/controls.h"
#include "platform/database.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>

// Element 0 is kept, because BuildExamOptions takes its position, size and caption from it when
// rebuilding.
void frmMode::ClearExamOptions() { optExamNum.unloadAllButFirst(); }

// Unlike ApplyModeSwitches, this also turns modes back on. Checking optLearn fires its toggled
// handler, which disables the exam list, and the exam-mode branch below then enables it again.
// Options are rebuilt without menu items.
void frmMode::ApplySavedConfiguration()
{
    db::Recordset rs(QStringLiteral("SELECT Etype,LearnMode,ExamMode,SimulatorMode,Exams FROM AdminConfig where \"Index\" = 1"));
    if (!rs.eof()) {
        if (rs.intField(QStringLiteral("LearnMode")) == 0) {
            optLearn->setEnabled(false);
            ui::setOptionValue(optLearn, false);
            mnuLM->setEnabled(false);
        } else {
            optLearn->setEnabled(true);
            ui::setOptionValue(optLearn, true);
            mnuLM->setEnabled(true);
        }
        if (rs.intField(QStringLiteral("ExamMode")) == 0) {
            optExam->setEnabled(false);
            frmExams->setEnabled(false);
            mnuCMAdap->setEnabled(false);
            mnuCMLin->setEnabled(false);
        } else {
            optExam->setEnabled(true);
            frmExams->setEnabled(true);
            mnuCMAdap->setEnabled(true);
            mnuCMLin->setEnabled(true);
            BuildExamOptions(qint16(qBound(-32768, rs.intField(QStringLiteral("Exams")), 32767)), false);
        }
    }
    rs.close();
}

void frmMode::SelectLearnMode() { ui::setOptionValue(optLearn, true); }

void frmMode::DisableExamOptions()
{
    // Skips element 0, the hidden template, which stays as it is.
    for (int i : optExamNum.indexes())
        if (i != 0)
            optExamNum[i]->setEnabled(false);
}

void frmMode::ShowDrawProgress(int value) { prgMode->setValue(value); }
