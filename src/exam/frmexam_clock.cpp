// The exam window's start (new exam and the two result views), the count-down
// clock with its time-out, pausing, and the end of the exam.
#include "exam/frmexam.h"

#include "logic/answerstore.h"
#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/clockfollowers.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/nestedloops.h"
#include "platform/programfolder.h"
#include "platform/resizeform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const QString kTimeOutText = QStringLiteral("Sorry! You have exceeded the given time. The exam will end now");
const QString kTimeOutTitle = QStringLiteral("Exam Time...");

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

bool frmExam::IsResultView() const { return logic::session().gblnSavedRes != 0 || logic::session().gblnRevGradeIncorrect != 0; }

void frmExam::formLoad()
{
    if (!logic::session().gstrWinState.isEmpty() && logic::session().gstrWinState.toInt() == 2)
        ResizeForm(this);

    cmdPrev->setEnabled(false);
    cmdReview->setEnabled(true);
    BookMark->setVisible(false);
    {
        db::Recordset rs(QStringLiteral("SELECT Previous,Review FROM AdminConfig where \"Index\" = 1 "));
        if (!rs.eof()) {
            // Both switches hold for the whole exam: Next would otherwise enable
            // Previous again at the first move. The result views step freely.
            if (rs.intField(QStringLiteral("Previous")) == 0 && !IsResultView())
                mblnPrevLocked = true;
            if (rs.intField(QStringLiteral("Review")) == 0)
                cmdReview->setEnabled(false);
        }
    }

    lblexamname->setText(logic::session().gstrExamTitle);
    revtooltip->setVisible(false);

    if (logic::session().gblnSavedRes) {
        logic::session().gintNoOfQues = qint16(db::scalar(QStringLiteral("select count(QId) from QuestIds")).toInt());
        db::Recordset rs(QStringLiteral("SELECT QId,\"Index\" FROM QuestIds ORDER BY \"Index\" "));
        if (!rs.eof()) {
            mintCurQuesInd = rs.intField(QStringLiteral("Index"));
            DispQuestNOpts(rs.intField(QStringLiteral("QId")));
        }
        SetResultViewMode();
        return;
    }
    if (logic::session().gblnRevGradeIncorrect) {
        // The grade window shows the first incorrect question through rev_incorrectques.
        SetResultViewMode();
        return;
    }

    // A new exam: every answer of the previous one goes, in one transaction.
    {
        db::Transaction tx;
        ResetExamAnswers();
        DeleteSimufile();
        tx.commit();
    }
    {
        db::Recordset rs(QStringLiteral("SELECT QId,\"Index\" FROM QuestIds ORDER BY \"Index\" "));
        if (!rs.eof()) {
            mintCurQuesInd = rs.intField(QStringLiteral("Index"));
            DispQuestNOpts(rs.intField(QStringLiteral("QId")));
        }
    }
    {
        // The router simulation's command log starts empty with every exam.
        const QString path = app::programFile(QStringLiteral("SimCmds.txt"));
        QFile log(path);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            MsgBox::show(QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), log.errorString()),
                         MsgBox::Critical);
            app::endProgram(1);
            return;
        }
    }

    SetClock();
    lblTime->setText(ClockText());
    if (mintHrsLeft < 0) {
        // No time at all: the exam cannot start.
        mblnStartFailed = true;
        MsgBox::show(QStringLiteral("TIME UP"), MsgBox::Information, QStringLiteral("Exam Time"));
        nav::go(nav::routes().toLogin);
        QTimer::singleShot(0, this, [this] { unload(); });
        return;
    }

    if (logic::session().gblnExamMode) {
        cmdShowAns->setVisible(false);
        chkBookMark->setVisible(false);
        cmdPauseTim->setVisible(false);
        cmdFlash->setVisible(false);
        BookMark->setVisible(true);
    }
    logic::session().gblnRevUnans = logic::kFalse;
    logic::session().gblnRevBookmark = logic::kFalse;
    logic::session().gblnRevIncorrect = logic::kFalse;
    tmrExamTime->start();
}

void frmExam::ResetExamAnswers()
{
    // Each question type empties its own answer columns.
    for (const QString &code : logic::typeCodes())
        if (const logic::TypeLogic *type = logic::typeLogic(code))
            type->resetAnswers();
}

void frmExam::DeleteSimufile()
{
    // Transcripts live in the folder "Simures"; a name that would lead out of it is not followed.
    const QString folder = QDir::cleanPath(app::programFolder() + QStringLiteral("/Simures"));
    db::Recordset rs(QStringLiteral("SELECT Simuresfilename FROM Simulator_Confpath WHERE Simuresfilename IS NOT NULL"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString path = app::programFile(QStringLiteral("Simures/") + rs.textField(0) + QStringLiteral(".txt"));
        if (!path.isEmpty() && path.startsWith(folder + QLatin1Char('/')))
            QFile::remove(path);   // a transcript that is not there is fine
    }
    db::execute(QStringLiteral("update Simulator_Confpath set Simuresfilename = null"));
}

void frmExam::SetClock()
{
    const int minutes = logic::session().gintExamTime;
    mintHrsLeft = qint16(minutes / 60);
    mintSecsLeft = 59;
    mintMinsLeft = qint16(minutes % 60 - 1);
    if (mintMinsLeft < 0) {
        mintHrsLeft = qint16(mintHrsLeft - 1);
        mintMinsLeft = 59;
    }
}

QString frmExam::ClockText() const
{
    return twoDigits(mintHrsLeft) + QLatin1Char(':') + twoDigits(mintMinsLeft) + QLatin1Char(':') + twoDigits(mintSecsLeft);
}

void frmExam::tmrExamTime_Timer()
{
    // A fatal error on screen ends the program: the clock stands still meanwhile.
    if (mblnExamEnded || mblnTimeUp || mblnStartFailed || IsResultView() || app::isEnding())
        return;
    --mintSecsLeft;
    if (mintSecsLeft < 0) {
        --mintMinsLeft;
        mintSecsLeft = 59;
        if (mintMinsLeft < 0) {
            --mintHrsLeft;
            mintMinsLeft = 59;
            mintSecsLeft = 59;
            if (mintHrsLeft < 0) {
                TimeUp();
                return;
            }
        }
    }
    const QString text = ClockText();
    lblTime->setText(text);
    // The child windows open over the exam show the clock too.
    clockfollowers::tick(text);
}

void frmExam::TimeUp()
{
    // The time may run out while a message box is open over this window (the last
    // question, Reset, the end-of-exam question, ...): it closes now with its escape
    // answer, and its code returns untouched once the exam has ended below.
    tmrExamTime->stop();
    mblnTimeUp = true;
    nestedloops::closeMessageBoxesOver(this);
    MsgBox::show(kTimeOutText, MsgBox::Information, kTimeOutTitle);
    if (hasEnded())
        return;
    // With no child window open, Next and Previous go; the open windows are closed
    // through their own close (that of the review list ends the exam).
    if (!mblnExhibitOpen && !mblnFlashOpen && !mblnReviewOpen) {
        cmdnext->setEnabled(false);
        cmdPrev->setEnabled(false);
    }
    mblnExhibitOpen = logic::kFalse;
    mblnFlashOpen = logic::kFalse;
    mblnReviewOpen = logic::kFalse;
    clockfollowers::closeAllAtTimeUp();
    if (hasEnded() || mblnExamEnded)
        return;
    unload();   // ends the exam without asking
}

void frmExam::cmdPauseTim_Click()
{
    if (mblnTimeUp || mblnExamEnded)
        return;
    if (tmrExamTime->isActive()) {
        tmrExamTime->stop();
        cmdPauseTim->setText(QStringLiteral("&Restart Timer"));
    } else {
        tmrExamTime->start();
        cmdPauseTim->setText(QStringLiteral("P&ause Timer"));
    }
}

void frmExam::cmdEndExam_Click() { unload(); }

bool frmExam::formQueryUnload(UnloadMode mode)
{
    if (mblnStartFailed || mblnExamEnded)
        return true;
    if (IsResultView()) {
        ClearRevFilters();
        // The grade window, still open behind this one, takes the window state (gstrWinState) here.
        return true;
    }
    if (!mblnTimeUp) {
        const int answer = MsgBox::show(QStringLiteral("Do you want to end the exam"), MsgBox::YesNo,
                                        QStringLiteral("End Exam"));
        if (hasEnded())
            return true;   // the time ran out while asking, and the exam has ended
        if (answer != MsgBox::Yes)
            return false;
    }
    return EndExam(mode);
}

bool frmExam::EndExam(UnloadMode mode)
{
    Q_UNUSED(mode);
    mblnExamEnded = true;
    tmrExamTime->stop();
    SaveBookmark();
    SaveAnswer(strQuestType);
    logic::dropExamBookmarks();
    ClearRevFilters();
    ShowGradeReport();
    return true;
}

void frmExam::ShowGradeReport()
{
    // The grade window loads (grading the answers stored above) and shows; after a
    // time-out it offers no review of the incorrect questions.
    nav::go(nav::routes().toGradeReport, bool(mblnTimeUp));
}

void frmExam::ClearRevFilters()
{
    logic::session().gblnRevUnans = logic::kFalse;
    logic::session().gblnRevIncorrect = logic::kFalse;
    logic::session().gblnRevBookmark = logic::kFalse;
    mintRevCount = 0;
    mintRevPos = 0;
    logic::session().gblnRevGradeIncorrect = logic::kFalse;
}

void frmExam::SetResultViewMode()
{
    cmdReview->setEnabled(false);
    cmdShowAns->setEnabled(false);
    lblTime->setVisible(false);
    cmdPauseTim->setVisible(false);
    cmdFlash->setVisible(false);
    chkBookMark->setVisible(false);
    BookMark->setVisible(false);
    cmdEndExam->setText(QStringLiteral("&Close"));
    tmrExamTime->stop();
    cmdReset->setVisible(false);
}
