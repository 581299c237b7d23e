// Message boxes with the program's title by default. Tests switch to scripted
// mode: boxes are recorded, not shown, and answered from a queue.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace MsgBox {

// Styles (combine one button set with one icon) and answers.
enum Style {
    OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
};
enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows `text` and returns the button pressed. When the window the box was opened
// over ends while it is open, the box closes and gives its escape answer (Cancel or No
// where offered, else OK); the caller then checks its window (Form::hasEnded).
int show(const QString &text, int style = OkOnly, const QString &title = QString());

// The default title of message boxes.
QString programTitle();

struct Shown {
    QString text;
    QString title;
    int style = 0;
};

// Scripted mode (tests): no box appears; each box takes the next queued answer,
// or its first button when the queue is empty, and is recorded. A box with more
// than one button and no queued answer is also handed to the unscripted handler.
void setScripted(bool on);
bool isScripted();
// With real boxes (not scripted), tests may still have every box recorded.
void setRealBoxesRecorded(bool on);
void setUnscriptedHandler(std::function<void(const Shown &)> handler);
void queueAnswer(int answer);
QList<Shown> shown();
Shown last();
void clear();

} // namespace MsgBox
