#include "app/navigationwiring.h"

#include "app/frmfeedback.h"
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/helpmenu.h"
#include "exam/frmexam.h"
#include "logic/typelogic.h"
#include "platform/navigation.h"
#include "questiontypes/questionpanel.h"

namespace app {

void wireProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();
    installHelpActions();

    nav::Routes &r = nav::routes();
    r.toLogin = [] { forms::get<frmLogin>()->showForm(); };
    r.toMode = [] { forms::get<frmMode>()->showForm(); };
    r.toExam = [](const QString &caption, bool bookmarkFirst) { forms::get<frmExam>()->openNewExam(caption, bookmarkFirst); };
    // Until the grade report exists, an ended exam returns to the login window.
    r.toGradeReport = [](bool) { forms::get<frmLogin>()->showForm(); };
    r.openFeedback = [] { forms::get<frmfeedback>()->showModal(); };
    r.closeExamWindows = [] { forms::unload<frmExam>(); };
    // openReviewList, toSavedResults and toResultView lead to windows still to come.
}

} // namespace app
