/*
 * Shows a picture question with up to twelve text boxes laid over the picture at positions from
 * Coordinates1, and stores the typed entries in FillNBlankType2. build creates the frame, question
 * label, message label, picture and twelve hidden boxes. The boxes are children of the picture, so
 * their coordinates are relative to it. display loads the picture and places one box per visible
 * TextBox row. It then sizes the picture from the PictureBox row, fills the boxes from stored
 * AnsSel values and calls stack. Box n pairs with the n-th visible answer row in AnsSrNo order in
 * display and showKey, while m_boxRects keeps the twip rectangles for relayout.
 */
#include "questiontypes/fillpicturepanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/dragfillshared.h"

#include <QFrame>
#include <QScrollBar>
#include <cmath>

namespace questiontypes {

namespace {
constexpr quint32 kBoxColour = 0xC0E0FF;
constexpr quint32 kKeyColour = 0xC0FFC0;
constexpr int kFrameWidth = 11295;
constexpr int kFrameHeight = 4815;

int twipsOf(const QVariant &v) { return int(std::lround(v.toDouble())); }
} // namespace

void FillPicturePanel::build(QWidget *area, PanelHost *)
{
    FraFillType2 = dragfill::panelFrame(area, "FraFillType2", 120, 2160, kFrameWidth, kFrameHeight, 0xFFFFFF);
    m_content = new QWidget(FraFillType2);
    ui::place(m_content, 0, 0, 11040, kFrameHeight);
    VScFillType2 = dragfill::panelScrollBar(FraFillType2, "VScFillType2", 11040, 0, 255, 4695);
    QObject::connect(VScFillType2, &QScrollBar::valueChanged, FraFillType2,
                     [this](int v) { m_content->move(0, -twips::toPx(v)); });

    lblfilltype2qus = ui::label(m_content, "lblfilltype2qus(0)", QString(), 480, 360, kFrameWidth - 1860, 300);
    lblfilltype2qus->setTextFormat(Qt::PlainText);
    backcolor::set(lblfilltype2qus, 0xFFFFFF);
    lblfilltype2qus->setVisible(false);
    m_message = dragfill::messageLabel(m_content, "lblFillType2Message", 480, 840, kFrameWidth - 1860);

    Picfilltype2 = ui::label(m_content, "Picfilltype2", QString(), 480, 840, 7095, 3855);
    backcolor::set(Picfilltype2, 0xFFFFFF);
    for (int i = 0; i < 12; ++i) {
        // Default grid until display moves the boxes: six rows per column; for example, i = 7
        // gives left 1560 and top 480 + 480 * 1 = 960.
        QLineEdit *box = ui::textBox(Picfilltype2, "", i < 6 ? 120 : 1560, 480 + 480 * (i % 6), 1335, 375);
        box->setObjectName(QStringLiteral("txtfilltype2(%1)").arg(i));
        backcolor::set(box, kBoxColour);
        box->setVisible(false);
        txtfilltype2 << box;
    }
}

void FillPicturePanel::hideFrames()
{
    FraFillType2->setVisible(false);
    VScFillType2->setVisible(false);
}

void FillPicturePanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    m_problems.clear();
    m_shown = true;
    lblfilltype2qus->setText(view.text);
    // The label grows to fit its text, so stack can put the picture below the whole question.
    tw::fitHeight(lblfilltype2qus);
    lblfilltype2qus->setEnabled(!view.savedResult);
    lblfilltype2qus->setVisible(true);
    FraFillType2->setVisible(true);
    FraFillType2->raise();

    db::Recordset path(QStringLiteral("SELECT ImgPathType1 FROM Type1ImagePath WHERE QID = ? ORDER BY rowid"), {m_qid});
    Picfilltype2->setVisible(true);
    // Without a path row, the picture is left empty and a problem is shown, but the boxes still
    // load.
    if (path.eof()) {
        m_problems << QStringLiteral("This question names no picture.");
        Picfilltype2->clear();
    } else {
        dragfill::loadPicture(Picfilltype2, path.textField(0));
    }

    m_boxes = 0;
    m_boxRects.clear();
    for (db::Recordset rs(QStringLiteral("SELECT CtlLeft, CtlTop, CtlWidth, CtlHeight FROM Coordinates1 WHERE QId = ? "
                                         "AND Ctltype = 'TextBox' AND CtlVisible = 1 ORDER BY rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        // Rows after the twelfth are dropped with a problem, so m_boxes never exceeds the twelve
        // boxes.
        if (m_boxes >= txtfilltype2.size()) {
            m_problems << QStringLiteral("This question has more than twelve boxes; only twelve are shown.");
            break;
        }
        QLineEdit *box = txtfilltype2.at(m_boxes++);
        // The twip rectangle is kept so relayout can put the box back after the window scales the
        // controls.
        m_boxRects << QRect(twipsOf(rs.field(0)), twipsOf(rs.field(1)), twipsOf(rs.field(2)), twipsOf(rs.field(3)));
        ui::place(box, twipsOf(rs.field(0)), twipsOf(rs.field(1)), twipsOf(rs.field(2)), twipsOf(rs.field(3)));
        box->setVisible(true);
    }
    db::Recordset size(QStringLiteral("SELECT CtlWidth, CtlHeight FROM Coordinates1 WHERE QId = ? AND Ctltype = "
                                      "'PictureBox' AND CtlVisible = 1 ORDER BY rowid"),
                       {m_qid});
    // Default picture size, used when no visible PictureBox row exists.
    m_pictureSize = QSize(7095, 3855);
    if (size.eof())
        m_problems << QStringLiteral("This question gives no size for its picture.");
    else
        m_pictureSize = QSize(twipsOf(size.field(0)), twipsOf(size.field(1)));
    Picfilltype2->resize(twips::toPx(m_pictureSize.width()), twips::toPx(m_pictureSize.height()));

    // The stored entries, box n from the n-th visible row.
    db::Recordset rs(QStringLiteral("SELECT AnsSel FROM FillNBlankType2 WHERE QId = ? AND CtlVisible = 1 "
                                    "ORDER BY AnsSrNo, rowid"),
                     {m_qid});
    // A count mismatch is only reported; boxes are filled from as many rows as both sides have.
    if (rs.recordCount() != m_boxes)
        m_problems << QStringLiteral("This question has %1 boxes but %2 answers.").arg(m_boxes).arg(rs.recordCount());
    for (int n = 0; !rs.eof(); rs.moveNext(), ++n)
        if (n < m_boxes)
            txtfilltype2.at(n)->setText(rs.field(0).toString());

    for (QLineEdit *box : std::as_const(txtfilltype2)) {
        // A saved result's boxes are both read-only and disabled.
        box->setReadOnly(view.savedResult);
        box->setEnabled(!view.savedResult);
    }
    stack();
}

void FillPicturePanel::relayout()
{
    // The window scaled the panel's controls: lay the question out again at its own sizes.
    if (!m_shown)
        return;
    ui::place(lblfilltype2qus, 480, 360, kFrameWidth - 1860, 300);
    tw::fitHeight(lblfilltype2qus);
    ui::place(m_message, 480, 840, kFrameWidth - 1860, 300);
    // Only the left edge is set here; stack sets the picture's top.
    tw::setLeft(Picfilltype2, 480);
    Picfilltype2->resize(twips::toPx(m_pictureSize.width()), twips::toPx(m_pictureSize.height()));
    for (int i = 0; i < m_boxes && i < m_boxRects.size(); ++i) {
        const QRect &r = m_boxRects.at(i);
        ui::place(txtfilltype2.at(i), r.x(), r.y(), r.width(), r.height());
    }
    stack();
}

void FillPicturePanel::stack()
{
    dragfill::showMessage(m_message, m_problems);
    // Stacks from the question's bottom: the message 60 twips below it when visible, then the
    // picture 60 twips below that.
    int top = tw::bottom(lblfilltype2qus);
    if (m_message->isVisible()) {
        tw::setTop(m_message, top + 60);
        top = tw::bottom(m_message) + 60;
    }
    tw::setTop(Picfilltype2, top);
    const int bottom = tw::bottom(Picfilltype2);
    m_content->setGeometry(0, -twips::toPx(VScFillType2->value()), twips::toPx(11040),
                           qMax(twips::toPx(kFrameHeight), twips::toPx(bottom + 120)));
    // Unlike the text panel, the bar isn't hidden here when the content fits; its range just drops
    // to zero.
    if (bottom > kFrameHeight) {
        VScFillType2->setMaximum(bottom);
        VScFillType2->setVisible(true);
        VScFillType2->raise();
    } else {
        VScFillType2->setValue(0);
        VScFillType2->setMaximum(0);
    }
}

void FillPicturePanel::save()
{
    if (!m_shown)
        return;
    // The visible rows are read only to cap how many boxes are written.
    QList<int> rows;
    for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo FROM FillNBlankType2 WHERE QId = ? AND CtlVisible = 1 "
                                         "ORDER BY AnsSrNo, rowid"),
                          {m_qid});
         !rs.eof(); rs.moveNext())
        rows << rs.intField(0);
    db::Transaction tx;
    bool stored = false;
    for (int n = 0; n < rows.size() && n < m_boxes; ++n) {
        const QString entry = txtfilltype2.at(n)->text();
        // Box n is written to the row whose AnsSrNo is n + 1.
        db::execute(QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = ? WHERE QId = ? AND CtlVisible = 1 AND AnsSrNo = ?"),
                    {entry, m_qid, n + 1});
        // Entries of only spaces are still written but don't mark the question answered.
        stored = stored || !entry.trimmed().isEmpty();
    }
    storeAnswerFlags(typeCode(), m_qid, stored);
    tx.commit();
}

void FillPicturePanel::clear()
{
    // m_boxRects is not cleared here; display rebuilds it, and relayout does nothing until display
    // sets m_shown again.
    for (QLineEdit *box : std::as_const(txtfilltype2)) {
        box->clear();
        box->setVisible(false);
    }
    m_problems.clear();
    dragfill::showMessage(m_message, m_problems);
    m_boxes = 0;
    m_shown = false;
}

void FillPicturePanel::showKey()
{
    VScFillType2->setValue(0);
    db::Recordset rs(QStringLiteral("SELECT Answer FROM FillNBlankType2 WHERE QId = ? AND CtlVisible = 1 "
                                    "ORDER BY AnsSrNo, rowid"),
                     {m_qid});
    // Key answers go into boxes in the same order display filled them, coloured with kKeyColour.
    for (int n = 0; !rs.eof() && n < txtfilltype2.size(); rs.moveNext(), ++n) {
        txtfilltype2.at(n)->setText(rs.textField(0));
        backcolor::set(txtfilltype2.at(n), kKeyColour);
    }
}

void FillPicturePanel::hideKey()
{
    for (QLineEdit *box : std::as_const(txtfilltype2)) {
        // Only boxes that display placed on the picture are emptied and recoloured.
        if (!box->isVisibleTo(Picfilltype2))
            continue;
        box->clear();
        backcolor::set(box, kBoxColour);
    }
}

// Restores the box colour but keeps whatever text the boxes show.
void FillPicturePanel::dropKeyColours()
{
    for (QLineEdit *box : std::as_const(txtfilltype2))
        backcolor::set(box, kBoxColour);
}

void FillPicturePanel::resetScroll(ScrollReset) { VScFillType2->setValue(0); }

std::unique_ptr<QuestionPanel> fillPicturePanel() { return std::make_unique<FillPicturePanel>(); }

} // namespace questiontypes
