/*
 * Keeps one process-wide list of windows tied to the exam clock, each with its time callback and
 * close callback. Entries hold QPointers, so a destroyed window becomes null and is pruned before
 * each tick, close-all or count. tick and closeAllAtTimeUp loop over a copy of the list, so
 * callbacks may follow or unfollow windows without disturbing the loop.
 */
#include "platform/clockfollowers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace clockfollowers {

namespace {

struct Follower {
    QPointer<QWidget> window;
    std::function<void(const QString &)> showTime;
    std::function<void()> close;
};

QList<Follower> &followers()
{
    static QList<Follower> all;
    return all;
}

void prune()
{
    followers().removeIf([](const Follower &f) { return f.window.isNull(); });
}

} // namespace

void follow(QWidget *window, std::function<void(const QString &)> showTime, std::function<void()> closeAtTimeUp)
{
    if (!window)
        return;
    // Removing any earlier entry first keeps each window in the list at most once, holding its
    // latest callbacks.
    unfollow(window);
    followers().append({window, std::move(showTime), std::move(closeAtTimeUp)});
}

void unfollow(QWidget *window)
{
    followers().removeIf([window](const Follower &f) { return f.window.isNull() || f.window == window; });
}

bool isFollowing(const QWidget *window)
{
    for (const Follower &f : followers())
        if (f.window == window)
            return true;
    return false;
}

void tick(const QString &clockText)
{
    prune();
    const QList<Follower> now = followers();
    for (const Follower &f : now)
        if (f.window && f.showTime)
            f.showTime(clockText);
}

void closeAllAtTimeUp()
{
    prune();
    QList<Follower> now = followers();
    // The list is cleared before any close runs, so a close that calls unfollow or isFollowing
    // finds nothing; reverse order closes the newest window first.
    followers().clear();
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (it->window && it->close)
            it->close();
}

int count()
{
    prune();
    return int(followers().size());
}

} // namespace clockfollowers
