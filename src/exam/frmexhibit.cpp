/*
 * Builds and runs the exhibit window, which shows the current question's picture in a scrolling
 * frame, its question id, and the exam clock. The constructor lays out the controls in twips.
 * formLoad subscribes to the clock followers and reads ExhibitPath for gintCurQId from Questions.
 * It loads the picture through loadPicture and shows a scroll bar only on the side the picture
 * overruns. Moving a bar moves the picture label inside the frame. formUnload must undo the clock
 * subscription that formLoad made.
 */
#include "exam/frmexhibit.h"

#include "logic/session.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "questiontypes/panelpicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace {
// Places of the picture frame, in twips.
constexpr int kFrameTop = 600;
// The exhibit frame's size in twips; formLoad compares the picture against these values to decide
// which scroll bars to show.
constexpr int kFrameWidth = 10215;
constexpr int kFrameHeight = 6255;
constexpr int kBarThickness = 255;
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 240;
} // namespace

frmExhibit::frmExhibit()
{
    setWindowTitle(QStringLiteral("Exhibit"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    setFixedFormSizeTwips(10290, 7635);

    QWidget *c = client();
    const QFont bold = fonts::make(QStringLiteral("Book Antiqua"), 9.75, true);
    QGroupBox *Frame2 = ui::frame(c, "Frame2", QString(), 0, 0, kFrameWidth, 555);
    ui::label(Frame2, "lblQuestID", QStringLiteral("QuestionID:"), 240, 150, 1215, 255)->setFont(bold);
    lblQId = ui::label(Frame2, "lblQId", QStringLiteral("QId"), 1500, 150, 1215, 255);
    lblTime = ui::label(Frame2, "lblTime", QStringLiteral("Time"), 8400, 150, 1575, 255);
    lblTime->setFont(bold);

    fraexhibit = ui::frame(c, "fraexhibit", QString(), 0, kFrameTop, kFrameWidth, kFrameHeight);
    picExhibitImg = ui::label(fraexhibit, "picExhibitImg", QString(), kPictureLeft, kPictureTop);
    picExhibitImg->setWordWrap(true);

    VScrexhibit = new QScrollBar(Qt::Vertical, fraexhibit);
    VScrexhibit->setObjectName(QStringLiteral("VScrexhibit"));
    // The vertical bar runs down the right edge and stops kBarThickness short of the bottom,
    // leaving the corner free for the horizontal bar.
    ui::place(VScrexhibit, kFrameWidth - kBarThickness, 0, kBarThickness, kFrameHeight - kBarThickness);
    hscrexhibit = new QScrollBar(Qt::Horizontal, fraexhibit);
    hscrexhibit->setObjectName(QStringLiteral("hscrexhibit"));
    ui::place(hscrexhibit, 0, kFrameHeight - kBarThickness, kFrameWidth - kBarThickness, kBarThickness);
    for (QScrollBar *bar : {VScrexhibit, hscrexhibit}) {
        // Each arrow click or page click moves the picture by 360 twips. The range stays empty
        // until formLoad finds a picture larger than the frame.
        bar->setSingleStep(360);
        bar->setPageStep(360);
        bar->setRange(0, 0);
    }

    QGroupBox *frabot = ui::frame(c, "frabot", QString(), 0, kFrameTop + kFrameHeight, kFrameWidth, 720);
    QPushButton *cmdClose = ui::button(frabot, "cmdClose", QStringLiteral("&Close"), 8760, 165, 1215, 375);

    // valueChanged covers both a change and every movement of the thumb.
    connect(VScrexhibit, &QScrollBar::valueChanged, this, &frmExhibit::VScrexhibit_Change);
    connect(hscrexhibit, &QScrollBar::valueChanged, this, &frmExhibit::hscrexhibit_Change);
    connect(cmdClose, &QPushButton::clicked, this, &frmExhibit::cmdClose_Click);
    centreOnScreen();
}

void frmExhibit::formLoad()
{
    // Over the exam it shows the clock and closes at time-out.
    clockfollowers::follow(this, [this](const QString &time) { lblTime->setText(time); }, [this] { cmdClose_Click(); });
    lblQId->setText(QString::number(logic::session().gintCurQId));
    lblQId->adjustSize();
    // Reset and hidden on every load, so a picture that was scrolled earlier does not keep its
    // offset or its bars.
    VScrexhibit->setValue(0);
    hscrexhibit->setValue(0);
    VScrexhibit->setVisible(false);
    hscrexhibit->setVisible(false);

    db::Recordset rs(QStringLiteral("SELECT ExhibitPath FROM Questions where QId  = ? "), {logic::session().gintCurQId});
    if (!rs.eof() && loadPicture(rs.textField(QStringLiteral("ExhibitPath")))) {
        const QRect pic = picExhibitImg->geometry();
        // The label's pixel geometry is converted to twips so it can be compared with the frame
        // constants.
        const int top = twips::fromPx(pic.y());
        const int left = twips::fromPx(pic.x());
        const int height = twips::fromPx(pic.height());
        const int width = twips::fromPx(pic.width());
        // For example, top 240 + height 7000 = 7240 exceeds 6255, so the vertical maximum becomes
        // 7240.
        if (top + height > kFrameHeight) {
            VScrexhibit->setMaximum(top + height);
            VScrexhibit->setVisible(true);
        }
        // Only the width is tested here; the maximum still adds the left offset. For example,
        // width 12000 gives a maximum of 120 + 12000 = 12120.
        if (width > kFrameWidth) {
            hscrexhibit->setMaximum(left + width);
            hscrexhibit->setVisible(true);
        }
    }
    rs.close();

    // The clock is hidden while incorrect questions are reviewed after grading and while a saved
    // result is being viewed.
    if (logic::session().gblnRevGradeIncorrect || logic::session().gblnSavedRes)
        lblTime->setVisible(false);
}

bool frmExhibit::loadPicture(const QString &relativePath)
{
    // The path comes from the bank, written with "\" between folders; only
    // files below the program folder are read.
    const QPixmap pixmap = panelpicture::load(relativePath);
    // A failed load puts a wrapped message into the picture label, in place of the picture.
    if (pixmap.isNull()) {
        picExhibitImg->setText(QStringLiteral("The exhibit picture \"%1\" could not be shown: the file is missing or "
                                              "is not a picture.")
                                   .arg(relativePath));
        // The message is given the frame's width minus a kPictureLeft margin on each side, and 720
        // twips of height.
        ui::place(picExhibitImg, kPictureLeft, kPictureTop, kFrameWidth - 2 * kPictureLeft, 720);
        return false;
    }
    picExhibitImg->setPixmap(pixmap);
    // The label takes the pixmap's pixel size, and formLoad then reads this size back to size the
    // scroll ranges.
    picExhibitImg->setGeometry(picExhibitImg->x(), picExhibitImg->y(), pixmap.width(), pixmap.height());
    // Keeps both bars stacked above the picture label, so a large picture never covers them.
    VScrexhibit->raise();
    hscrexhibit->raise();
    return true;
}

void frmExhibit::VScrexhibit_Change()
{
    // A value of 0 puts the picture's top at kFrameTop twips; each 360-twip step lifts it by 360
    // twips.
    picExhibitImg->move(picExhibitImg->x(), twips::toPx(kFrameTop - VScrexhibit->value()));
}

void frmExhibit::hscrexhibit_Change()
{
    // The left edge goes to minus the value, so a value of 0 places the picture flush with the
    // frame's left side.
    picExhibitImg->move(twips::toPx(-hscrexhibit->value()), picExhibitImg->y());
}

void frmExhibit::cmdClose_Click() { unload(); }

void frmExhibit::formUnload() { clockfollowers::unfollow(this); }
