/*
 * Shows a matching question's text in a frame of the exam window and opens the matching window
 * frmDrag to show the key.
 */
#include "questiontypes/matchingpanel.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/twipgeometry.h"
#include "questiontypes/dragfillshared.h"
#include "questiontypes/matchingwindow.h"

#include <QFrame>
#include <QLabel>

namespace questiontypes {

void MatchingPanel::build(QWidget *area, PanelHost *host)
{
    m_host = host;
    m_frame = dragfill::panelFrame(area, "FraDragNDropQus", 240, 2160, 11415, 4695, 0xFFFFFF);
    m_text = ui::label(m_frame, "lblDragNDropQus", QString(), 240, 120, 11415 - 480, 300);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MatchingPanel::hideFrames() { m_frame->setVisible(false); }

void MatchingPanel::display(const QuestionView &view)
{
    m_text->setText(view.text);
    tw::fitHeight(m_text);
    m_text->setEnabled(!view.savedResult);
    m_frame->setVisible(true);
    m_frame->raise();
}

void MatchingPanel::relayout()
{
    ui::place(m_text, 240, 120, 11415 - 480, 300);
    tw::fitHeight(m_text);
}

void MatchingPanel::clear() { m_text->clear(); }

void MatchingPanel::showKey()
{
    frmDrag *window = forms::get<frmDrag>();
    window->host = m_host;
    // The window is given its host and told it was opened from Show Answer, then shown modally; on
    // closing it switches Show Answer off on that host, and its unload clears the flag.
    window->mblnFromShAns = true;
    window->showModal();
}

std::unique_ptr<QuestionPanel> matchingPanel() { return std::make_unique<MatchingPanel>(); }

} // namespace questiontypes
