// The panels of the question types other than single and multiple choice: their
// frames and scroll bars, and the display, save and clear routines the exam window
// calls for each type. Until a type's own panel is built, its question shows its
// text only, and leaving it stores nothing.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Every panel frame gets the same white rectangle and starts hidden. The frames therefore overlap
// in the question area, and only the one made visible is seen.
QGroupBox *panelFrame(QWidget *parent, const char *name)
{
    QGroupBox *frame = ui::frame(parent, name, QString(), 0, 2160, 12135, 4785);
    backcolor::set(frame, 0xFFFFFF);
    frame->setVisible(false);
    return frame;
}

// Single and page steps are both 360. A vertical bar sits at x 11760 with width 285, ending at
// 12045, inside the frame width of 12135. A horizontal bar sits at y 4500 with height 255, ending
// at 4755, inside the frame height of 4785.
QScrollBar *scrollBar(QWidget *parent, const char *name, Qt::Orientation orientation)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setSingleStep(360);
    bar->setPageStep(360);
    if (orientation == Qt::Vertical)
        ui::place(bar, 11760, 0, 285, 4740);
    else
        ui::place(bar, 0, 4500, 11760, 255);
    bar->setVisible(false);
    return bar;
}

} // namespace

// The frames must exist before the scroll bars, because each bar is created as a child of its
// frame, and hiding a frame also hides its bars. frascnario is the only frame given both a
// vertical and a horizontal bar.
void frmExam::buildRichPanels(QWidget *c)
{
    FramDragTyp = panelFrame(c, "FramDragTyp");
    Fraselectans = panelFrame(c, "Fraselectans");
    FraDragType1qus = panelFrame(c, "FraDragType1qus");
    FraDragType1Ans = panelFrame(c, "FraDragType1Ans");
    FrafillType1 = panelFrame(c, "FrafillType1");
    FraHSType = panelFrame(c, "FraHSType");
    FraTreeviewType = panelFrame(c, "FraTreeviewType");
    FraFillType2 = panelFrame(c, "FraFillType2");
    Framsimactx = panelFrame(c, "Framsimactx");
    framsiminst = panelFrame(c, "framsiminst");
    framsimletqus = panelFrame(c, "framsimletqus");
    frascnario = panelFrame(c, "frascnario");
    fratestletqus = panelFrame(c, "fratestletqus");

    VScdragdrop = scrollBar(FramDragTyp, "VScdragdrop", Qt::Vertical);
    VscDragType1 = scrollBar(FraDragType1qus, "VscDragType1", Qt::Vertical);
    VScFillType1 = scrollBar(FrafillType1, "VScFillType1", Qt::Vertical);
    VScFillType2 = scrollBar(FraFillType2, "VScFillType2", Qt::Vertical);
    VSchotspot = scrollBar(FraHSType, "VSchotspot", Qt::Vertical);
    VSctreeview = scrollBar(FraTreeviewType, "VSctreeview", Qt::Vertical);
    VScTestletQus = scrollBar(frascnario, "VScTestletQus", Qt::Vertical);
    HScTestletQus = scrollBar(frascnario, "HScTestletQus", Qt::Horizontal);
    VSctestletsubqus = scrollBar(fratestletqus, "VSctestletsubqus", Qt::Vertical);
    VScsiminst = scrollBar(framsiminst, "VScsiminst", Qt::Vertical);
    VScsimletqus = scrollBar(framsimletqus, "VScsimletqus", Qt::Vertical);

    lblnote1 = ui::label(Fraselectans, "lblnote1", QString(), 1095, 1800, 8205, 255);
    lblnote2 = ui::label(Fraselectans, "lblnote2", QString(), 1080, 2280, 8205, 255);
    lblnote1->setVisible(false);
    lblnote2->setVisible(false);
    Pichsicon = ui::label(FraHSType, "Pichsicon", QString(), 0, 0, 255, 255);
    Pichsicon->setVisible(false);
    Command1 = ui::button(Framsimactx, "Command1", QStringLiteral("Ex&hibit"), 240, 240, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &frmExam::Command1_Click);
    // Creates twelve drop targets and twelve fill boxes, each renamed with its position, as in
    // lblsetans(3). Because they are appended in the same loop, a widget's place in lblsetans or
    // txtfilltype2 equals the number in its name.
    for (int i = 0; i < 12; ++i) {
        QLabel *target = ui::label(FraDragType1qus, "", QStringLiteral("PlaceHolder"), 0, 0, 1215, 300);
        target->setObjectName(QStringLiteral("lblsetans(%1)").arg(i));
        backcolor::set(target, 0xC0E0FF);
        target->setVisible(false);
        lblsetans << target;
        QLineEdit *box = ui::textBox(FraFillType2, "", 0, 0, 1215, 300);
        box->setObjectName(QStringLiteral("txtfilltype2(%1)").arg(i));
        backcolor::set(box, 0xC0E0FF);
        box->setVisible(false);
        txtfilltype2 << box;
    }
}

void frmExam::ShowPanelText(QWidget *frame)
{
    // The text label is looked up by name among the frame's direct children, so showing the panel
    // again reuses it rather than adding another.
    auto *text = frame->findChild<QLabel *>(QStringLiteral("lblPanelText"), Qt::FindDirectChildrenOnly);
    if (!text) {
        text = ui::label(frame, "lblPanelText", QString(), 240, 250, 11400, 300);
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The question name is read again for gintCurQId. A question missing from the bank shows empty
    // text.
    db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {logic::session().gintCurQId});
    text->setText(rs.eof() ? QString() : rs.textField(0));
    // The height follows heightForWidth, so wrapped text fits the 11400 width. qMax keeps the
    // height at least 1 when the text is empty.
    text->resize(text->width(), qMax(text->heightForWidth(text->width()), 1));
    text->setVisible(true);
    frame->setVisible(true);
    // raise puts this frame above the others that share its rectangle.
    frame->raise();
}

// Display.
void frmExam::DispDragTypeQues() { ShowPanelText(FramDragTyp); }
void frmExam::LoadDragTypeAns() {}
void frmExam::RestoreDragTypeAns() {}
void frmExam::DispDragType1Ques() { ShowPanelText(FraDragType1qus); }
void frmExam::DispFillType1Ques() { ShowPanelText(FrafillType1); }
void frmExam::RestoreFillType1Ans() {}
void frmExam::DispFillType2Ques() { ShowPanelText(FraFillType2); }
void frmExam::RestoreFillType2Ans() {}
void frmExam::PopulateHotspotqus() { ShowPanelText(FraHSType); }
void frmExam::DispHotspotImage() {}
void frmExam::DispTreeviewQues() { ShowPanelText(FraTreeviewType); }
// Testlets show their text in the scenario frame and simlets in the instruction frame, not in
// their question frames.
void frmExam::DispTestletQues() { ShowPanelText(frascnario); }
void frmExam::DispSimletQues() { ShowPanelText(framsiminst); }
void frmExam::disbletestletctl() {}
void frmExam::disblesimletctl() {}

// Storage.
void frmExam::SaveDragTypeAns() {}
void frmExam::SaveDragType1Ans() {}
void frmExam::SaveFillType1Ans() {}
void frmExam::SaveFillType2Ans() {}
void frmExam::SaveHotspotAns() {}
void frmExam::SaveTreeviewAns() {}
void frmExam::SaveTestletAns() {}
void frmExam::SaveSimletAns() {}

// Clearing before another question is shown.
void frmExam::cleardrdropcontrol() {}
void frmExam::clearDragtype1() {}
void frmExam::clearfilltype1() {}
void frmExam::clearfilltype2() {}
void frmExam::Cleartreelist() {}
void frmExam::cleartestletctl() {}
void frmExam::clearsimletctl() {}
