/*
 * Implements the simlet question type as three parts: an instruction frame, an exhibit frame with
 * its button, and a SubQuestionEngine set up for the Simlet tables. The instruction is a fixed
 * router-simulation text followed by the question from Simlet_Mqus, and it scrolls with its own
 * bar. display reads the simlet row, passes the sub-question count to the engine, then lays out
 * the instruction. save, clear, the key calls and reset go straight to the engine. build must run
 * first, because every other method uses the controls it creates.
 */
#include "questiontypes/simletpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace questiontypes {

namespace {

// Points the shared engine at the Simlet tables and control names, with geometry in twips. Buttons
// are enabled from the number of sub-question rows found, not from Noofqus. Answers are read in
// rowid order, and grade review leaves the rows enabled.
SubQuestionSettings simletSettings()
{
    SubQuestionSettings s;
    s.code = QStringLiteral("SML");
    s.kind = logic::SubQuestionKind::Simlet;
    s.subTable = QStringLiteral("Simlet_SubQus");
    s.typeColumn = QStringLiteral("SQtype");
    s.answerTable = QStringLiteral("Simlet_Ans");
    s.frame = "framsimletqus";
    s.caption = "txtsimletqus";
    s.buttons = "cmdsimletqus";
    s.label = "lblsimletqus";
    s.options = "optsimans";
    s.boxes = "chksimans";
    s.answerLabels = "lblsimltans";
    s.bar = "VScsimletqus";
    s.frameLeft = 120;
    s.frameTop = 4800;
    s.frameWidth = 11295;
    s.frameHeight = 1935;
    s.captionLeft = 240;
    s.firstButtonLeft = 2880;
    s.labelLeft = 120;
    s.labelTop = 1320;
    s.labelWidth = 4965;
    s.optionWidth = 195;
    s.barHeight = 1815;
    s.answersByAnsId = false;
    s.buttonsByRowCount = true;
    s.unselectedStart = 0xFFFFFF;
    s.disableRowsInGradeReview = false;
    return s;
}

const QString kInstruction =
    QStringLiteral("This task involves router simulations. The functionality of this simulation may not match the "
                   "functionality of the ") +
    QStringLiteral(" actual routers, but you will be able to complete all the tasks with available commands. All "
                   "necessary commands are available from privileged mode.") +
    QStringLiteral(" Issue necessory show commands to see the configuration of the particular question.");

} // namespace

SimletPanel::SimletPanel() : m_subs(simletSettings()) {}

void SimletPanel::build(QWidget *area, PanelHost *host)
{
    framsiminst = ui::frame(area, "framsiminst", QString(), 120, 2040, 4215, 2775);
    backcolor::set(framsiminst, colors::WindowBackground);
    framsiminst->setVisible(false);
    lblsiminstr1 = ui::label(framsiminst, "lblsiminstr1", QStringLiteral("Simlet"), 120, 240, 1815, 255);
    lblsiminstr1->setFont(fonts::make(QStringLiteral("Book Antiqua"), 12, true));
    tw::fitHeight(lblsiminstr1);
    backcolor::set(lblsiminstr1, 0xFFFFFF);
    lblsiminstr = ui::label(framsiminst, "lblsiminstr(0)", QString(), 120, 600, 3864, 255);
    lblsiminstr->setTextFormat(Qt::PlainText);
    lblsiminstr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves in steps of 360 twips. Its range stays 0 until display sets the maximum from the
    // instruction's bottom edge.
    VScsiminst = new QScrollBar(Qt::Vertical, framsiminst);
    VScsiminst->setObjectName(QStringLiteral("VScsiminst"));
    ui::place(VScsiminst, 4080, 120, 135, 2655);
    VScsiminst->setSingleStep(360);
    VScsiminst->setPageStep(360);
    VScsiminst->setRange(0, 0);
    // The connection is tied to framsiminst, so it ends when that frame is destroyed.
    QObject::connect(VScsiminst, &QScrollBar::valueChanged, framsiminst, [this](int v) { VScsiminst_Change(v); });

    Framsimactx = ui::frame(area, "Framsimactx", QString(), 4440, 2160, 7095, 2895);
    Framsimactx->setVisible(false);
    // The exhibit of a simlet opens from the exam window's own Exhibit button.
    Command1 = ui::button(Framsimactx, "Command1", QStringLiteral("Ex&hibit"), 5760, 2400, 1215, 375);

    m_subs.build(area, host);
}

void SimletPanel::hideFrames()
{
    framsiminst->setVisible(false);
    Framsimactx->setVisible(false);
    m_subs.hide();
}

void SimletPanel::display(const QuestionView &view)
{
    QString questionText;
    int count = 0;
    {
        // Only the first row is used. With no row, the text stays empty and count stays 0. The
        // engine then ignores count when enabling buttons, but passes it to colourButtons, where 0
        // leaves the colours unchanged after a click.
        db::Recordset rs(QStringLiteral("SELECT QName, Noofqus FROM Simlet_Mqus WHERE Qid = ? ORDER BY rowid"), {view.qid});
        if (!rs.eof()) {
            questionText = rs.textField(0);
            count = rs.intField(1);
        }
    }
    // The engine is shown first. The raise calls that follow stack the instruction frame and the
    // exhibit frame, then put the sub-question frame back on top of both.
    m_subs.display(view, count);

    framsiminst->setVisible(true);
    framsiminst->raise();
    DispSimletInstr(questionText);
    // The maximum is the instruction's bottom edge in twips, so a long text can be scrolled right
    // through. DispSimletInstr must size the label before this line.
    VScsiminst->setMaximum(tw::bottom(lblsiminstr));

    Framsimactx->setVisible(true);
    Framsimactx->raise();
    m_subs.frame()->raise();
    // A saved result is looked at only; the instruction's scroll bar still moves it.
    lblsiminstr1->setEnabled(!view.savedResult);
    lblsiminstr->setEnabled(!view.savedResult);
    Framsimactx->setEnabled(!view.savedResult);
}

void SimletPanel::DispSimletInstr(const QString &questionText)
{
    // The question follows the fixed instruction after a blank line, and CRLF pairs become single
    // newlines for the plain-text label.
    QString text = kInstruction + QStringLiteral("\n\n") + questionText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblsiminstr->setText(text);
    // 4215 - 351 = 3864 twips wide. Starting at 120, the label ends at 3984, just left of the
    // scroll bar at 4080.
    tw::setWidth(lblsiminstr, tw::width(framsiminst) - 351);
    tw::fitHeight(lblsiminstr);
    lblsiminstr->setVisible(true);
    // The heading's top is recorded after layout as the origin that VScsiminst_Change subtracts
    // the bar value from.
    mintSimInstTop = tw::top(lblsiminstr1);
}

void SimletPanel::VScsiminst_Change(int value)
{
    // Example: with a saved top of 240 and a bar value of 360, the heading moves to -120, and the
    // instruction follows 50 twips below the heading's new bottom.
    tw::setTop(lblsiminstr1, mintSimInstTop - value);
    tw::setTop(lblsiminstr, tw::bottom(lblsiminstr1) + 50);
}

void SimletPanel::resetScroll(ScrollReset why)
{
    // KeyOff leaves the bars where they are. Every other reason sends the instruction bar to 0,
    // and the engine applies the same rule to its own bar.
    if (why != ScrollReset::KeyOff)
        VScsiminst->setValue(0);
    m_subs.resetScroll(why);
}

} // namespace questiontypes
