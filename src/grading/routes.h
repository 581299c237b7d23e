// The routes into the windows of the end of an exam and of the saved results, and
// the few program services those windows take from the program's wiring.
#pragma once

#include <QString>
#include <functional>

class QMenuBar;
class QWidget;

namespace grading {

struct Services {
    std::function<QString()> programFolder;                   // the folder of the running program
    std::function<void(QMenuBar *, const char *)> addHelpMenu; // the shared Help menu
    std::function<void()> exitProgram;                         // the program's exit rule
    std::function<void(QWidget *)> resizeForm;                 // proportional resizing
};

// The services; the program (and tests) fill them before the windows open.
Services &services();
// The program folder, or the current folder when none was given.
QString programFolder();

// Wires toGradeReport, openReviewList, toSavedResults and toResultView to these windows.
void wireRoutes();

} // namespace grading
