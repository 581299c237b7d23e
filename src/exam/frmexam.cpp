// Construction of the exam window: its bars, question area, menus and the small
// handlers of its buttons, links and menu items.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/navigation.h"
#include "platform/programfolder.h"
#include "platform/resizeform.h"
#include "platform/units.h"
#include "platform/windowmenus.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// Passes fractional point sizes such as 9.75 and 14.25 through to fonts::make unchanged, so every
// control of the window shares one family.
QFont bookAntiqua(double size, bool bold = false) { return fonts::make(QStringLiteral("Book Antiqua"), size, bold); }

// Forces plain text so that captions filled in later, such as question ids, serial numbers and
// exam names, are shown literally and never read as rich-text markup.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width = -1,
                   int height = -1)
{
    QLabel *l = ui::label(parent, name, caption, left, top, width, height);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

frmExam::frmExam()
{
    setWindowTitle(QStringLiteral("EXAM"));
    setFont(bookAntiqua(9.75));
    buildMenus();
    // The 12135 x 8070 twip control area is the same size that formResize later keeps as its
    // minimum.
    setFormSizeTwips(12135, 8070);

    QWidget *c = client();
    c->setMouseTracking(true);
    // The banner's deep colour on the left, the banner itself over the rest of the width.
    picexam = ui::banner(c, "picexam", 0, 0, 3000, 1095, QRect(0, 0, 8, 73));
    // Starts at 3000, where picexam ends, and is 9135 wide, so the two banners together fill the
    // 12135-twip width.
    Picture1 = ui::banner(c, "Picture1", 3000, 0, 9135, 1095);
    buildTopBar(c);
    buildPanels(c);
    buildBottomBar(c);

    // Created after the bars and panels and raised, so the tip sits above every other child of the
    // client area.
    revtooltip = new QTextEdit(c);
    revtooltip->setObjectName(QStringLiteral("revtooltip"));
    revtooltip->setReadOnly(true);
    revtooltip->setFont(bookAntiqua(10));
    revtooltip->setPlainText(QStringLiteral("Lists all the questions for this exam and allows to select a specific "
                                            "question. Also allows retaking unanswered,bookmarked, & incorrect questions."));
    // Its top is 2160 + 2880 = 5040 and its height is 1815, so its bottom is at 6855, just above
    // the bottom bar at 6945; its span from 9000 to 11775 lies over the Review button at 9480.
    ui::place(revtooltip, 9000, 2160 + 2880, 2775, 1815);
    revtooltip->setVisible(false);
    revtooltip->raise();

    tmrExamTime = new QTimer(this);
    tmrExamTime->setObjectName(QStringLiteral("tmrExamTime"));
    // Each timeout counts down one second; the timer is only started by formLoad, not here.
    tmrExamTime->setInterval(1000);
    connect(tmrExamTime, &QTimer::timeout, this, &frmExam::tmrExamTime_Timer);

    // The Review button's tool tip box: shown over Review, hidden over the rest.
    cmdReview->installEventFilter(this);
    // Mouse tracking is needed so that MouseMove reaches eventFilter without a button held down;
    // these are the widgets over which the tip is hidden again.
    QList<QWidget *> tracked{c, Frame1, Frame2, cmdEndExam, cmdnext, cmdPrev, cmdShowAns};
    tracked << m_panelFrames;
    for (QWidget *w : std::as_const(tracked)) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The label has no click signal of its own, so eventFilter turns its left-button release into
    // lblsendfeedback_Click.
    lblsendfeedback->installEventFilter(this);

    // Runs after the size is set, so the centring uses the final size.
    centreOnScreen();
}

void frmExam::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The whole File menu is disabled, so Exit cannot be chosen from the menu while this window is
    // open.
    windowmenus::addFileMenu(bar, "mnuExit", &mnuExit)->menuAction()->setEnabled(false);

    const windowmenus::OptionsMenu options =
        windowmenus::addOptionsMenu(bar, {"mnuoptions", "mnuTxtSize", "Text Si&ze", "mnuprint"});
    mnuTxtSize = options.textSize;
    mnuIncFont = options.incFont;
    mnuDecFont = options.decFont;
    connect(mnuIncFont, &QAction::triggered, this, &frmExam::mnuIncFont_Click);
    connect(mnuDecFont, &QAction::triggered, this, &frmExam::mnuDecFont_Click);

    addHelpMenu(bar, "mnuhelp");
}

void frmExam::buildTopBar(QWidget *c)
{
    Frame2 = ui::frame(c, "Frame2", QString(), 0, 1095, 12135, 1065);
    lblQuestID = plainLabel(Frame2, "lblQuestID", QStringLiteral("QuestionID:"), 240, 240);
    lblQId = plainLabel(Frame2, "lblQId", QStringLiteral("QId"), 1440, 240);
    lblsrno = plainLabel(Frame2, "lblsrno", QStringLiteral("Sl.No."), 240, 600);
    lblslno = plainLabel(Frame2, "lblslno", QStringLiteral("slno"), 1440, 600);

    // Both boxes sit at the same place and only one is meant to be visible: formLoad shows
    // BookMark and hides chkBookMark in exam mode.
    chkBookMark = ui::checkBox(Frame2, "chkBookMark", QStringLiteral("Bookmark this Question"), 2880, 360, 2775, 375);
    BookMark = ui::checkBox(Frame2, "BookMark", QStringLiteral("Bookmark this Question"), 2880, 360, 2775, 375);
    BookMark->setVisible(false);
    // Connected to toggled rather than clicked, so setChecked from code also runs the handler;
    // openNewExam relies on this to bookmark the first question.
    connect(chkBookMark, &QCheckBox::toggled, this, [this] { chkBookMark_Click(); });
    connect(BookMark, &QCheckBox::toggled, this, [this] { BookMark_Click(); });

    // Colour legend of the result views, in the place of the bookmark boxes.
    lblgreen = plainLabel(Frame2, "lblgreen", QString(), 2880, 300, 300, 255);
    lblgreen->setFrameShape(QFrame::Box);
    // Uses the same value as kCorrectMark in the choice panel, so the legend matches the colour of
    // the marked answer rows; lblred likewise matches kWrongMark.
    backcolor::set(lblgreen, 0xC0FFC0);
    lblcorans = plainLabel(Frame2, "lblcorans", QStringLiteral("Correct Answer"), 3300, 300);
    lblred = plainLabel(Frame2, "lblred", QString(), 2880, 660, 300, 255);
    lblred->setFrameShape(QFrame::Box);
    backcolor::set(lblred, 0xC0C0FF);
    lblincorans = plainLabel(Frame2, "lblincorans", QStringLiteral("Incorrect Answer"), 3300, 660);
    // All four start hidden.
    for (QLabel *l : {lblgreen, lblcorans, lblred, lblincorans})
        l->setVisible(false);

    // These buttons are 1455 wide and spaced 105 apart: 5880 + 1455 + 105 = 7440, 7440 + 1560 =
    // 9000, and the clock follows at 9000 + 1560 = 10560.
    cmdReset = ui::button(Frame2, "cmdReset", QStringLiteral("Rese&t"), 5880, 360, 1455, 375);
    cmdReset->setFont(bookAntiqua(11.25));
    cmdReset->setToolTip(QStringLiteral("Unchecks answer selected by the candidate for this particular question."));
    cmdFlash = ui::button(Frame2, "cmdFlash", QStringLiteral("&Flash Card"), 7440, 360, 1455, 375);
    cmdPauseTim = ui::button(Frame2, "cmdPauseTim", QStringLiteral(" P&ause Timer"), 9000, 360, 1455, 375);
    lblTime = plainLabel(Frame2, "lblTime", QStringLiteral("Time"), 10560, 300, 1500, 435);
    lblTime->setFont(bookAntiqua(14.25));

    connect(cmdReset, &QPushButton::clicked, this, &frmExam::cmdReset_Click);
    connect(cmdFlash, &QPushButton::clicked, this, &frmExam::cmdFlash_Click);
    connect(cmdPauseTim, &QPushButton::clicked, this, &frmExam::cmdPauseTim_Click);
}

void frmExam::buildBottomBar(QWidget *c)
{
    Frame1 = ui::frame(c, "Frame1", QString(), 0, 6945, 12135, 615);
    lblexamname = plainLabel(Frame1, "lblexamname", QStringLiteral("Exam Name"), 120, 180, 2640, 300);
    lblsendfeedback = plainLabel(Frame1, "lblsendfeedback", QStringLiteral("Send feedback"), 2880, 180);
    QFont underlined = lblsendfeedback->font();
    underlined.setUnderline(true);
    lblsendfeedback->setFont(underlined);
    // Runs after the underline is set, so the label is sized to its final font and its clickable
    // area covers just the caption.
    lblsendfeedback->adjustSize();
    lblsendfeedback->setToolTip(QStringLiteral("Click here to send the question feedback"));
    lblsendfeedback->setCursor(Qt::PointingHandCursor);

    // Both stay hidden: the matching and router-simulation windows open from Show Answer.
    cmdDND = ui::button(Frame1, "cmdDND", QStringLiteral(" &Drag && Drop"), 3180, 120, 1215, 375);
    // The doubled ampersand in the Drag & Drop caption shows one literal "&"; the single one
    // before D marks the mnemonic.
    cmdSimulator = ui::button(Frame1, "cmdSimulator", QStringLiteral(" &Simulator"), 3180, 120, 1215, 375);
    cmdDND->setVisible(false);
    cmdSimulator->setVisible(false);
    // The visible buttons step by 1260 twips (width 1215 plus a 45 gap), from 4440 to 10740, and
    // the last ends at 11955.
    cmdShowAns = ui::button(Frame1, "cmdShowAns", QStringLiteral("S&how Ans"), 4440, 120, 1215, 375);
    backcolor::set(cmdShowAns, colors::ButtonFace);
    cmdExhibit = ui::button(Frame1, "cmdExhibit", QStringLiteral(" &Exhibit"), 5700, 120, 1215, 375);
    cmdPrev = ui::button(Frame1, "cmdPrev", QStringLiteral(" &Previous"), 6960, 120, 1215, 375);
    cmdnext = ui::button(Frame1, "cmdnext", QStringLiteral("&Next"), 8220, 120, 1215, 375);
    cmdReview = ui::button(Frame1, "cmdReview", QStringLiteral("Re&view"), 9480, 120, 1215, 375);
    cmdEndExam = ui::button(Frame1, "cmdEndExam", QStringLiteral("End E&xam"), 10740, 120, 1215, 375);

    connect(cmdShowAns, &QPushButton::clicked, this, &frmExam::cmdShowAns_Click);
    connect(cmdExhibit, &QPushButton::clicked, this, &frmExam::cmdExhibit_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmExam::cmdPrev_Click);
    connect(cmdnext, &QPushButton::clicked, this, &frmExam::cmdnext_Click);
    connect(cmdReview, &QPushButton::clicked, this, &frmExam::cmdReview_Click);
    connect(cmdEndExam, &QPushButton::clicked, this, &frmExam::cmdEndExam_Click);
}

// The snapshot of the children taken before the loop lets the second loop pick out exactly the
// widgets the panels add directly under c, and not the banners or the top bar. A code for which
// createPanel returns null gets no panel and is skipped, and m_panels keeps the order of
// panelCodes.
void frmExam::buildPanels(QWidget *c)
{
    // One panel per registered type, each built once into the question area.
    const QObjectList before = c->children();
    for (const QString &code : questiontypes::panelCodes()) {
        std::shared_ptr<questiontypes::QuestionPanel> p = questiontypes::createPanel(code);
        if (!p)
            continue;
        // The window passes itself as the PanelHost, so a panel can call setShowAnswerOff and
        // isShowAnswerOn.
        p->build(c, this);
        m_panels.append({code, std::move(p)});
    }
    for (QObject *o : c->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !before.contains(o))
            m_panelFrames << w;
}

// A linear search that returns the first match; the default type "UA", or any code without a built
// panel, yields nullptr, which callers must check.
questiontypes::QuestionPanel *frmExam::panel(const QString &code) const
{
    for (const auto &entry : m_panels)
        if (entry.first == code)
            return entry.second.get();
    return nullptr;
}

bool frmExam::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The feedback link takes the press so that the release, where the click
    // happens, comes to it as well.
    if (type == QEvent::MouseButtonPress && watched == lblsendfeedback)
        return true;
    // Only a left-button release counts as a click; other releases fall through to
    // Form::eventFilter.
    if (type == QEvent::MouseButtonRelease && watched == lblsendfeedback
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lblsendfeedback_Click();
        return true;
    }
    // Widgets outside the tracked list, such as Exhibit or Reset, leave the tip as it is.
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if (watched == cmdReview)
            revtooltip->setVisible(true);
        else if (watched == client() || m_panelFrames.contains(qobject_cast<QWidget *>(watched)) || watched == Frame1 || watched == Frame2
                 || watched == cmdEndExam || watched == cmdnext || watched == cmdPrev || watched == cmdShowAns)
            revtooltip->setVisible(false);
    }
    // Apart from the two feedback cases, every event still goes on to the base filter.
    return Form::eventFilter(watched, event);
}

void frmExam::formResize()
{
    // Resizing: never below the working size, controls in proportion, the panel laid
    // out again, and the window state handed on for the grade window.
    if (!isMinimized()) {
        // 12255 x 8760 is the outer size: borders (120) and title and menu bars (690)
        // around the 12135 x 8070 control area of the layout.
        const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        // 12255 - 120 is 12135 and 8760 - 690 is 8070, exactly the control area set in the
        // constructor; only the menu bar's pixel height is added to the height.
        const int minWidth = twips::toPx(12255 - 120);
        const int minHeight = twips::toPx(8760 - 690) + menuHeight;
        // A maximized or full-screen window is never forced, and qMax grows only the side that is
        // too small.
        if (!isMaximized() && !isFullScreen() && (width() < minWidth || height() < minHeight))
            resize(qMax(width(), minWidth), qMax(height(), minHeight));
    }
    ResizeForm(this);
    // These labels are sized to their text again after ResizeForm has scaled the controls.
    lblQId->adjustSize();
    lblslno->adjustSize();
    // Only the panel of the question on screen is laid out again; with no panel for the current
    // type, nothing is done.
    if (questiontypes::QuestionPanel *p = panel(strQuestType))
        p->relayout();
    // "1" stands for minimized, "2" for maximized and "0" for normal. A minimized window hands on
    // the last other state instead: maximized stores "2", and minimizing afterwards restores "2".
    // If the window is minimized before any other resize, the empty mstrPrevWinState is stored.
    logic::session().gstrWinState = isMinimized() ? QStringLiteral("1") : isMaximized() ? QStringLiteral("2") : QStringLiteral("0");
    if (logic::session().gstrWinState == QLatin1String("1"))
        logic::session().gstrWinState = mstrPrevWinState;
    else
        mstrPrevWinState = logic::session().gstrWinState;
}

void frmExam::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // Minimizing and maximizing count as a resize, as a window of this program sees it.
    if (event->type() == QEvent::WindowStateChange && isLoaded())
        formResize();
}

void frmExam::setVisible(bool visible)
{
    // A start that found no time left closes the window before it is ever shown.
    if (visible && mblnStartFailed)
        return;
    // Hiding always reaches the base class; only showing is suppressed after a failed start.
    Form::setVisible(visible);
}

// --- Child windows ----------------------------------------------------------

void frmExam::cmdExhibit_Click()
{
    // The flag is set before the child window opens because TimeUp reads it while the window is
    // open, and it disables Next and Previous only when no child window is open.
    mblnExhibitOpen = logic::kTrue;
    nav::go(nav::routes().openExhibit);
    if (hasEnded())
        return;   // the time ran out while it was open
    mblnExhibitOpen = logic::kFalse;
}

void frmExam::cmdFlash_Click()
{
    mblnFlashOpen = logic::kTrue;
    // Follows the same pattern as Exhibit: the flag is raised for the duration of the window, and
    // the method leaves it alone if the exam ended meanwhile.
    nav::go(nav::routes().openFlashCard);
    if (hasEnded())
        return;
    mblnFlashOpen = logic::kFalse;
}

void frmExam::lblsendfeedback_Click() { nav::go(nav::routes().openFeedback); }

void frmExam::openNewExam(const QString &caption, bool bookmarkFirst)
{
    // load runs formLoad, which shows the first drawn question and starts the clock; an empty
    // caption keeps the title the window already has.
    load();
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // The box's handler bookmarks the question on screen.
    if (bookmarkFirst)
        chkBookMark->setChecked(true);
    // Shown last, so the first question and its bookmark are in place before the window appears;
    // after a start with no time left, setVisible keeps it hidden.
    showForm();
}

