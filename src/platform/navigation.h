// Moving from one window to another. Windows never show each other directly: they
// ask for a route, and the program wires every route to the windows at start.
// A route nobody wired does nothing.
#pragma once

#include <QString>
#include <functional>

namespace nav {

struct Routes {
    std::function<void()> toLogin;          // the login window (after an exam, or the mode window closed)
    std::function<void()> toMode;           // the mode window
    // A new exam in the exam window (the draw has filled QuestIds): `caption` replaces
    // the window's title when not empty; `bookmarkFirst` ticks the bookmark box of the
    // first question (an exam of bookmarked questions).
    std::function<void(const QString &caption, bool bookmarkFirst)> toExam;
    // An exam ended: the grade window loads (and scores) and shows; `timedOut` when the
    // time ran out (the review of incorrect questions is then not offered).
    std::function<void(bool timedOut)> toGradeReport;
    std::function<void()> openReviewList;   // the review list, modal over the exam window
    std::function<void()> toSavedResults;   // the saved-results list
    std::function<void()> toResultView;     // the exam window, read-only (saved result or incorrect review)
    std::function<void()> openFeedback;     // the feedback window, modal, about the question on screen
    std::function<void()> closeExamWindows; // the mode window was closed: the exam window and those after it go
    std::function<void()> toLoginReloaded;  // the login window loaded afresh (its user list read again) and shown
    std::function<void()> openSignUp;       // the sign-up window, modal over the login window
    std::function<void()> toSettings;       // the learn-mode settings window
    std::function<void()> openCustomize;    // the question customising window, modal (it fills cust_ques)
    std::function<void()> toConfig;         // the exam configuration window, beside the mode window
    // The configuration is about to be stored: the mode window (loaded, hidden, if it is not) drops its exam options.
    std::function<void()> modeConfigChanging;
    // The configuration was stored: the mode window's options and menus follow it.
    std::function<void()> modeConfigChanged;
    // The configuration window was cancelled: the mode window selects learn mode, its exam options disabled.
    std::function<void()> modeConfigCancelled;
    // A step of the question draw, shown on the mode window's bar (the window loaded, hidden, if it is not).
    std::function<void(int step)> drawProgress;
    std::function<void()> openExhibit;      // the exhibit of the question on screen, modal; it follows the exam clock
    std::function<void()> openFlashCard;    // the flash card of the question on screen, modal; it follows the exam clock
    std::function<void()> openAbout;        // the about box beside the windows (modal over a modal window)
};

// The program's routes; wired once at start (and by tests).
Routes &routes();

// Follows `route` when it is wired.
template <class... Params, class... Args> void go(const std::function<void(Params...)> &route, Args &&...args)
{
    if (route)
        route(std::forward<Args>(args)...);
}

} // namespace nav
