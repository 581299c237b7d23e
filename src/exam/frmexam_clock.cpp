// The exam window's start (new exam and the two result views), the count-down
// clock with its time-out, pausing, and the end of the exam.
#include "exam/frmexam.h"

#include "app/frmlogin.h"
#include "app/globals.h"
#include "app/resizeform.h"
#include "app/startup.h"
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "platform/database.h"
#include "platform/clockfollowers.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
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

bool frmExam::IsResultView() const { return gblnSavedRes != 0 || gblnRevGradeIncorrect != 0; }

void frmExam::formLoad()
{
    if (!gstrWinState.isEmpty() && gstrWinState.toInt() == 2)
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

    mintPrevQuesInd = 0;
    lblexamname->setText(gstrExamTitle);
    revtooltip->setVisible(false);

    if (gblnSavedRes) {
        gintNoOfQues = qint16(db::scalar(QStringLiteral("select count(QId) from QuestIds")).toInt());
        db::Recordset rs(QStringLiteral("SELECT QId,\"Index\" FROM QuestIds ORDER BY \"Index\" "));
        if (!rs.eof()) {
            mintCurQuesInd = qint16(rs.intField(QStringLiteral("Index")));
            DispQuestNOpts(qint16(rs.intField(QStringLiteral("QId"))));
        }
        SetResultViewMode();
        return;
    }
    if (gblnRevGradeIncorrect) {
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
            mintCurQuesInd = qint16(rs.intField(QStringLiteral("Index")));
            DispQuestNOpts(qint16(rs.intField(QStringLiteral("QId"))));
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
        forms::get<frmLogin>()->showForm();
        QTimer::singleShot(0, this, [this] { unload(); });
        return;
    }

    if (gblnExamMode) {
        cmdShowAns->setVisible(false);
        chkBookMark->setVisible(false);
        cmdPauseTim->setVisible(false);
        cmdFlash->setVisible(false);
        BookMark->setVisible(true);
    }
    gblnRevUnans = kFalse;
    gblnRevBookmark = kFalse;
    gblnRevIncorrect = kFalse;
    tmrExamTime->start();
}

void frmExam::ResetExamAnswers()
{
    static const char *const statements[] = {
        "DELETE FROM AnsSelected",
        "UPDATE DragNDrop SET AnsRand  = 0,AnsSel = 0",
        "UPDATE Simulator_commands SET CmdTyped  = 0",
        "UPDATE dragdroptype SET AnsRnd  = 0,AnsSel = 0",
        "update DragDropType1 set AnsRnd=0,AnsSel=0",
        "update FillNblankType1 set AnsSel=Null",
        "update FillNBlankType2 set AnsSel=Null",
        "DELETE FROM HsIconCoord",
        "DELETE FROM TvwAnsSelected",
        "update Testlet_ScAns set AnsSel=0",
        "update Testlet_ScsubQus set score=0",
        "update Simlet_Ans set Anssel=0",
        "update Simlet_SubQus set Score=0",
    };
    for (const char *sql : statements)
        db::execute(QString::fromLatin1(sql));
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
    const int minutes = gintExamTime;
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
    if (mblnExamEnded || mblnTimeUp || mblnStartFailed || IsResultView())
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
    // The open child window shows the clock too. The router-simulation, drag-and-drop
    // and review-list windows take it here once they exist.
    if (mblnSimOpen || mblnDragOpen) {
    } else if (mblnExhibitOpen) {
        if (forms::exists<frmExhibit>())
            forms::get<frmExhibit>()->lblTime->setText(text);
    } else if (mblnReviewOpen) {
        clockfollowers::tick(text);
    } else if (mblnFlashOpen) {
        if (forms::exists<frmFlashCard>())
            forms::get<frmFlashCard>()->lblTime->setText(text);
    }
}

void frmExam::TimeUp()
{
    tmrExamTime->stop();
    mblnTimeUp = true;
    if (mblnAskingEnd)
        return;   // the end-of-exam question that is open ends the exam when it returns

    QPointer<frmExam> self(this);
    MsgBox::show(kTimeOutText, MsgBox::Information, kTimeOutTitle);
    if (!self)
        return;
    if (mblnSimOpen) {
        mblnSimOpen = kFalse;
    } else if (mblnDragOpen) {
        mblnDragOpen = kFalse;
    } else if (mblnExhibitOpen) {
        mblnExhibitOpen = kFalse;
        if (forms::exists<frmExhibit>())
            forms::get<frmExhibit>()->cmdClose_Click();
    } else if (mblnFlashOpen) {
        mblnFlashOpen = kFalse;
        if (forms::exists<frmFlashCard>())
            forms::get<frmFlashCard>()->cmdClose_Click();
    } else if (mblnReviewOpen) {
        mblnReviewOpen = kFalse;
        clockfollowers::closeAllAtTimeUp();   // the review list ends the exam, without asking
    } else {
        cmdnext->setEnabled(false);
        cmdPrev->setEnabled(false);
    }
    if (!self)
        return;
    CloseOtherModalWindows();
    if (!self || mblnExamEnded)
        return;
    unload();   // ends the exam without asking
}

void frmExam::CloseOtherModalWindows()
{
    // Windows opened over the exam without an open flag (feedback, about) go as well.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        QPointer<QWidget> w(top);
        if (!w || w == this || !w->isVisible() || !w->isModal())
            continue;
        if (auto *form = qobject_cast<Form *>(w.data()))
            form->unload();
        else if (auto *dialog = qobject_cast<QDialog *>(w.data()))
            dialog->reject();
        else
            w->close();
    }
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
        // The grade window, still open behind this one, takes gstrWinState here once it exists.
        return true;
    }
    if (!mblnTimeUp) {
        QPointer<frmExam> self(this);
        mblnAskingEnd = true;
        const int answer = MsgBox::show(QStringLiteral("Do you want to end the exam"), MsgBox::YesNo,
                                        QStringLiteral("End Exam"));
        if (!self)
            return true;
        mblnAskingEnd = false;
        if (mblnExamEnded)
            return true;
        if (mblnTimeUp)
            MsgBox::show(kTimeOutText, MsgBox::Information, kTimeOutTitle);   // ran out while asking
        else if (answer != MsgBox::Yes)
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
    db::execute(QStringLiteral("DELETE FROM BookMark where Deleted = 1 "));
    db::execute(QStringLiteral("DELETE FROM BookMarkExam"));
    ClearRevFilters();
    ShowGradeReport();
    return true;
}

void frmExam::ShowGradeReport()
{
    nav::go(nav::routes().toGradeReport, bool(mblnTimeUp));
}

void frmExam::ClearRevFilters()
{
    gblnRevUnans = kFalse;
    gblnRevIncorrect = kFalse;
    gblnRevBookmark = kFalse;
    mintRevCount = 0;
    mintRevPos = 0;
    gblnRevGradeIncorrect = kFalse;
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
