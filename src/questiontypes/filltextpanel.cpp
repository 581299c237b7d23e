/*
 * Shows a fill-in-the-blank question as flowing text with an entry box at each blank, and keeps
 * the entries in FillNBlankType1. build makes the frame, a scrollable content widget, the message
 * label, the text flow and a hidden template box. display then loads one box per blank, fills the
 * boxes from the stored rows and hands placement to layoutText. Box n always pairs with the n-th
 * row that has AnsCtlVisible = 1, taken in AnsSrNo order, in display, save and showKey alike.
 */
#include "questiontypes/filltextpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/units.h"

#include <QFrame>
#include <QScrollBar>

namespace questiontypes {

namespace {
// The normal background of an entry box; showKey paints boxes kKeyColour and emptyBoxes brings
// this colour back.
constexpr quint32 kBoxColour = 0xFFFFC0;
constexpr quint32 kKeyColour = 0xC0FFC0;
constexpr int kFrameHeight = 4635;
constexpr int kTextLeft = 1560;
constexpr int kTextTop = 480;
constexpr int kBoxWidth = 1695;
constexpr int kBoxHeight = 375;
} // namespace

void FillTextPanel::build(QWidget *area, PanelHost *)
{
    FrafillType1 = dragfill::panelFrame(area, "FrafillType1", 360, 2280, 11175, kFrameHeight, 0xFFFFFF);
    m_content = new QWidget(FrafillType1);
    ui::place(m_content, 0, 0, 10920, kFrameHeight);
    VScFillType1 = dragfill::panelScrollBar(FrafillType1, "VScFillType1", 10920, 0, 255, kFrameHeight);
    // The scroll bar's value is in twips, so the content widget moves up by that value converted
    // to pixels.
    QObject::connect(VScFillType1, &QScrollBar::valueChanged, FrafillType1,
                     [this](int v) { m_content->move(0, -twips::toPx(v)); });
    m_message = dragfill::messageLabel(m_content, "lblFillType1Message", kTextLeft, 60, 9240);

    // The flow is 9240 twips wide (10920 − 1560 − 120), so it ends 120 twips short of the scroll
    // bar at 10920.
    m_flow.init(m_content, QStringLiteral("lblqusfill"), kTextLeft, kTextTop, 10920 - kTextLeft - 120, kBoxHeight);
    backcolor::set(m_flow.labels().at(0), colors::WindowBackground);

    // Element 0 is built here as the template and kept hidden; clear unloads every other element
    // and keeps this one.
    QLineEdit *templ = txtfillans.init(m_content, QStringLiteral("txtfillans"), [](QWidget *p) { return new QLineEdit(p); });
    ui::place(templ, 3000, 360, kBoxWidth, kBoxHeight);
    backcolor::set(templ, kBoxColour);
    templ->setVisible(false);
}

void FillTextPanel::hideFrames()
{
    FrafillType1->setVisible(false);
    VScFillType1->setVisible(false);
}

void FillTextPanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    m_problems.clear();
    m_shown = true;
    FrafillType1->setVisible(true);
    FrafillType1->raise();

    // setText returns how many blanks the text holds, and that many boxes are loaded, each emptied
    // and given its normal colour and size.
    m_boxes = m_flow.setText(view.text);
    for (int i = 0; i < m_boxes; ++i) {
        QLineEdit *box = txtfillans.load(i);
        box->clear();
        backcolor::set(box, kBoxColour);
        box->resize(twips::toPx(kBoxWidth), twips::toPx(kBoxHeight));
    }

    // The stored entries, box n from the n-th visible row.
    db::Recordset rs(QStringLiteral("SELECT AnsSel FROM FillNBlankType1 WHERE QId = ? AND AnsCtlVisible = 1 "
                                    "ORDER BY AnsSrNo, rowid"),
                     {m_qid});
    // A mismatch is only reported. With 3 blanks and 2 rows the message reads "This question has 3
    // blanks but 2 answers.", the third box stays empty, and rows past the last box are skipped.
    if (rs.recordCount() != m_boxes)
        m_problems << QStringLiteral("This question has %1 blanks but %2 answers.").arg(m_boxes).arg(rs.recordCount());
    for (int n = 0; !rs.eof(); rs.moveNext(), ++n)
        if (n < m_boxes)
            txtfillans.at(n)->setText(rs.field(0).toString());

    // In a saved result the boxes are read-only and disabled, and so are the flow's labels.
    const bool locked = view.savedResult;
    for (int i = 0; i < m_boxes; ++i) {
        txtfillans.at(i)->setReadOnly(locked);
        txtfillans.at(i)->setEnabled(!locked);
    }
    m_flow.setEnabled(!locked);
    layoutText();
}

void FillTextPanel::relayout()
{
    // The window scaled the panel's controls: lay the question out again at its own sizes.
    if (!m_shown)
        return;
    for (int i = 0; i < m_boxes; ++i)
        txtfillans.at(i)->resize(twips::toPx(kBoxWidth), twips::toPx(kBoxHeight));
    ui::place(m_message, kTextLeft, 60, 9240, 300);
    layoutText();
}

void FillTextPanel::layoutText()
{
    dragfill::showMessage(m_message, m_problems);
    // The message is shown first because the text's top depends on it: with no problems the text
    // starts at kTextTop, otherwise 120 twips below the message's bottom.
    m_flow.setTop(m_problems.isEmpty() ? kTextTop : twips::fromPx(m_message->y() + m_message->height()) + 120);
    QList<QWidget *> boxes;
    for (int i = 0; i < m_boxes; ++i)
        boxes << txtfillans.at(i);
    const int bottom = m_flow.layout(boxes);
    m_content->setGeometry(0, -twips::toPx(VScFillType1->value()), twips::toPx(10920),
                           qMax(twips::toPx(kFrameHeight), twips::toPx(bottom + 120)));
    // layout returns the text's bottom in twips. For example, a bottom of 6000 exceeds 4635, so
    // the bar scrolls 0–6000; when the text fits, the value returns to 0 before the bar hides.
    if (bottom > kFrameHeight) {
        VScFillType1->setMaximum(bottom);
        VScFillType1->setVisible(true);
        VScFillType1->raise();
    } else {
        VScFillType1->setValue(0);
        VScFillType1->setMaximum(0);
        VScFillType1->setVisible(false);
    }
}

void FillTextPanel::save()
{
    // m_shown is set only by display, so nothing is written for a panel that was never displayed
    // or has been cleared.
    if (!m_shown)
        return;
    const QList<int> srNos = [this] {
        QList<int> out;
        for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo FROM FillNBlankType1 WHERE QId = ? AND AnsCtlVisible = 1 "
                                             "ORDER BY AnsSrNo, rowid"),
                              {m_qid});
             !rs.eof(); rs.moveNext())
            out << rs.intField(0);
        return out;
    }();
    db::Transaction tx;
    bool stored = false;
    // Only as many rows are updated as both the stored rows and the boxes allow: 4 rows and 3
    // boxes update 3.
    for (int n = 0; n < srNos.size() && n < m_boxes; ++n) {
        const QString entry = txtfillans.at(n)->text();
        db::execute(QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = ? WHERE QId = ? AND AnsCtlVisible = 1 AND AnsSrNo = ?"),
                    {entry, m_qid, n + 1});
        // The flag is set once any entry has non-blank text; the entries "  " and "" give false.
        stored = stored || !entry.trimmed().isEmpty();
    }
    storeAnswerFlags(typeCode(), m_qid, stored);
    tx.commit();
}

void FillTextPanel::clear()
{
    m_flow.clear();
    dragfill::unloadFrom(txtfillans, 1);
    txtfillans.at(0)->clear();
    txtfillans.at(0)->setVisible(false);
    m_problems.clear();
    dragfill::showMessage(m_message, m_problems);
    m_boxes = 0;
    m_shown = false;
}

void FillTextPanel::showKey()
{
    // The key fills the boxes from the first one, so the view scrolls to the top first.
    VScFillType1->setValue(0);
    db::Recordset rs(QStringLiteral("SELECT Answer FROM FillNBlankType1 WHERE QId = ? AND AnsCtlVisible = 1 "
                                    "ORDER BY AnsSrNo, rowid"),
                     {m_qid});
    for (int n = 0; !rs.eof() && n < m_boxes; rs.moveNext(), ++n) {
        txtfillans.at(n)->setText(rs.textField(0));
        backcolor::set(txtfillans.at(n), kKeyColour);
    }
}

void FillTextPanel::emptyBoxes()
{
    for (int n = 0; n < m_boxes; ++n) {
        txtfillans.at(n)->clear();
        backcolor::set(txtfillans.at(n), kBoxColour);
    }
}

void FillTextPanel::hideKey() { emptyBoxes(); }
void FillTextPanel::reset() { emptyBoxes(); }
void FillTextPanel::resetScroll(ScrollReset) { VScFillType1->setValue(0); }

std::unique_ptr<QuestionPanel> fillTextPanel() { return std::make_unique<FillTextPanel>(); }

} // namespace questiontypes
