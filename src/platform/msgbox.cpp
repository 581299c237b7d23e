/*
 * Shows a box either for real, as a QMessageBox inside a nested loop, or, in scripted mode, by
 * recording it and answering from a queue. The mode flags, queue, record list and unscripted
 * handler are file-scope state shared by show and the test setters. setScripted also empties the
 * queue and the record list. The style is masked to choose the box: its low four bits pick the
 * button set and bits 0x70 pick the icon.
 */
#include "platform/msgbox.h"

#include "platform/nestedloops.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace MsgBox {
namespace {

bool g_scripted = false;
bool g_recordReal = false;
QList<int> g_queue;
QList<Shown> g_shown;
std::function<void(const Shown &)> g_unscripted;

// This is the scripted answer when the queue is empty: the first button of the set, so YesNoCancel
// (3) gives Yes (6).
int firstButton(int style)
{
    switch (style & 0x0F) {
    case OkCancel: return Ok;
    case AbortRetryIgnore: return Abort;
    case YesNoCancel:
    case YesNo: return Yes;
    case RetryCancel: return Retry;
    default: return Ok;
    }
}

// Pairs each answer with its Qt button in display order; an unknown button set falls back to OK
// alone.
QList<QPair<int, QMessageBox::StandardButton>> buttonsOf(int style)
{
    switch (style & 0x0F) {
    case OkCancel: return {{Ok, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}};
    case AbortRetryIgnore: return {{Abort, QMessageBox::Abort}, {Retry, QMessageBox::Retry}, {Ignore, QMessageBox::Ignore}};
    case YesNoCancel: return {{Yes, QMessageBox::Yes}, {No, QMessageBox::No}, {Cancel, QMessageBox::Cancel}};
    case YesNo: return {{Yes, QMessageBox::Yes}, {No, QMessageBox::No}};
    case RetryCancel: return {{Retry, QMessageBox::Retry}, {Cancel, QMessageBox::Cancel}};
    default: return {{Ok, QMessageBox::Ok}};
    }
}

// For example, YesNo plus Question is 36, which masks to 32 and gives the question icon.
QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case Critical: return QMessageBox::Critical;
    case Question: return QMessageBox::Question;
    case Exclamation: return QMessageBox::Warning;
    case Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int escapeAnswer(const QList<QPair<int, QMessageBox::StandardButton>> &buttons)
{
    // Cancel or No where offered, else the only or first button.
    for (int answer : {int(Cancel), int(No)})
        for (const auto &b : buttons)
            if (b.first == answer)
                return answer;
    // buttonsOf returns at least one pair for every style, so first() always has an element here.
    return buttons.first().first;
}

} // namespace

QString programTitle() { return QStringLiteral("Quizmere"); }

int show(const QString &text, int style, const QString &title)
{
    const QString caption = title.isEmpty() ? programTitle() : title;
    if (g_scripted) {
        g_shown << Shown{text, caption, style};
        // Queued answers are used in order, one per box, whatever the box's style.
        if (!g_queue.isEmpty())
            return g_queue.takeFirst();
        // A question nobody scripted is reported; a box with one button has one answer.
        if (buttonsOf(style).size() > 1 && g_unscripted)
            g_unscripted(g_shown.last());
        return firstButton(style);
    }
    if (g_recordReal)
        g_shown << Shown{text, caption, style};

    // On the heap, behind a guard: whatever ends while the box is open, the box is
    // deleted here, once, and only if it still exists.
    QWidget *owner = nestedloops::currentOwner();
    QPointer<QMessageBox> box = new QMessageBox(iconOf(style), caption, text, QMessageBox::NoButton,
                                                QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    const auto buttons = buttonsOf(style);
    for (const auto &b : buttons)
        box->addButton(b.second);

    // This starting value covers a box closed without a button and a box closed because its window
    // ended.
    int answer = escapeAnswer(buttons);
    {
        // Registers the box as a message-box loop over its owner, so that windowEnded or
        // closeMessageBoxesOver can reject it.
        nestedloops::Loop running(
            {owner},
            [box] {
                if (box)
                    box->reject();
            },
            nestedloops::Kind::MessageBox);
        box->exec();
        // A box closed because its window ended keeps the escape answer.
        if (box && !running.closedByEnd()) {
            // Closed without a button (Esc, close box) gives the escape answer.
            const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
            for (const auto &b : buttons)
                if (b.second == pressed)
                    answer = b.first;
        }
    }
    delete box.data();
    return answer;
}

// Switching the mode either way drops queued answers and records.
void setScripted(bool on)
{
    g_scripted = on;
    clear();
}

void setRealBoxesRecorded(bool on) { g_recordReal = on; }

bool isScripted() { return g_scripted; }
void setUnscriptedHandler(std::function<void(const Shown &)> handler) { g_unscripted = std::move(handler); }
void queueAnswer(int answer) { g_queue << answer; }
QList<Shown> shown() { return g_shown; }
Shown last() { return g_shown.isEmpty() ? Shown{} : g_shown.last(); }

void clear()
{
    g_queue.clear();
    g_shown.clear();
}

} // namespace MsgBox
