// The mode window's Next (learn mode, an exam, saved results, configuration), Back, menus and close.
#include "app/frmmode.h"

#include "logic/draw.h"
#include "logic/session.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTime>

namespace {
// Clamps into the qint16 range; for example, 40000 becomes 32767 and -40000 becomes -32768.
qint16 toInt16(int value) { return qint16(qBound(-32768, value, 32767)); }
} // namespace

void frmMode::cmdNext_Click()
{
    // Re-read on every Next. When no row exists, the session keeps its earlier title and question
    // count, and mintExams keeps its earlier value.
    db::Recordset rs(QStringLiteral("SELECT ExamName,NofQues,MaxTime,BeginScore,IntScore,ExpScore,Exams FROM AdminConfig"));
    const bool haveRow = !rs.eof();
    if (haveRow) {
        logic::session().gstrExamTitle = rs.textField(QStringLiteral("ExamName")) + QStringLiteral(" Practice Tests");
        logic::session().gintNoOfQues = toInt16(rs.intField(QStringLiteral("NofQues")));
        mintExams = toInt16(rs.intField(QStringLiteral("Exams")));
    }

    if (optLearn->isChecked()) {
        prgMode->setVisible(true);
        prgMode->setValue(10);
        prgMode->setValue(11);
        nav::go(nav::routes().toSettings);
        unload();
    } else if (optExam->isChecked()) {
        prgMode->setVisible(true);
        logic::session().gblnExamMode = logic::kTrue;
        if (haveRow) {
            logic::session().gintExamTime = toInt16(rs.intField(QStringLiteral("MaxTime")));
            logic::session().gintNoOfQues = toInt16(rs.intField(QStringLiteral("NofQues")));
        }
        logic::session().gintScoreBase = logic::session().gintNoOfQues;

        // Defaults to the Final Exam. Only options 1 to mintExams are checked, so an option at a
        // higher index never counts as a practice exam.
        int exam = mintExams + 1;
        for (int i = 1; i <= mintExams; ++i) {
            if (optExamNum.exists(i) && optExamNum[i]->isChecked()) {
                exam = i;
                break;
            }
        }
        // A practice exam starts right after the exams before it; for example, exam 2 with 90
        // questions starts at question 91. The Final Exam starts at 1 and sets gblnToLastQues.
        int start = 1;
        if (exam == mintExams + 1)
            logic::session().gblnToLastQues = logic::kTrue;
        else
            start = (exam - 1) * logic::session().gintNoOfQues + 1;

        int drawn = 0;
        {
            // Clearing the old question and answer ids and drawing the new ones happen in one
            // transaction and are committed together.
            db::Transaction tx;
            db::execute(QStringLiteral("DELETE FROM QuestIds"));
            db::execute(QStringLiteral("DELETE FROM AnsIds"));
            prgMode->setValue(1);
            // The draw reports its progress through this callback into the bar.
            drawn = logic::fetchQuest(QStringLiteral("Questions"), logic::session().gintNoOfQues, true, false, start,
                                      [this](int value) { prgMode->setValue(value); });
            tx.commit();
        }
        if (drawn == 0) {
            // Nothing to ask (an empty bank, or an exam beyond its end): no exam starts.
            logic::session().gblnExamMode = logic::kFalse;
            prgMode->setVisible(false);
            MsgBox::show(QStringLiteral("Questions are not available"), MsgBox::Information);
            return;
        }
        // The exam holds the questions that were drawn.
        logic::session().gintNoOfQues = qint16(drawn);
        logic::session().gintScoreBase = logic::session().gintNoOfQues;
        prgMode->setValue(10);
        prgMode->setValue(11);

        QString caption;
        if (optExamNum.exists(exam) && optExamNum[exam]->isChecked())
            caption = QStringLiteral(" Exam") + QString::number(exam);
        if (exam == mintExams + 1)
            caption = QStringLiteral("Final Exam");
        // The caption names the practice exam (for example " Exam2") or "Final Exam". The window
        // is unloaded after the exam route opens.
        nav::go(nav::routes().toExam, caption, false);
        unload();
    } else if (optResults->isChecked()) {
        nav::go(nav::routes().toSavedResults);
        // The window stays open but its mode frame is disabled until Form_Activate enables it
        // again.
        fraMode->setEnabled(false);
    } else if (optConfig->isChecked()) {
        nav::go(nav::routes().toConfig);
    } else {
        // Returns before the start date and time are stamped, so nothing is recorded when no
        // option is selected.
        MsgBox::show(QStringLiteral("Please Select a Option"), MsgBox::Information, QStringLiteral("Select Option"));
        return;
    }
    rs.close();
    // The start date and time are recorded for each of the four branches that was taken.
    logic::session().gvarStartDate = QDate::currentDate();
    logic::session().gvarStartTime = QTime::currentTime();
}

void frmMode::cmdBack_Click()
{
    nav::go(nav::routes().toLogin);
    unload();
}

void frmMode::mnuExam_Click(int index)
{
    // The exam menus are built at load; after the configuration has rebuilt the
    // options, an item may name an option that is gone: it then does nothing.
    if (!optExamNum.exists(index))
        return;
    // Checking optExam fires optExam_Click, which enables the loaded options before one of them is
    // checked.
    ui::setOptionValue(optExam, true);
    optExamNum[index]->setChecked(true);
    cmdNext_Click();
}

void frmMode::mnuSavRes_Click()
{
    ui::setOptionValue(optResults, true);
    cmdNext_Click();
}

bool frmMode::formQueryUnload(UnloadMode mode)
{
    // Unloads started by code, such as from Next or Back, pass without navigating; those handlers
    // open the next window themselves.
    if (mode != UnloadMode::UserClose)
        return true;
    nav::go(nav::routes().closeExamWindows);
    nav::go(nav::routes().toLogin);
    return true;
}
