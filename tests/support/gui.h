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

// The child of `root` named `name`; a missing one fails the test (and gives nullptr).
template <class T> T *child(QObject *root, const char *name)
{
    T *w = root ? root->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no child %1 of type %2")
                                    .arg(QLatin1String(name), QLatin1String(T::staticMetaObject.className()))),
                     __FILE__, __LINE__);
    return w;
}

// Clicks the button `name` of `root` with the mouse; a missing button fails the test.
inline void click(QObject *root, const char *name)
{
    if (auto *b = child<QAbstractButton>(root, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Triggers the menu item `name` of `root`; a missing or disabled item fails the test.
inline void trigger(QObject *root, const char *name)
{
    auto *a = child<QAction>(root, name);
    if (!a)
        return;
    if (!a->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu item %1 is disabled").arg(QLatin1String(name))), __FILE__, __LINE__);
        return;
    }
    a->trigger();
}

// Drags with the mouse from near the top left corner of `from` and drops on the
// centre of `to` (press, move and release all go to `from`, as a drag does).
inline void mouseDrag(QWidget *from, QWidget *to)
{
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(4, 4));
    const QPoint over = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    QTest::mouseMove(from, over);
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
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
