#include "grading/gradingnavigation.h"

#include "exam/frmexam.h"
#include "grading/frmgrade.h"
#include "grading/frmresbrief.h"
#include "grading/frmreview.h"
#include "logic/session.h"
#include "platform/navigation.h"

#include <QPointer>

namespace grading {

namespace {

Qt::WindowStates stateFromText(const QString &text)
{
    if (text == QLatin1String("2"))
        return Qt::WindowMaximized;
    if (text == QLatin1String("1"))
        return Qt::WindowMinimized;
    return Qt::WindowNoState;
}

void toGradeReport(bool timedOut)
{
    frmGrade *grade = forms::get<frmGrade>();
    grade->setWindowState(stateFromText(logic::session().gstrWinState));
    grade->load();   // scores the exam as it is stored now
    if (timedOut)
        grade->refuseReviewOfIncorrect();
    grade->showForm();
}

void openReviewList() { forms::get<frmReview>()->showModal(); }

void toSavedResults() { forms::get<frmResBrief>()->showForm(); }

// The exam window read-only: the incorrect questions from the grade report (not
// modal), or a saved result's answers (modal over the grade window). Closing it
// brings the grade window back in the state the exam window had.
void toResultView()
{
    QPointer<frmGrade> grade = forms::get<frmGrade>();
    frmExam *exam = forms::get<frmExam>();
    exam->setWindowState(grade->windowState());
    QObject::connect(exam, &Form::formUnloaded, grade, [grade] {
        if (grade && grade->isLoaded()) {
            grade->setWindowState(stateFromText(logic::session().gstrWinState));
            grade->showForm();
        }
    });
    exam->load();
    if (logic::session().gblnRevGradeIncorrect) {
        exam->rev_incorrectques();
        exam->showForm();
    } else {
        exam->showModal();
    }
}

} // namespace

bool examLoaded() { return forms::isLoaded<frmExam>(); }

void endExam()
{
    if (examLoaded())
        forms::get<frmExam>()->cmdEndExam_Click();
}

void startFilteredReview(ReviewFilter filter)
{
    if (!examLoaded())
        return;
    frmExam *exam = forms::get<frmExam>();
    logic::Session &s = logic::session();
    switch (filter) {
    case ReviewFilter::Bookmarked:
        s.gblnRevBookmark = logic::kTrue;
        exam->rev_bookmarkques();
        break;
    case ReviewFilter::Unanswered:
        s.gblnRevUnans = logic::kTrue;
        exam->rev_unansques();
        break;
    case ReviewFilter::Incorrect:
        s.gblnRevIncorrect = logic::kTrue;
        exam->rev_incorrectques();
        break;
    }
}

void showExamQuestion(qint32 position, qint32 qid)
{
    if (!examLoaded())
        return;
    frmExam *exam = forms::get<frmExam>();
    exam->mintCurQuesInd = position;
    exam->ClearQuesControls(exam->strQuestType);
    exam->DispQuestNOpts(qid);   // also sets both bookmark boxes from their tables
}

void unloadExamWindow() { forms::unload<frmExam>(); }

void showSavedResult(qint16 maxScore, qint16 passScore, qint16 score, qint16 percentage, const QString &result)
{
    forms::unload<frmGrade>();   // a grade window still loaded would not score again
    frmGrade *grade = forms::get<frmGrade>();
    grade->mintMaxScore = maxScore;
    grade->mintPassScore = passScore;
    grade->mintScoreObt = score;
    grade->mintPerObt = percentage;
    grade->showStoredResult(result);   // loads the window on the restored tables
    grade->showForm();
}

void wireRoutes()
{
    nav::Routes &r = nav::routes();
    r.toGradeReport = toGradeReport;
    r.openReviewList = openReviewList;
    r.toSavedResults = toSavedResults;
    r.toResultView = toResultView;
    r.closeExamWindows = [] {
        forms::unload<frmExam>();
        forms::unload<frmGrade>();
        forms::unload<frmResBrief>();
    };
}

} // namespace grading
