#include "platform/nestedloops.h"

#include <QApplication>

#include <optional>
#include <utility>

namespace nestedloops {

struct LoopEntry {
    QList<QPointer<QWidget>> over;
    std::function<void()> close;
    Kind kind = Kind::Other;
    bool closing = false;
};

namespace {

QList<LoopEntry *> &stack()
{
    static QList<LoopEntry *> loops;
    return loops;
}

QList<QPointer<QObject>> &waitingForDeletion()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

bool runsOver(const LoopEntry *entry, const QWidget *window)
{
    for (const QPointer<QWidget> &w : entry->over)
        if (w && (w == window || window->isAncestorOf(w)))
            return true;
    return false;
}

} // namespace

Loop::Loop(const QList<QWidget *> &over, std::function<void()> closeWithEscape, Kind kind) : m_entry(std::make_unique<LoopEntry>())
{
    m_entry->kind = kind;
    for (QWidget *w : over)
        if (w)
            m_entry->over << w;
    m_entry->close = std::move(closeWithEscape);
    stack().append(m_entry.get());
}

Loop::~Loop()
{
    stack().removeOne(m_entry.get());
    if (!stack().isEmpty())
        return;
    // The outermost loop has returned: the windows that ended meanwhile go, from the
    // event loop, once the code that opened this loop has returned too.
    const QList<QPointer<QObject>> objects = std::exchange(waitingForDeletion(), {});
    for (const QPointer<QObject> &o : objects)
        if (o)
            o->deleteLater();
}

bool Loop::closedByEnd() const { return m_entry->closing; }

int depth() { return int(stack().size()); }

QWidget *currentOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (auto it = stack().crbegin(); it != stack().crend(); ++it)
        for (const QPointer<QWidget> &w : (*it)->over)
            if (w)
                return w;
    return nullptr;
}

namespace {

// Closes the first loop that runs over `window` and every loop above it (of `kind`
// only, when given), innermost first: an outer loop can only return once the loops
// above it have.
void closeOver(QWidget *window, std::optional<Kind> kind)
{
    if (!window)
        return;
    const QList<LoopEntry *> loops = stack();
    qsizetype first = -1;
    for (qsizetype i = 0; i < loops.size() && first < 0; ++i)
        if (runsOver(loops.at(i), window))
            first = i;
    if (first < 0)
        return;
    for (qsizetype i = loops.size() - 1; i >= first; --i) {
        LoopEntry *entry = loops.at(i);
        if (!stack().contains(entry) || entry->closing || (kind && entry->kind != *kind))
            continue;
        entry->closing = true;
        if (entry->close)
            entry->close();
    }
}

} // namespace

void windowEnded(QWidget *window) { closeOver(window, std::nullopt); }

void closeMessageBoxesOver(QWidget *window) { closeOver(window, Kind::MessageBox); }

void deleteWhenOutermostReturns(QObject *object)
{
    if (!object)
        return;
    if (stack().isEmpty())
        object->deleteLater();
    else
        waitingForDeletion().append(object);
}

} // namespace nestedloops
