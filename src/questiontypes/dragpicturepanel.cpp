/*
 * Shows and saves a question where answer tiles are dragged onto places set on a picture: the
 * places come from the question's Coordinates rows, the tiles from its DragDropType1 rows, and a
 * DragController fed by the hooks set in build copies a tile's caption and answer number onto a
 * place. build creates every control and must run first; display loads the text, picture, places,
 * tiles and any stored answer, sets the question id and m_shown, then calls stack to place the
 * question, message and picture one below the other and size the scroll bar. relayout repeats the
 * placing from the saved twip rectangles after the window has scaled the controls. save writes
 * each place's answer number to AnsSel, and clear ends the question so save and relayout then do
 * nothing.
 */
#include "questiontypes/dragpicturepanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/dragcontroller.h"

#include <QFrame>
#include <QScrollBar>

namespace questiontypes {

namespace {
// Back colour numbers for backcolor::set: empty places, tiles, and places filled by showKey.
constexpr quint32 kTargetColour = 0xC0E0FF;
constexpr quint32 kTileColour = 0xC0FFFF;
constexpr quint32 kKeyColour = 0xC0FFC0;
constexpr int kFrameWidth = 11415;
// The frame stops where the tile frame starts, so that neither covers the other.
constexpr int kFrameHeight = 5280 - 2160;
// Left edges in twips of the four tile columns, used for the first grid in build and by layTiles.
const QList<int> kTileColumns{840, 3480, 5760, 8400};
} // namespace

using dragfill::placeHolder;
using dragfill::setTag;
using dragfill::tagOf;

void DragPicturePanel::build(QWidget *area, PanelHost *)
{
    const QFont bookAntiqua = fonts::make(QStringLiteral("Book Antiqua"), 9.75);
    const QFont arialSmall = fonts::make(QStringLiteral("Arial"), 8.25);
    FraDragType1qus = dragfill::panelFrame(area, "FraDragType1qus", 240, 2160, kFrameWidth, kFrameHeight, 0xFFFFFF);
    // The content widget holds everything that scrolls; the bar moves it up by its value converted
    // from twips, so the bar's range is in twips.
    m_content = new QWidget(FraDragType1qus);
    ui::place(m_content, 0, 0, 11160, kFrameHeight);
    // The bar sits at 11160, just right of the content's 11160 width, so it never covers the
    // content.
    VscDragType1 = dragfill::panelScrollBar(FraDragType1qus, "VscDragType1", 11160, 0, 255, kFrameHeight);
    QObject::connect(VscDragType1, &QScrollBar::valueChanged, FraDragType1qus,
                     [this](int v) { m_content->move(0, -twips::toPx(v)); });

    lbldragtype1qus = ui::label(m_content, "lbldragtype1qus(0)", QString(), 240, 120, kFrameWidth - 1860, 300);
    lbldragtype1qus->setTextFormat(Qt::PlainText);
    lbldragtype1qus->setFont(bookAntiqua);
    lbldragtype1qus->setVisible(false);
    m_message = dragfill::messageLabel(m_content, "lblDragType1Message", 240, 600, kFrameWidth - 1860);

    // The places are children of the picture, so their Coordinates positions are taken from its
    // top left corner and they move with it in stack.
    PicDragType1 = ui::label(m_content, "PicDragType1", QString(), 1080, 960, 6615, 2415);
    PicDragType1->setFrameShape(QFrame::Box);
    backcolor::set(PicDragType1, 0xFFFFFF);
    for (int i = 0; i < 12; ++i) {
        QLabel *target = ui::label(PicDragType1, "", placeHolder(), 0, 0, 1215, 300);
        // Each control gets its indexed name after creation, as ui::label was given an empty one.
        target->setObjectName(QStringLiteral("lblsetans(%1)").arg(i));
        target->setTextFormat(Qt::PlainText);
        target->setFont(arialSmall);
        target->setFrameShape(QFrame::Box);
        backcolor::set(target, kTargetColour);
        target->setVisible(false);
        lblsetans << target;
    }

    FraDragType1Ans = dragfill::panelFrame(area, "FraDragType1Ans", 120, 5280, 11295, 1575, 0xFFFFFF);
    QList<QWidget *> tiles;
    for (int i = 0; i < 12; ++i) {
        // The first two tiles are taller and use the larger font; sizeTile picks their height by
        // the same index test.
        const bool large = i < 2;
        QLabel *tile = ui::label(FraDragType1Ans, "", QString(), kTileColumns.at(i % 4), 240 + 480 * (i / 4), 825,
                                 large ? 315 : 270);
        tile->setObjectName(QStringLiteral("lblansoption(%1)").arg(i));
        tile->setWordWrap(false);
        tile->setTextFormat(Qt::PlainText);
        tile->setFont(large ? bookAntiqua : arialSmall);
        tile->setFrameShape(QFrame::Box);
        backcolor::set(tile, kTileColour);
        tile->setVisible(false);
        lblansoption << tile;
        tiles << tile;
    }

    // Parented to the question frame, the controller is deleted with it.
    m_drag = new DragController(FraDragType1qus);
    m_drag->setObjectName(QStringLiteral("dragController"));
    m_drag->setTiles(tiles);
    QList<QWidget *> places;
    for (QLabel *t : std::as_const(lblsetans))
        places << t;
    m_drag->setPlaces(places);
    DragController::Hooks hooks;
    // The place takes the tile's own back colour, or the tile colour when it has none, and leave
    // restores the place colour.
    hooks.enter = [](QWidget *place, QWidget *tile) { backcolor::set(place, backcolor::get(tile, kTileColour)); };
    hooks.leave = [](QWidget *place) { backcolor::set(place, kTargetColour); };
    // The caption is copied without the padding tileCaption adds, with the tile's answer number;
    // the tile stays where it was, so one tile can fill several places.
    hooks.drop = [](QWidget *target, QWidget *tile) {
        auto *place = static_cast<QLabel *>(target);
        place->setText(static_cast<QLabel *>(tile)->text().trimmed());
        setTag(place, tagOf(tile));
        backcolor::set(place, kTargetColour);
    };
    m_drag->setHooks(hooks);
}

void DragPicturePanel::hideFrames()
{
    FraDragType1qus->setVisible(false);
    FraDragType1Ans->setVisible(false);
    VscDragType1->setVisible(false);
}

void DragPicturePanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    m_problems.clear();
    m_shown = true;
    lbldragtype1qus->setText(view.text);
    tw::fitHeight(lbldragtype1qus);
    lbldragtype1qus->setVisible(true);
    FraDragType1qus->setVisible(true);
    FraDragType1qus->raise();
    FraDragType1Ans->setVisible(true);
    FraDragType1Ans->raise();

    // The picture.
    db::Recordset path(QStringLiteral("SELECT ImgPathType1 FROM Type1ImagePath WHERE QID = ? ORDER BY rowid"), {m_qid});
    PicDragType1->setVisible(true);
    // Only the first path row counts; with none the picture stays empty and a message says so, but
    // the rest still shows.
    if (path.eof()) {
        m_problems << QStringLiteral("This question names no picture.");
        PicDragType1->setPixmap(QPixmap());
        PicDragType1->clear();
    } else {
        dragfill::loadPicture(PicDragType1, path.textField(0));
    }

    // The places, from the layout rows in the order the bank gives them.
    m_places = 0;
    m_placeRects.clear();
    for (db::Recordset rs(QStringLiteral("SELECT CtlLeft, CtlTop, CtlWidth, CtlHeight FROM Coordinates WHERE QID = ? "
                                         "AND Ctltype = 'Label' AND CtlVisible = 1 ORDER BY rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        if (m_places >= lblsetans.size()) {
            m_problems << QStringLiteral("This question has more than twelve places; only twelve are shown.");
            break;
        }
        QLabel *target = lblsetans.at(m_places++);
        target->setText(placeHolder());
        target->setWordWrap(true);
        setTag(target, 0);
        backcolor::set(target, kTargetColour);
        m_placeRects << QRect(rs.intField(0), rs.intField(1), rs.intField(2), rs.intField(3));
        ui::place(target, rs.intField(0), rs.intField(1), rs.intField(2), rs.intField(3));
        target->setVisible(true);
    }
    db::Recordset size(QStringLiteral("SELECT CtlWidth, CtlHeight FROM Coordinates WHERE QID = ? AND Ctltype = "
                                      "'PictureBox' AND CtlVisible = 1 ORDER BY rowid"),
                       {m_qid});
    // Without a PictureBox row the size stays at the 6615 by 2415 twips build uses, and a message
    // says so.
    m_pictureSize = QSize(6615, 2415);
    if (size.eof())
        m_problems << QStringLiteral("This question gives no size for its picture.");
    else
        m_pictureSize = QSize(size.intField(0), size.intField(1));
    PicDragType1->resize(twips::toPx(m_pictureSize.width()), twips::toPx(m_pictureSize.height()));

    // The tiles.
    const QList<dragfill::AnswerRow> rows = dragfill::visibleRows(QStringLiteral("DragDropType1"), m_qid);
    // Fewer answer rows than places only adds a message; everything still shows.
    if (rows.size() < m_places)
        m_problems << QStringLiteral("This question has %1 places but only %2 answers.").arg(m_places).arg(rows.size());
    // A read-only view shuffles without writing and keeps the order in m_viewOrders, so the same
    // order comes back on the next visit; a view that stores empties that map.
    dragfill::offerTiles(QStringLiteral("DragDropType1"), m_qid, rows, !view.readOnly(), lblansoption,
                         [this](QLabel *tile) { sizeTile(tile); }, m_problems, &m_viewOrders);
    // The right limit is the tile frame's width less its 120-twip left margin.
    dragfill::layTiles(lblansoption, kTileColumns, 240, 480, 11295 - 120);

    // The stored answer.
    for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo, AnsSel FROM DragDropType1 WHERE QID = ? AND AnsSel <> 0 "
                                         "ORDER BY AnsSrNo, rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        const int k = rs.intField(0);
        db::Recordset answer(QStringLiteral("SELECT Answer FROM DragDropType1 WHERE QID = ? AND AnsSrNo = ? ORDER BY rowid"),
                             {m_qid, rs.intField(1)});
        if (answer.eof() || k < 1 || k > m_places)
            continue;
        lblsetans.at(k - 1)->setText(answer.textField(0));
        setTag(lblsetans.at(k - 1), rs.intField(1));
    }

    // Disabled frames make every tile and place unusable to DragController, so a saved result
    // cannot be changed by dragging.
    const bool enabled = !view.savedResult;
    FraDragType1qus->setEnabled(enabled);
    FraDragType1Ans->setEnabled(enabled);
    // stack comes last, as it needs the fitted question height and the final message list.
    stack();
}

void DragPicturePanel::sizeTile(QLabel *tile)
{
    const bool large = lblansoption.indexOf(tile) < 2;
    // The width is the caption's width plus 6 px of slack; the height is in twips.
    tile->resize(tile->fontMetrics().horizontalAdvance(tile->text()) + 6, twips::toPx(large ? 315 : 270));
}

void DragPicturePanel::relayout()
{
    // The window scaled the panel's controls: lay the question out again at its own sizes.
    if (!m_shown)
        return;
    ui::place(lbldragtype1qus, 240, 120, kFrameWidth - 1860, 300);
    tw::fitHeight(lbldragtype1qus);
    ui::place(m_message, 240, 600, kFrameWidth - 1860, 300);
    tw::setLeft(PicDragType1, 1080);
    PicDragType1->resize(twips::toPx(m_pictureSize.width()), twips::toPx(m_pictureSize.height()));
    // Places return to their saved rectangles; only visible tiles are sized again, so hidden ones
    // stay hidden.
    for (int i = 0; i < m_places && i < m_placeRects.size(); ++i) {
        const QRect &r = m_placeRects.at(i);
        ui::place(lblsetans.at(i), r.x(), r.y(), r.width(), r.height());
    }
    for (QLabel *tile : std::as_const(lblansoption))
        if (tile->isVisibleTo(FraDragType1Ans))
            sizeTile(tile);
    dragfill::layTiles(lblansoption, kTileColumns, 240, 480, 11295 - 120);
    stack();
}

void DragPicturePanel::stack()
{
    // The message is shown or hidden first, because its visibility decides where the picture goes.
    dragfill::showMessage(m_message, m_problems);
    // 100-twip gaps separate the question, the message and the picture.
    int top = tw::bottom(lbldragtype1qus) + 100;
    if (m_message->isVisible()) {
        tw::setTop(m_message, top);
        top = tw::bottom(m_message) + 100;
    }
    tw::setTop(PicDragType1, top);
    const int bottom = tw::bottom(PicDragType1);
    // The content keeps the bar's current offset and is at least as tall as the frame.
    m_content->setGeometry(0, -twips::toPx(VscDragType1->value()), twips::toPx(11160),
                           qMax(twips::toPx(kFrameHeight), twips::toPx(bottom + 120)));
    // The bar shows only when the picture's bottom passes the frame's height, with that bottom as
    // its maximum; otherwise it scrolls back to the top and its range closes.
    if (bottom > kFrameHeight) {
        VscDragType1->setMaximum(bottom);
        VscDragType1->setVisible(true);
        VscDragType1->raise();
    } else {
        VscDragType1->setValue(0);
        VscDragType1->setMaximum(0);
    }
}

void DragPicturePanel::save()
{
    // Without a question on screen nothing is written; clear sets m_shown to false.
    if (!m_shown)
        return;
    const QList<dragfill::AnswerRow> rows = dragfill::visibleRows(QStringLiteral("DragDropType1"), m_qid);
    db::Transaction tx;
    // Clearing every AnsRnd makes the next display that stores draw a fresh tile order, since
    // tileOrder then finds 0 on the last row.
    db::execute(QStringLiteral("UPDATE DragDropType1 SET AnsRnd = 0 WHERE QID = ?"), {m_qid});
    bool stored = false;
    // The i-th visible row pairs with place i and is written to AnsSrNo i + 1, the same pairing
    // display reads back.
    for (int i = 0; i < rows.size(); ++i) {
        int value = 0;
        // A row without a place on screen stores 0.
        if (i < m_places) {
            const QLabel *target = lblsetans.at(i);
            // If rows 1 and 3 both read "Paris", one tile tagged 1 is offered; dropped on place 3,
            // its text matches row 3's answer, so 3 is stored; answerIsNull keeps a null answer
            // from matching an empty caption.
            if (target->text() == placeHolder())
                value = 0;
            else if (!rows.at(i).answerIsNull && target->text() == rows.at(i).answer)
                value = rows.at(i).srNo;
            else
                value = tagOf(target);
        }
        db::execute(QStringLiteral("UPDATE DragDropType1 SET AnsSel = ? WHERE QID = ? AND AnsSrNo = ?"), {value, m_qid, i + 1});
        // Any nonzero value marks the question answered; the flags are written in the same
        // transaction as the rows.
        stored = stored || value != 0;
    }
    storeAnswerFlags(typeCode(), m_qid, stored);
    tx.commit();
}

void DragPicturePanel::clear()
{
    // All twelve places and tiles are hidden; texts and tags stay until the next display sets them
    // again.
    for (QLabel *t : std::as_const(lblsetans))
        t->setVisible(false);
    for (QLabel *t : std::as_const(lblansoption))
        t->setVisible(false);
    m_problems.clear();
    dragfill::showMessage(m_message, m_problems);
    m_places = 0;
    // With m_shown false, save and relayout return at once.
    m_shown = false;
}

void DragPicturePanel::showKey()
{
    // Scrolling to the top first shows the key from the question's start.
    VscDragType1->setValue(0);
    // Dispcoranssrno is a 1-based place number; that place takes the row's Answer in the key
    // colour, and numbers outside 1 to 12 are skipped.
    for (db::Recordset rs(QStringLiteral("SELECT Dispcoranssrno, Answer FROM DragDropType1 WHERE QID = ? AND "
                                         "Dispcoranssrno <> 0 ORDER BY Dispcoranssrno, rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        // Every target the key names gets its answer, as the key has it.
        const int k = rs.intField(0);
        if (k < 1 || k > lblsetans.size())
            continue;
        lblsetans.at(k - 1)->setText(rs.textField(1));
        backcolor::set(lblsetans.at(k - 1), kKeyColour);
    }
}

void DragPicturePanel::hideKey()
{
    // Every place gets the placeholder text back, so a save after this stores 0 for each even
    // though the tags stay.
    for (QLabel *t : std::as_const(lblsetans)) {
        t->setText(placeHolder());
        backcolor::set(t, kTargetColour);
    }
}

void DragPicturePanel::dropKeyColours()
{
    // Only the key colour goes; the places keep their texts.
    for (QLabel *t : std::as_const(lblsetans))
        backcolor::set(t, kTargetColour);
}

// Every reason scrolls back to the top.
void DragPicturePanel::resetScroll(ScrollReset) { VscDragType1->setValue(0); }

std::unique_ptr<QuestionPanel> dragPicturePanel() { return std::make_unique<DragPicturePanel>(); }

} // namespace questiontypes
