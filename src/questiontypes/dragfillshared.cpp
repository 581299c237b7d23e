/*
 * Helpers for the drag and fill panels, from the answer rows in the database to the widgets on
 * screen. visibleRows reads a question's shown answer rows; tileOrder turns them into a tile
 * order, reusing a stored or kept order or shuffling and optionally writing the shuffle to AnsRnd;
 * offerTiles fills the tile labels in that order and adds any trouble to a list that showMessage
 * later shows. TextFlow needs init, then setText to split a question at its blank markers, then
 * layout to place word labels and place widgets in rows. layTiles arranges the visible tiles on
 * fixed columns. Positions passed in are twips; TextFlow::layout converts to pixels inside and
 * returns twips.
 */
#include "questiontypes/dragfillshared.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/random.h"
#include "platform/units.h"
#include "questiontypes/panelpicture.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace questiontypes::dragfill {

int countMarkers(const QString &text)
{
    int n = 0;
    // The search resumes past each match, so markers never overlap: thirty asterisks in a row
    // count as two, twenty as one.
    for (int at = text.indexOf(blankMarker()); at >= 0; at = text.indexOf(blankMarker(), at + blankMarker().size()))
        ++n;
    return n;
}

QList<AnswerRow> visibleRows(const QString &table, qint32 qid)
{
    QList<AnswerRow> rows;
    // Only rows with AnsCtlVisible = 1 are read; rowid breaks ties between equal AnsSrNo so the
    // order does not change between reads.
    db::Recordset rs(QStringLiteral("SELECT AnsSrNo, Answer, AnsRnd FROM %1 WHERE QID = ? AND AnsCtlVisible = 1 "
                                    "ORDER BY AnsSrNo, rowid")
                         .arg(table),
                     {qid});
    for (; !rs.eof(); rs.moveNext()) {
        // The field is read once as a QVariant so that a null Answer can be told from an empty
        // one; answerIsNull keeps that difference.
        const QVariant answer = rs.field(1);
        rows.append({rs.intField(0), answer.toString(), answer.isNull(), rs.intField(2)});
    }
    return rows;
}

QList<int> tileOrder(const QString &table, qint32 qid, const QList<AnswerRow> &rows, bool store, QString *problem,
                     QHash<qint32, QList<int>> *kept)
{
    QList<int> order;
    // A call that stores drops every kept unsaved order, even when it then returns early because
    // there are no rows.
    if (store && kept)
        kept->clear();
    if (rows.isEmpty())
        return order;
    QList<int> known;
    for (const AnswerRow &r : rows)
        known << r.srNo;
    // True when a list holds exactly the question's visible row numbers, each once, in any order.
    auto sameRows = [&known](QList<int> a) {
        QList<int> b = known;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    // Only the last row's AnsRnd decides whether a stored order exists, 0 meaning none; the AnsRnd
    // of row j is the tile at position j. Rows 1, 2, 3 with AnsRnd 3, 1, 2 give the order 3, 1, 2.
    if (rows.last().rnd != 0) {
        for (const AnswerRow &r : rows)
            order << r.rnd;
        if (sameRows(order))
            return order;
        // A stored order that is not one of the question's rows each once is drawn anew.
        for (int n : std::as_const(order)) {
            if (n != 0 && !known.contains(n) && problem) {
                *problem = QStringLiteral("The stored tile order names answer %1, which the question does not have.")
                               .arg(n);
                break;
            }
        }
        order.clear();
    }
    // Without storing, an order kept for this question is reused while it still matches the
    // visible rows, so a read-only view shows the same tiles when visited again.
    if (!store && kept && kept->contains(qid) && sameRows(kept->value(qid)))
        return kept->value(qid);
    // Fisher-Yates over the question's own visible rows.
    order = known;
    // From the last position down, each position swaps with one drawn by rnd::below(i + 1).
    for (int i = int(order.size()) - 1; i > 0; --i)
        order.swapItemsAt(i, rnd::below(i + 1));
    if (!store && kept)
        kept->insert(qid, order);
    // Row j gets tile j's number in AnsRnd, the pairing the stored-order branch reads back; one
    // transaction writes all rows together.
    if (store) {
        db::Transaction tx;
        for (int j = 0; j < order.size(); ++j)
            db::execute(QStringLiteral("UPDATE %1 SET AnsRnd = ? WHERE QID = ? AND AnsSrNo = ? AND AnsCtlVisible = 1")
                            .arg(table),
                        {order.at(j), qid, rows.at(j).srNo});
        tx.commit();
    }
    return order;
}

QFrame *panelFrame(QWidget *parent, const char *name, int left, int top, int width, int height, quint32 colour)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    ui::place(frame, left, top, width, height);
    backcolor::set(frame, colour);
    // Frames start hidden; a panel shows its own when it displays a question.
    frame->setVisible(false);
    return frame;
}

QScrollBar *panelScrollBar(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setSingleStep(360);
    bar->setPageStep(360);
    // Steps of 360 are in the bar's own units; the range of 0 to 0 keeps the bar inert until a
    // panel sets a maximum.
    bar->setRange(0, 0);
    ui::place(bar, left, top, width, height);
    bar->setVisible(false);
    return bar;
}

QLabel *messageLabel(QWidget *parent, const char *name, int left, int top, int width)
{
    // The label starts one line (300 twips) high; showMessage makes it as tall as its text needs.
    QLabel *label = ui::label(parent, name, QString(), left, top, width, 300);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    label->setVisible(false);
    return label;
}

void showMessage(QLabel *label, const QStringList &problems)
{
    // With no problems the label is emptied and hidden, so a caller can test isVisible to know
    // whether it takes room.
    if (problems.isEmpty()) {
        label->clear();
        label->setVisible(false);
        return;
    }
    label->setText(problems.join(QLatin1Char('\n')));
    // The height fits the text at the label's current width but is never less than one line of its
    // font, which also covers heightForWidth giving no usable value.
    const int h = label->heightForWidth(label->width());
    label->resize(label->width(), qMax(h, label->fontMetrics().height()));
    label->setVisible(true);
    // Raised so that sibling widgets laid over it do not hide it.
    label->raise();
}

void offerTiles(const QString &table, qint32 qid, const QList<AnswerRow> &rows, bool store, const QList<QLabel *> &tiles,
                const std::function<void(QLabel *)> &sizeTile, QStringList &problems, QHash<qint32, QList<int>> *kept)
{
    QString orderProblem;
    const QList<int> order = tileOrder(table, qid, rows, store, &orderProblem, kept);
    if (!orderProblem.isEmpty())
        problems << orderProblem;
    // next counts the tiles filled; tiles from next on keep whatever they had before.
    int next = 0;
    for (int a : order) {
        // A number with no row among the visible rows is passed over.
        const auto row = std::find_if(rows.begin(), rows.end(), [a](const AnswerRow &r) { return r.srNo == a; });
        if (row == rows.end())
            continue;
        bool shown = false;
        // Equal answer texts get one tile: the first in draw order keeps the tile and its number,
        // and later ones are skipped by comparing with the earlier tiles' captions, padding
        // trimmed.
        for (int t = 0; t < next && !shown; ++t)
            shown = tiles.at(t)->text().trimmed() == row->answer;
        if (shown)
            continue;
        // The message counts on twelve tiles, as the panels build; the first answer without a free
        // tile stops the loop.
        if (next >= tiles.size()) {
            problems << QStringLiteral("This question has more than twelve answers; only twelve are offered.");
            break;
        }
        QLabel *tile = tiles.at(next++);
        tile->setText(tileCaption(row->answer));
        // The tag is the answer's AnsSrNo, which a drop passes on to the place.
        setTag(tile, row->srNo);
        sizeTile(tile);
        tile->setVisible(true);
    }
}

bool loadPicture(QLabel *box, const QString &relative)
{
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (panelpicture::showIn(box, relative))
        return true;
    // When showIn fails the box turns word wrap on, so any text left in it wraps within its width.
    box->setWordWrap(true);
    return false;
}

void TextFlow::init(QWidget *content, const QString &labelName, int left, int top, int wrapWidth, int rowHeight)
{
    m_content = content;
    m_left = left;
    m_top = top;
    m_wrap = wrapWidth;
    m_rowHeight = rowHeight;
    // Element 0 is the template; it is placed at the first row with no width and stays hidden
    // until layout uses it as the first piece.
    QLabel *first = m_labels.init(content, labelName, [](QWidget *parent) { return new QLabel(parent); });
    first->setTextFormat(Qt::PlainText);
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::place(first, left, top, 0, rowHeight);
    first->setVisible(false);
}

int TextFlow::setText(const QString &text)
{
    m_lines.clear();
    int places = 0;
    QString all = text;
    // CR LF becomes LF before the split, and a lone CR left inside a line is removed.
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QString line : all.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        QList<Item> items;
        int from = 0;
        // Each marker ends the text before it and adds a place; whitespace-only pieces are
        // dropped. "Capital: " + marker + " is big" gives the text "Capital: ", a place and " is
        // big", and counts one place.
        for (int at = line.indexOf(blankMarker()); at >= 0; at = line.indexOf(blankMarker(), from)) {
            const QString piece = line.mid(from, at - from);
            if (!piece.trimmed().isEmpty())
                items.append({false, piece});
            items.append({true, QString()});
            ++places;
            from = at + int(blankMarker().size());
        }
        const QString rest = line.mid(from);
        if (!rest.trimmed().isEmpty())
            items.append({false, rest});
        // A blank line keeps an empty item list; layout still gives it a row.
        m_lines.append(items);
    }
    return places;
}

int TextFlow::layout(const QList<QWidget *> &places)
{
    // Layout runs in pixels: the twip settings are converted once here, and 90 twips separate
    // neighbours on a row.
    const int left = twips::toPx(m_left);
    const int right = left + twips::toPx(m_wrap);
    const int gap = twips::toPx(90);
    int y = twips::toPx(m_top);
    int used = 0;
    int placeIndex = 0;
    int bottom = y;
    const int minRow = twips::toPx(m_rowHeight);

    struct Placed {
        QWidget *w;
        int x;
    };
    for (const QList<Item> &line : std::as_const(m_lines)) {
        QList<Placed> row;
        int x = left;
        // A row is as tall as the larger of minRow and its tallest part, and each part is centred
        // in it: with a 20 px minimum and a 30 px place, the row is 30 px, a 20 px label moves
        // down 5 px and y grows by 30.
        auto flush = [&] {
            int height = minRow;
            for (const Placed &p : row)
                height = qMax(height, p.w->height());
            for (const Placed &p : row)
                p.w->move(p.x, y + (height - p.w->height()) / 2);
            y += height;
            bottom = y;
            row.clear();
            x = left;
        };
        auto newLabel = [&](const QString &text) {
            // Labels load in the order they are used, from element 0, so the template becomes the
            // first piece; the width gets 2 px of slack and lower() keeps places drawn above text.
            QLabel *l = m_labels.load(used);
            l->setText(text);
            const int width = l->fontMetrics().horizontalAdvance(text) + 2;
            l->resize(width, qMax(minRow, l->fontMetrics().height()));
            l->setVisible(true);
            l->lower();
            ++used;
            return l;
        };
        for (const Item &item : line) {
            if (item.place) {
                // value() gives nullptr past the end of the list, so a marker without a widget is
                // skipped and takes no room.
                QWidget *p = places.value(placeIndex++);
                if (!p)
                    continue;
                // A place wraps only when something is already on the row, so a place wider than
                // the whole width still goes on an empty row.
                if (x > left && x + p->width() > right)
                    flush();
                row.append({p, x});
                p->setVisible(true);
                p->raise();
                x += p->width() + gap;
                continue;
            }
            // Words of the piece go on as many rows as they need; one label per row.
            const QStringList words = item.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QFontMetrics fm = m_labels.at(0)->fontMetrics();
            const int space = fm.horizontalAdvance(QLatin1Char(' '));
            QString current;
            int currentWidth = 0;
            for (const QString &word : words) {
                const int w = fm.horizontalAdvance(word);
                const int needed = current.isEmpty() ? w : currentWidth + space + w;
                // A word breaks the row only when it would pass the right edge and the row already
                // holds something; a word wider than the whole width therefore sits alone on its
                // row.
                if (x + needed > right && (!current.isEmpty() || x > left)) {
                    if (!current.isEmpty()) {
                        row.append({newLabel(current), x});
                        current.clear();
                        currentWidth = 0;
                    }
                    flush();
                    current = word;
                    currentWidth = w;
                    continue;
                }
                current = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
                currentWidth = needed;
            }
            if (!current.isEmpty()) {
                QLabel *l = newLabel(current);
                row.append({l, x});
                // After a piece, x moves past its label and the gap; breaks inside a piece reset x
                // through flush instead.
                x += l->width() + gap;
            }
        }
        if (row.isEmpty())
            row.append({newLabel(QString()), left});   // an empty line keeps its height
        flush();
    }
    // used stays 0 only with no lines, as before setText or after clear; the template is then
    // emptied and hidden.
    if (used == 0) {
        m_labels.at(0)->setText(QString());
        m_labels.at(0)->setVisible(false);
    }
    // Labels left over from an earlier, longer text are unloaded; unloadFrom always keeps element
    // 0.
    unloadFrom(m_labels, used);
    m_used = used;
    // bottom is y after the last row, returned in twips.
    return twips::fromPx(bottom);
}

void TextFlow::clear()
{
    // Every loaded label but the template is unloaded and loses its name.
    unloadFrom(m_labels, 1);
    if (QLabel *first = m_labels.at(0)) {
        first->setText(QString());
        first->setVisible(false);
    }
    m_lines.clear();
    m_used = 0;
}

void TextFlow::setEnabled(bool on)
{
    // Only loaded elements are touched, so unloaded indexes are never read.
    for (int i : m_labels.indexes())
        m_labels.at(i)->setEnabled(on);
}

void layTiles(const QList<QLabel *> &tiles, const QList<int> &columnLefts, int top, int rowPitch, int right)
{
    int column = 0;
    int y = top;
    const int gap = 120;
    for (QLabel *tile : tiles) {
        // A tile hidden relative to its parent is skipped and takes no column, whether or not the
        // frame itself shows.
        if (!tile->isVisibleTo(tile->parentWidget()))
            continue;
        // Widths and positions are in twips, the unit of columnLefts, top and right.
        const int width = twips::fromPx(tile->width());
        int left = columnLefts.value(column, right);
        // A tile that would pass the right edge from a later column starts a new row at column 0;
        // a tile too wide even in column 0 stays there.
        if (column > 0 && left + width > right) {
            column = 0;
            y += rowPitch;
            left = columnLefts.value(0);
        }
        ui::place(tile, left, y, width, twips::fromPx(tile->height()));
        // The next tile takes the first column that starts clear of this one.
        int next = column + 1;
        // With columns at 840, 3480, 5760 and 8400, a tile at 840 that is 3000 wide ends at 3840,
        // 3960 with the gap, so 3480 is passed over and the next tile goes to 5760.
        while (next < columnLefts.size() && columnLefts.at(next) < left + width + gap)
            ++next;
        // No column left means the next tile starts a new row at column 0.
        if (next >= columnLefts.size()) {
            column = 0;
            y += rowPitch;
        } else {
            column = next;
        }
    }
}

} // namespace questiontypes::dragfill
