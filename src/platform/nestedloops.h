// Nested event loops (message boxes, modal windows, the printer dialog, a wait for
// the network) and the lifetime of the windows they run over.
//
// The rule every window keeps, enforced here and in Form:
//  - No window is destroyed while a nested event loop runs: a window that ends
//    meanwhile is deleted once the outermost loop has returned.
//  - When a window ends with loops open over it (time-out, End Exam from the review
//    list, File > Exit), the first loop that runs over it and every loop opened on top
//    of that one close at once, each with its escape answer.
//  - The code that opened a loop asks, once the loop has returned, whether its window
//    ended (Form::hasEnded, or Loop::closedByEnd for the loop itself), and if so
//    returns without touching the window, its controls or the tables.
// Every nested loop of the program runs inside a nestedloops::Loop.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace nestedloops {

struct LoopEntry;

enum class Kind { MessageBox, Other };

class Loop {
public:
    // A loop that runs over the windows `over` (the window of the code that opens it,
    // and for a modal window that window itself); `closeWithEscape` ends the loop as
    // its escape key or close box would.
    Loop(const QList<QWidget *> &over, std::function<void()> closeWithEscape, Kind kind = Kind::Other);
    ~Loop();
    Loop(const Loop &) = delete;
    Loop &operator=(const Loop &) = delete;

    // The loop was closed because a window it ran over ended.
    bool closedByEnd() const;

private:
    std::unique_ptr<LoopEntry> m_entry;
};

// Number of nested loops running now.
int depth();

// The window a loop opened now runs over: the modal window on top, else the active
// window, else the window of the innermost loop (may be null).
QWidget *currentOwner();

// `window` ends: the first loop that runs over it (or over one of its child windows)
// and every loop above that one close with their escape answer.
void windowEnded(QWidget *window);

// `window` is about to end: of the loops windowEnded would close, the message boxes
// close now, with their escape answer (the modal windows stay until it ends).
void closeMessageBoxesOver(QWidget *window);

// Deletes `object` once no nested loop runs (later, from the event loop, either way).
void deleteWhenOutermostReturns(QObject *object);

} // namespace nestedloops
