// Real message boxes in tests: while a RealBoxes lives, MsgBox::show shows a real box
// and runs its own event loop (every box is still recorded), so that what happens
// inside that loop (a timer firing, a window ending) happens as it does for a user.
#pragma once

#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testing {

class RealBoxes {
public:
    RealBoxes()
    {
        MsgBox::setScripted(false);
        MsgBox::setRealBoxesRecorded(true);
    }
    ~RealBoxes()
    {
        MsgBox::setRealBoxesRecorded(false);
        MsgBox::setScripted(true);
    }
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;
};

// The message box open on top now, if any.
inline QMessageBox *openBox() { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }

// Runs `action` from inside the event loop of the first box that opens showing `text`
// (polled from the event loop; gives up after about two seconds).
inline void whenBoxOpen(const QString &text, std::function<void(QMessageBox *)> action, int attempts = 200)
{
    QTimer::singleShot(10, [text, action, attempts] {
        if (QMessageBox *box = openBox(); box && box->text() == text)
            action(box);
        else if (attempts > 0)
            whenBoxOpen(text, action, attempts - 1);
    });
}

// A watchdog for tests with real boxes: from `afterMs` on, presses the escape button of
// every box still open or opening later, and keeps their texts. A box the test meant to
// be answered or closed by the program is then left over, and the test does not hang.
class LeftoverBoxes {
public:
    explicit LeftoverBoxes(int afterMs = 10000)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QMessageBox *box = openBox()) {
                m_answered << box->text();
                box->reject();
            }
        });
        QTimer::singleShot(afterMs, &m_timer, qOverload<>(&QTimer::start));
    }
    QStringList answered() const { return m_answered; }

private:
    QTimer m_timer;
    QStringList m_answered;
};

} // namespace testing
