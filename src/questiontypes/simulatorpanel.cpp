/*
 * Shows a SIM question's text from Questions in a borderless frame. The panel keeps no answer of
 * its own, so save and clear do nothing. Show Answer opens the modal simulator window. Turning the
 * key off, or resetting, clears CmdTyped for the question's commands, except in the read-only
 * views.
 */
#include "questiontypes/simulatorpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/twipgeometry.h"
#include "questiontypes/simulatorwindow.h"

#include <QFrame>
#include <QLabel>

namespace questiontypes {

void SimulatorPanel::build(QWidget *area, PanelHost *)
{
    FraSimulator = new QFrame(area);
    FraSimulator->setObjectName(QStringLiteral("FraSimulator"));
    FraSimulator->setFrameShape(QFrame::NoFrame);
    ui::place(FraSimulator, 120, 2160, 11295, 4815);
    backcolor::set(FraSimulator, 0xFFFFFF);
    FraSimulator->setVisible(false);
    lblsimqus = ui::label(FraSimulator, "lblsimqus", QString(), 360, 360, 11295 - 1860, 255);
    lblsimqus->setTextFormat(Qt::PlainText);
    lblsimqus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SimulatorPanel::hideFrames() { FraSimulator->setVisible(false); }

void SimulatorPanel::display(const QuestionView &view)
{
    // The view is kept because showKey, hideKey and reset run later without one and need its qid
    // and read-only flags.
    m_view = view;
    db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {view.qid});
    // A question with no Questions row shows an empty label instead of failing.
    lblsimqus->setText(rs.eof() ? QString() : rs.textField(0).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    tw::fitHeight(lblsimqus);
    lblsimqus->setEnabled(!view.savedResult);
    FraSimulator->setVisible(true);
    FraSimulator->raise();
}

void SimulatorPanel::showKey()
{
    if (m_view.readOnly())
        return;
    frmsimultor::openFromShowAnswer();
}

void SimulatorPanel::untype()
{
    // The read-only views write nothing, so CmdTyped stays as stored.
    if (!m_view.readOnly())
        db::execute(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 0 WHERE QId = ?"), {m_view.qid});
}

void SimulatorPanel::hideKey() { untype(); }
void SimulatorPanel::reset() { untype(); }

} // namespace questiontypes
