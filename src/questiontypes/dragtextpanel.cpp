/*
 * Shows a text question whose blanks become drop places, with up to twelve answer tiles below it
 * that the user drags onto the places, and stores the chosen answer numbers in the dragdroptype
 * table. build creates the frames, the place template, the twelve tiles and a DragController. The
 * controller's hooks recolour a place while a tile hovers over it. On a drop they copy the tile's
 * text and tag into the place and reflow the text. display must follow build: it loads one place
 * per blank, offers tiles, restores stored selections and lays everything out, and save, showKey
 * and hideKey then work on those places. Scrolling moves m_content inside FramDragTyp, and
 * layoutText and setScroll keep the scroll bar's range in twips.
 */
#include "questiontypes/dragtextpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "questiontypes/dragcontroller.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace questiontypes {

namespace {
// Background colours for places (empty or filled), for tiles, and for places showing the key.
constexpr quint32 kPlaceColour = 0xFFC0C0;
constexpr quint32 kTileColour = 0xFFC0FF;
constexpr quint32 kKeyColour = 0xC0FFC0;
// Visible height of the text frame in twips; content whose bottom passes this turns the scroll bar
// on.
constexpr int kFrameHeight = 2175;
constexpr int kContentWidth = 11760;
constexpr int kTextLeft = 840;
constexpr int kTextTop = 360;
constexpr int kPlaceHeight = 300;
// Smallest width in twips for a filled place or a tile, so a short answer still gives a usable
// target.
constexpr int kMinPlaceWidth = 900;
// Left edges of the three tile columns: tile i goes to column i % 3 and row i / 3.
const QList<int> kTileColumns{1440, 5160, 8280};
} // namespace

using dragfill::placeHolder;
using dragfill::setTag;
using dragfill::tagOf;

void DragTextPanel::build(QWidget *area, PanelHost *)
{
    const QFont arial = fonts::make(QStringLiteral("Arial"), 9.75);
    FramDragTyp = dragfill::panelFrame(area, "FramDragTyp", 0, 2040, 12045, kFrameHeight, 0xFFFFFF);
    m_content = new QWidget(FramDragTyp);
    ui::place(m_content, 0, 0, kContentWidth, kFrameHeight);
    VScdragdrop = dragfill::panelScrollBar(FramDragTyp, "VScdragdrop", 11760, 0, 285, kFrameHeight);
    QObject::connect(VScdragdrop, &QScrollBar::valueChanged, FramDragTyp, [this](int v) { scrolled(v); });
    m_message = dragfill::messageLabel(m_content, "lblDragMessage", kTextLeft, 60, 10185);

    // m_flow owns the question text labels and returns the blanks that the places are laid into.
    m_flow.init(m_content, QStringLiteral("lblqusDrag"), kTextLeft, kTextTop, 12045 - 1860, kPlaceHeight);
    m_flow.labels().at(0)->setFont(arial);

    // The array's first element is styled and hidden here; display loads one place per blank from
    // this array and clear unloads all but this one.
    QLabel *templ = lblsetanswer.init(m_content, QStringLiteral("lblsetanswer"), [](QWidget *p) { return new QLabel(p); });
    templ->setFont(arial);
    templ->setFrameShape(QFrame::Box);
    templ->setTextFormat(Qt::PlainText);
    templ->setAlignment(Qt::AlignCenter);
    ui::place(templ, 4440, 480, 1080, kPlaceHeight);
    backcolor::set(templ, kPlaceColour);
    templ->setVisible(false);

    Fraselectans = dragfill::panelFrame(area, "Fraselectans", 0, 4320, 12015, 2655, colors::WindowBackground);
    lblnote1 = ui::label(Fraselectans, "lblnote1", QString(), 1095, 1800, 8205, 255);
    lblnote2 = ui::label(Fraselectans, "lblnote2", QString(), 1080, 2280, 8205, 255);
    for (QLabel *note : {lblnote1, lblnote2}) {
        note->setFont(arial);
        note->setVisible(false);
    }
    const QFont tileFont = fonts::make(QStringLiteral("Arial"), 9);
    QList<QWidget *> tiles;
    for (int i = 0; i < 12; ++i) {
        // Start position for tile i; for example, i = 4 gives left kTileColumns[1] = 5160 and top
        // 240 + 360 * 1 = 600 twips.
        QLabel *tile = ui::label(Fraselectans, "", QStringLiteral("Select"), kTileColumns.at(i % 3), 240 + 360 * (i / 3),
                                 570, 285);
        tile->setObjectName(QStringLiteral("lblselectans(%1)").arg(i));
        tile->setWordWrap(false);
        tile->setTextFormat(Qt::PlainText);
        tile->setFont(tileFont);
        tile->setFrameShape(QFrame::Box);
        tile->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        backcolor::set(tile, kTileColour);
        tile->setVisible(false);
        lblselectans << tile;
        tiles << tile;
    }

    m_drag = new DragController(FramDragTyp);
    m_drag->setObjectName(QStringLiteral("dragController"));
    m_drag->setTiles(tiles);
    DragController::Hooks hooks;
    // While a tile hovers, the place takes the tile's colour (kTileColour if none is set), and
    // leaving restores the place colour.
    hooks.enter = [](QWidget *place, QWidget *tile) { backcolor::set(place, backcolor::get(tile, kTileColour)); };
    hooks.leave = [](QWidget *place) { backcolor::set(place, kPlaceColour); };
    // On a drop, the place gets the tile's trimmed text at least kMinPlaceWidth wide, and it gets
    // the tile's tag. save falls back to that tag. The text is reflowed because the place's width
    // changed.
    hooks.drop = [this](QWidget *target, QWidget *tile) {
        auto *place = static_cast<QLabel *>(target);
        setPlace(place, static_cast<QLabel *>(tile)->text().trimmed(), kPlaceColour, true);
        setTag(place, tagOf(tile));
        layoutText();
    };
    m_drag->setHooks(hooks);
}

void DragTextPanel::hideFrames()
{
    FramDragTyp->setVisible(false);
    Fraselectans->setVisible(false);
    VScdragdrop->setVisible(false);
}

// Width is the caption's pixel advance plus 120 twips of padding. With atLeast900 it is raised to
// kMinPlaceWidth, so a one-letter answer still gets a full-size place, while the placeholder keeps
// its natural width.
void DragTextPanel::setPlace(QLabel *place, const QString &caption, quint32 colour, bool atLeast900)
{
    place->setText(caption);
    backcolor::set(place, colour);
    int width = place->fontMetrics().horizontalAdvance(caption) + twips::toPx(120);
    if (atLeast900)
        width = qMax(width, twips::toPx(kMinPlaceWidth));
    place->resize(width, twips::toPx(kPlaceHeight));
}

void DragTextPanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    m_problems.clear();
    m_shown = true;
    FramDragTyp->setVisible(true);
    FramDragTyp->raise();
    Fraselectans->setVisible(true);
    Fraselectans->raise();
    lblnote1->setText(QStringLiteral("Note1: Please Drag and Drop the above items to appropriate places "));
    lblnote2->setText(QStringLiteral("Note2 : Use Vertical Scrollbar to scroll up and down  as required "));
    lblnote1->setVisible(true);
    lblnote2->setVisible(true);

    // The places: one per blank of the text.
    m_places = m_flow.setText(view.text);
    QList<QWidget *> places;
    for (int i = 0; i < m_places; ++i) {
        QLabel *p = lblsetanswer.load(i);
        setPlace(p, placeHolder(), kPlaceColour, false);
        // Tag 0 marks a place with no dropped answer.
        setTag(p, 0);
        places << p;
    }
    m_drag->setPlaces(places);

    const QList<dragfill::AnswerRow> rows = dragfill::visibleRows(QStringLiteral("dragdroptype"), m_qid);
    if (m_places == 0)
        m_problems << QStringLiteral("This question has no blank to drop an answer on.");
    // Problems are collected here and shown above the text by layoutText, but display still goes
    // on.
    if (rows.size() < m_places)
        m_problems << QStringLiteral("This question has %1 blanks but only %2 answers.").arg(m_places).arg(rows.size());

    // The tiles, one per distinct answer text, in the drawn or stored order.
    dragfill::offerTiles(QStringLiteral("dragdroptype"), m_qid, rows, !view.readOnly(), lblselectans,
                         [this](QLabel *tile) { sizeTile(tile); }, m_problems, &m_viewOrders);
    // Lays the offered tiles out again with build's columns, first-row top and row step, within
    // the frame width less 120 twips.
    dragfill::layTiles(lblselectans, kTileColumns, 240, 360, 12015 - 120);

    // The stored answer.
    for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo, AnsSel FROM dragdroptype WHERE QID = ? AND AnsSel <> 0 "
                                         "ORDER BY AnsSrNo, rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        // k is the place number (AnsSrNo, from 1), and sel is the AnsSrNo of the answer row chosen
        // for it, whose text the next query reads.
        const int k = rs.intField(0);
        const int sel = rs.intField(1);
        db::Recordset answer(QStringLiteral("SELECT Answer FROM dragdroptype WHERE QID = ? AND AnsSrNo = ? ORDER BY rowid"),
                             {m_qid, sel});
        // Skips selections whose answer row is gone or whose place number is outside 1..m_places;
        // for example, a row with AnsSrNo 5 on a three-blank text is ignored.
        if (answer.eof() || k < 1 || k > m_places)
            continue;
        setPlace(place(k - 1), answer.textField(0), kPlaceColour, true);
        // Restoring the tag lets save write the same selection back when the text doesn't match
        // the place's own row.
        setTag(place(k - 1), sel);
    }

    // A saved result shows its places, tiles and text disabled.
    const bool enabled = !view.savedResult;
    lblnote1->setEnabled(enabled);
    lblnote2->setEnabled(enabled);
    for (int i : lblsetanswer.indexes())
        lblsetanswer.at(i)->setEnabled(enabled);
    for (QLabel *tile : std::as_const(lblselectans))
        tile->setEnabled(enabled);
    m_flow.setEnabled(enabled);
    layoutText();
}

void DragTextPanel::sizeTile(QLabel *tile)
{
    // A tile's width is its text's advance plus 6 pixels, but no less than kMinPlaceWidth. Its
    // height stays build's 285 twips.
    const int width = qMax(tile->fontMetrics().horizontalAdvance(tile->text()) + 6, twips::toPx(kMinPlaceWidth));
    tile->resize(width, twips::toPx(285));
}

void DragTextPanel::relayout()
{
    // The window scaled the panel's controls: lay the question out again at its own sizes.
    if (!m_shown)
        return;
    for (int i = 0; i < m_places; ++i) {
        QLabel *p = place(i);
        // The current colour is kept, so key colouring survives. Only places showing an answer are
        // held to the minimum width.
        setPlace(p, p->text(), backcolor::get(p, kPlaceColour), p->text() != placeHolder());
    }
    // Only tiles that display offered are resized; the hidden ones keep their cleared size.
    for (QLabel *tile : std::as_const(lblselectans))
        if (tile->isVisibleTo(Fraselectans))
            sizeTile(tile);
    dragfill::layTiles(lblselectans, kTileColumns, 240, 360, 12015 - 120);
    ui::place(m_message, kTextLeft, 60, 10185, 300);
    layoutText();
}

void DragTextPanel::layoutText()
{
    dragfill::showMessage(m_message, m_problems);
    // With problems to show, the text starts 120 twips below the message; otherwise it starts at
    // kTextTop.
    m_flow.setTop(m_problems.isEmpty() ? kTextTop : twips::fromPx(m_message->y() + m_message->height()) + 120);
    QList<QWidget *> places;
    for (int i = 0; i < m_places; ++i)
        places << place(i);
    const int bottom = m_flow.layout(places);
    // The content keeps its current scroll offset and is at least the frame's height, or tall
    // enough to reach 120 twips past the last line.
    m_content->setGeometry(0, -twips::toPx(VScdragdrop->value()), twips::toPx(kContentWidth),
                           qMax(twips::toPx(kFrameHeight), twips::toPx(bottom + 120)));
    setScroll();
}

void DragTextPanel::setScroll()
{
    const int bottom = twips::fromPx(m_content->childrenRect().bottom() + 1);
    if (bottom > kFrameHeight) {
        VScdragdrop->setMaximum(bottom);
        VScdragdrop->setVisible(true);
        VScdragdrop->raise();
    } else {
        // When the content fits, the value goes back to 0 so the hidden bar doesn't leave the
        // content shifted up.
        VScdragdrop->setValue(0);
        VScdragdrop->setMaximum(0);
        VScdragdrop->setVisible(false);
    }
}

void DragTextPanel::scrolled(int value)
{
    m_content->move(0, -twips::toPx(value));
}

void DragTextPanel::save()
{
    if (!m_shown)
        return;
    const QList<dragfill::AnswerRow> rows = dragfill::visibleRows(QStringLiteral("dragdroptype"), m_qid);
    // The AnsRnd reset, every AnsSel update and the answer flags commit together.
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE dragdroptype SET AnsRnd = 0 WHERE QID = ?"), {m_qid});
    bool stored = false;
    for (int i = 0; i < m_places; ++i) {
        const QLabel *p = place(i);
        // Placeholder gives 0. If the text equals row i's own answer, that row's serial number is
        // used, even if the dropped tile was a duplicate text with another number. Otherwise the
        // dropped tile's tag is used.
        int value = 0;
        if (p->text() == placeHolder())
            value = 0;
        else if (i < rows.size() && !rows.at(i).answerIsNull && p->text() == rows.at(i).answer)
            value = rows.at(i).srNo;
        else
            value = tagOf(p);
        // Place i is written to the row whose AnsSrNo is i + 1, matching how display reads places
        // back.
        db::execute(QStringLiteral("UPDATE dragdroptype SET AnsSel = ? WHERE QID = ? AND AnsSrNo = ?"), {value, m_qid, i + 1});
        // The question counts as answered if any place holds a non-zero selection.
        stored = stored || value != 0;
    }
    storeAnswerFlags(typeCode(), m_qid, stored);
    tx.commit();
}

void DragTextPanel::clear()
{
    m_flow.clear();
    // Unloads every place but the first, which is then blanked, reset to the minimum width and
    // hidden.
    dragfill::unloadFrom(lblsetanswer, 1);
    QLabel *first = lblsetanswer.at(0);
    first->setText(QString());
    first->resize(twips::toPx(kMinPlaceWidth), first->height());
    first->setVisible(false);
    for (QLabel *tile : std::as_const(lblselectans)) {
        tile->setVisible(false);
        tile->setText(QString());
        tile->resize(twips::toPx(570), tile->height());
    }
    // Puts every tile back at its position from build.
    for (int i = 0; i < lblselectans.size(); ++i)
        ui::place(lblselectans.at(i), kTileColumns.at(i % 3), 240 + 360 * (i / 3), 570, 285);
    lblnote1->setVisible(false);
    lblnote2->setVisible(false);
    m_drag->setPlaces({});
    m_problems.clear();
    dragfill::showMessage(m_message, m_problems);
    m_places = 0;
    m_shown = false;
}

void DragTextPanel::showKey()
{
    VScdragdrop->setValue(0);
    // Dispcoranssrno is the place number a key answer belongs in; rows outside 1..m_places are
    // skipped.
    db::Recordset rs(QStringLiteral("SELECT Dispcoranssrno, Answer FROM dragdroptype WHERE QID = ? AND Dispcoranssrno <> 0 "
                                    "ORDER BY Dispcoranssrno, rowid"),
                     {m_qid});
    for (; !rs.eof(); rs.moveNext()) {
        const int k = rs.intField(0);
        if (k >= 1 && k <= m_places)
            setPlace(place(k - 1), rs.textField(1), kKeyColour, true);
    }
    layoutText();
}

// Tags are left as they are; save ignores the tag of any place that shows the placeholder.
void DragTextPanel::emptyPlaces()
{
    for (int i = 0; i < m_places; ++i)
        setPlace(place(i), placeHolder(), kPlaceColour, false);
    layoutText();
}

// Hiding the key and resetting both empty every place.
void DragTextPanel::hideKey() { emptyPlaces(); }

void DragTextPanel::reset() { emptyPlaces(); }

void DragTextPanel::resetScroll(ScrollReset) { VScdragdrop->setValue(0); }

std::unique_ptr<QuestionPanel> dragTextPanel() { return std::make_unique<DragTextPanel>(); }

} // namespace questiontypes
