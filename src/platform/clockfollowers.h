// Windows that follow the exam clock while they are open over the exam window
// (exhibit, flash card, matching, router simulation, review list, about, feedback):
// every tick copies the clock text into them, and at time-out each is closed once,
// through its own close. A window follows from `follow` until `unfollow` or until
// it is destroyed.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace clockfollowers {

// `showTime` receives the clock text each second (may be empty for windows without a
// time label); `closeAtTimeUp` closes the window the way its own close does.
void follow(QWidget *window, std::function<void(const QString &)> showTime, std::function<void()> closeAtTimeUp);
void unfollow(QWidget *window);
bool isFollowing(const QWidget *window);
// Copies the clock text into every following window.
void tick(const QString &clockText);
// Closes every following window once, the most recently opened first, and forgets them.
void closeAllAtTimeUp();
// Number of windows following the clock.
int count();

} // namespace clockfollowers
