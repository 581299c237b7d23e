// What the drag and fill panels share: the drawn tile order, text laid out in lines
// with places in it, the tiles' layout, and the picture and message boxes of their
// frames.
#pragma once

#include "platform/controlarray.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QFrame;
class QLabel;
class QScrollBar;
class QWidget;

namespace questiontypes::dragfill {

// Unloads every element of `array` from `from` on; an unloaded element loses its name
// at once, so that a lookup by name never finds it while it waits to be deleted.
template <class T> void unloadFrom(ControlArray<T> &array, int from)
{
    for (int i : array.indexes()) {
        if (i < from || i == 0)
            continue;
        array.at(i)->setObjectName(QString());
        array.unload(i);
    }
}

// The blank marker of a question text: fifteen asterisks.
inline QString blankMarker() { return QStringLiteral("***************"); }
int countMarkers(const QString &text);

// One visible answer row of a drag question, read by AnsSrNo.
struct AnswerRow {
    int srNo = 0;
    QString answer;
    bool answerIsNull = false;
    int rnd = 0;
};
QList<AnswerRow> visibleRows(const QString &table, qint32 qid);

// The tile order of a drag question: the stored one when there is one, else a
// shuffle of the visible rows (stored unless `store` is false). Without storing, a
// shuffle is kept in `kept` by question and shown again at the next visit; storing
// empties `kept`. `problem` receives a message when the stored order names a number
// without a visible row.
QList<int> tileOrder(const QString &table, qint32 qid, const QList<AnswerRow> &rows, bool store, QString *problem,
                     QHash<qint32, QList<int>> *kept = nullptr);

// The caption of a place nothing was dropped on.
inline QString placeHolder() { return QStringLiteral("PlaceHolder"); }
// The answer number (AnsSrNo) a tile or place carries.
inline int tagOf(const QWidget *w) { return w->property("Tag").toInt(); }
inline void setTag(QWidget *w, int tag) { w->setProperty("Tag", tag); }

// Fills `tiles` in the tile order of the drag question (see tileOrder): one tile per
// distinct answer text, captioned, tagged with its number, sized by `sizeTile` and
// shown. What cannot be offered is added to `problems`; `kept` as for tileOrder.
void offerTiles(const QString &table, qint32 qid, const QList<AnswerRow> &rows, bool store, const QList<QLabel *> &tiles,
                const std::function<void(QLabel *)> &sizeTile, QStringList &problems,
                QHash<qint32, QList<int>> *kept = nullptr);

// A frame without border in `parent`, hidden, with a back colour number.
QFrame *panelFrame(QWidget *parent, const char *name, int left, int top, int width, int height, quint32 colour);
// A panel scroll bar (SmallChange and LargeChange 360), hidden.
QScrollBar *panelScrollBar(QWidget *parent, const char *name, int left, int top, int width, int height);
// The line of a panel that tells about a question it cannot show in full.
QLabel *messageLabel(QWidget *parent, const char *name, int left, int top, int width);
void showMessage(QLabel *label, const QStringList &problems);

// Loads the picture `relative` (below the program folder) into `box`, drawn from its
// top left corner and cut at its edges; a message naming the path when it cannot.
bool loadPicture(QLabel *box, const QString &relative);

// A question text laid out line by line (lines split at CR LF) with a place at each
// blank marker. Words flow and wrap at the given width; a place that does not fit on
// the rest of a row starts the next row, and every row is as tall as its tallest
// part, so no text overlaps another. Text pieces are the elements of `labels`.
class TextFlow {
public:
    // `content` holds everything; `left` and `top` place the first row and `wrapWidth`
    // is where rows break (all in twips); `rowHeight` is the minimum row height.
    void init(QWidget *content, const QString &labelName, int left, int top, int wrapWidth, int rowHeight);
    // Splits `text` into lines and pieces; returns the number of places it needs.
    int setText(const QString &text);
    // Lays the pieces out with `places` (one widget per marker, in text order).
    // Returns the bottom edge of the lowest piece in twips.
    int layout(const QList<QWidget *> &places);
    // Removes every piece but the template, which gets an empty caption and is hidden.
    void clear();
    ControlArray<QLabel> &labels() { return m_labels; }
    int lineCount() const { return int(m_lines.size()); }
    void setEnabled(bool on);
    // Moves the first row (in twips), e.g. below a message.
    void setTop(int top) { m_top = top; }

private:
    struct Item {
        bool place = false;
        QString text;
    };
    QWidget *m_content = nullptr;
    ControlArray<QLabel> m_labels;
    QList<QList<Item>> m_lines;
    int m_left = 0, m_top = 0, m_wrap = 0, m_rowHeight = 0;
    int m_used = 0;
};

// Places tiles in reading order on columns at `columnLefts`, rows `rowPitch` apart
// from `top`; a tile wider than its column takes the next columns too, and a row
// that is full continues on the next one. `right` is the frame's usable width.
void layTiles(const QList<QLabel *> &tiles, const QList<int> &columnLefts, int top, int rowPitch, int right);

// The caption of a tile: its answer with two spaces either side.
inline QString tileCaption(const QString &answer) { return QStringLiteral("  ") + answer + QStringLiteral("  "); }

} // namespace questiontypes::dragfill
