#include "app/navigationwiring.h"

#include "app/frmabout.h"
#include "app/frmadminconfig.h"
#include "app/frmcustomizeques.h"
#include "app/frmfeedback.h"
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "app/frmsignup.h"
#include "app/helpmenu.h"
#include "exam/frmexam.h"
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "grading/gradingnavigation.h"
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
    r.openFeedback = [] { forms::get<frmfeedback>()->showModal(); };
    r.toLoginReloaded = [] {
        forms::unload<frmLogin>();
        forms::get<frmLogin>()->showForm();
    };
    r.openSignUp = [] { forms::get<frmSignUp>()->showModal(); };
    r.toSettings = [] { forms::get<FrmSettings>()->showForm(); };
    r.openCustomize = [] { forms::get<frmcustomizeques>()->showModal(); };
    r.toConfig = [] { forms::get<frmAdminConfig>()->showForm(); };
    // The configuration window and the draw work on the mode window, loading it
    // (hidden) when it was left meanwhile.
    r.modeConfigChanging = [] { forms::load<frmMode>()->ClearExamOptions(); };
    r.modeConfigChanged = [] { forms::load<frmMode>()->ApplySavedConfiguration(); };
    r.modeConfigCancelled = [] {
        frmMode *mode = forms::load<frmMode>();
        mode->SelectLearnMode();
        mode->DisableExamOptions();
    };
    r.drawProgress = [](int step) { forms::load<frmMode>()->ShowDrawProgress(step); };
    // The exhibit and the flash card follow the exam clock from their load on.
    r.openExhibit = [] { forms::load<frmExhibit>()->showModal(); };
    r.openFlashCard = [] { forms::get<frmFlashCard>()->showModal(); };
    r.openAbout = [] { showBesideWindows(forms::get<frmAbout>()); };
    // The grade report, the review list, the saved results and the read-only exam
    // window; the mode window's close takes them along.
    grading::wireRoutes();
}

} // namespace app
