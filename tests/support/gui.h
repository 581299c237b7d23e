// Helpers for driving windows in tests.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing {

// The child of `root` named `name`; a test failure message names it when it is missing.
template <class T> T *child(QObject *root, const char *name)
{
    T *w = root ? root->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        qWarning("no child %s of type %s", name, T::staticMetaObject.className());
    return w;
}

// Clicks the button `name` of `root` with the mouse.
inline void click(QObject *root, const char *name)
{
    if (auto *b = child<QAbstractButton>(root, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Triggers the menu item `name` of `root`.
inline void trigger(QObject *root, const char *name)
{
    if (auto *a = child<QAction>(root, name))
        a->trigger();
}

// Runs `action` on the modal window as soon as one is shown (polled from the event loop).
inline void whenModal(std::function<void(QWidget *)> action, int attempts = 200)
{
    QTimer::singleShot(10, [action, attempts] {
        if (QWidget *w = QApplication::activeModalWidget())
            action(w);
        else if (attempts > 0)
            whenModal(action, attempts - 1);
    });
}

} // namespace testing
