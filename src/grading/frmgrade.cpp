#include "grading/frmgrade.h"

#include "grading/gradingnavigation.h"
#include "logic/savedresults.h"
#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/printing.h"
#include "platform/programfolder.h"
#include "platform/resizeform.h"
#include "platform/windowmenus.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

using logic::kFalse;
using logic::kTrue;
using logic::session;

constexpr quint32 kGreen = 0x00C000;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGrey = 0xC0C0C0;
constexpr quint32 kMarker = 0xC000C0;

// The bar's scale: the ruler starts at kScaleLeft in Frame1 and every percent is
// kTwipsPerPercent wide, so 100 % ends at kScaleLeft + 5900.
constexpr int kScaleLeft = 300;
constexpr int kScaleTop = 960;
constexpr int kScaleWidth = 5955;
constexpr int kScaleHeight = 855;
// With 59 twips per percent, 100 % spans 5900 twips, which leaves 55 twips of the 5955-wide ruler
// past the last tick.
constexpr int kTwipsPerPercent = 59;
constexpr int kBarTop = 615;
constexpr int kBarHeight = 345;
constexpr int kMarkerTop = 600;
constexpr int kMarkerWidth = 30;
constexpr int kMarkerHeight = 450;

// The ruler under the bar: a tick per percent, a long one and its figure every ten,
// drawn on the bar's own scale.
class Ruler : public QWidget {
public:
    explicit Ruler(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        // Converts the twip scale into pixels for this widget. For example, a ruler 397 px wide
        // gives 397 × 59 / 5955 ≈ 3.93 px per percent.
        const double perPercent = double(width()) * kTwipsPerPercent / kScaleWidth;
        p.drawLine(0, 0, qRound(100 * perPercent), 0);
        const QFontMetrics fm(font());
        for (int pc = 0; pc <= 100; ++pc) {
            const int x = qRound(pc * perPercent);
            const bool major = pc % 10 == 0;
            // Ticks hang down from the top line: one fifth of the height every ten percent, one
            // tenth of the height otherwise.
            p.drawLine(x, 0, x, major ? height() / 5 : height() / 10);
            if (major) {
                const QString figure = QString::number(pc);
                const int w = fm.horizontalAdvance(figure);
                // Each figure is centred under its tick but clamped inside the widget, so neither
                // "0" nor "100" is cut off at an edge.
                p.drawText(qBound(0, x - w / 2, width() - w), height() / 5 + fm.ascent() + 1, figure);
            }
        }
        const QString caption = QStringLiteral("Percentage --->");
        // The caption is centred horizontally and sits just above the bottom edge.
        p.drawText((width() - fm.horizontalAdvance(caption)) / 2, height() - fm.descent() - 1, caption);
    }
};

// A read-only, frameless text box with no scroll bars and no focus, used as a plain coloured
// rectangle for the parts of the bar.
QTextEdit *barPart(QWidget *parent, const char *name, int left, int top, int width, int height, quint32 colour)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::NoFocus);
    ui::place(box, left, top, width, height);
    backcolor::set(box, colour);
    return box;
}

void setForeColour(QLabel *label, quint32 colour)
{
    QPalette pal = label->palette();
    // Recolours only the WindowText role, which is the role a QLabel's text is drawn with.
    pal.setColor(QPalette::WindowText, colors::fromNumber(colour));
    label->setPalette(pal);
}

} // namespace

// Builds the grade report window. The constructor lays out a mostly disabled menu, the header
// labels and the score panel. The score bar is made of two coloured text boxes, the pass part and
// the grey remainder, with a marker box at the pass percentage and a painted Ruler beneath them.
// Below are the category grid and the buttons. formLoad scores the exam, fills the grid, decides
// Pass or Fail against AdminConfig and sizes the bar. The buttons print, review incorrect
// questions, save the result (or review the restored answers), or close. Closing leaves exam mode,
// unloads the exam window and navigates back to either the saved-results list or the login.
frmGrade::frmGrade()
{
    setWindowTitle(QStringLiteral("Grade"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));

    QMenuBar *bar = menuBar();
    QMenu *file = ui::menu(bar, "mnuFile", QStringLiteral("&File"));
    QMenu *program = ui::submenu(file, "mnuQuizmere", QStringLiteral("Q&uizmere"));
    ui::item(program, "mnuLM", QStringLiteral("&Learn Mode"));
    QMenu *linear = ui::submenu(program, "mnuCMLin", QStringLiteral("&Cert Mode(Linear)"));
    ui::item(linear, "mnuExamLin", QStringLiteral("Exam"));
    QMenu *adaptive = ui::submenu(program, "mnuCMAdap", QStringLiteral("&Cert Mode(Adaptive)"));
    ui::item(adaptive, "mnuExamAdap", QStringLiteral("Exam"));
    // Disabling both the submenu and its action greys the entry in the File menu and keeps it from
    // opening.
    program->setEnabled(false);
    program->menuAction()->setEnabled(false);
    ui::separator(file, "mnuSep1");
    QAction *exit = ui::item(file, "mnuExit", QStringLiteral("&Exit"));
    connect(exit, &QAction::triggered, this, [] { ExitProgram(); });
    QMenu *options = ui::menu(bar, "mnuOptions", QStringLiteral("&Options"));
    ui::item(options, "mnuSavRes", QStringLiteral("&Manage Saved Results"))->setEnabled(false);
    QAction *user = ui::item(options, "mnuUser", QStringLiteral("User"));
    user->setCheckable(true);
    user->setChecked(true);
    user->setEnabled(false);
    ui::item(options, "mnuAdmin", QStringLiteral("Admin"))->setEnabled(false);
    QMenu *textSize = ui::submenu(options, "mnuTxtSize", QStringLiteral("Text Si&ze"));
    ui::item(textSize, "mnuIncFont", QStringLiteral("Increase Font"));
    ui::item(textSize, "mnuDecFont", QStringLiteral("Decrease Font"));
    textSize->menuAction()->setEnabled(false);
    mnuPrintScreen = ui::item(options, "mnuPrintScreen", QStringLiteral("&Print Screen"));
    connect(mnuPrintScreen, &QAction::triggered, this, &frmGrade::mnuPrintScreen_Click);
    addHelpMenu(bar, "mnuhelp");

    // Unlike the windows with a fixed size, this one can be resized; formResize rescales it.
    setFormSizeTwips(11880, 8055);
    QWidget *c = client();
    const QFont big = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    ui::banner(c, "Picture1", 240, 120, 4455, 1095);
    ui::banner(c, "Picture2", 4680, 120, 6975, 1095);

    QGroupBox *fraRes = ui::frame(c, "fraRes", QString(), 240, 1320, 11415, 1095);
    ui::label(fraRes, "lblExamName", QStringLiteral(" Exam Name :"), 240, 120);
    lblExamName1 = ui::label(fraRes, "lblExamName1", QStringLiteral("Exam Name"), 1800, 120, 3375);
    ui::label(fraRes, "lblcandname", QStringLiteral("Candidate Name :"), 5400, 120);
    lblCandName1 = ui::label(fraRes, "lblCandName1", QStringLiteral("Candidate Name"), 7440, 120, 3735);
    ui::label(fraRes, "lblDate", QStringLiteral("Date : "), 360, 600);
    lblDate1 = ui::label(fraRes, "lblDate1", QStringLiteral("Date"), 1800, 600, 3000);
    ui::label(fraRes, "lblTime", QStringLiteral("Time : "), 5400, 600);
    lblTime1 = ui::label(fraRes, "lblTime1", QStringLiteral("Time"), 7440, 600, 1500);
    ui::label(fraRes, "lblResult", QStringLiteral("Result :"), 9000, 600);
    lblResultDsip = ui::label(fraRes, "lblResultDsip", QStringLiteral(" Pass"), 9840, 600, 1400);
    setForeColour(lblResultDsip, 0x000000);

    Frame1 = new QWidget(c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::place(Frame1, 840, 2520, 10215, 1935);
    backcolor::set(Frame1, colors::WindowBackground);
    Frame1->setAutoFillBackground(true);
    Frame1->setFont(fonts::make(QStringLiteral("Arial"), 9));
    rtfScale = new Ruler(Frame1);
    rtfScale->setObjectName(QStringLiteral("rtfScale"));
    ui::place(rtfScale, kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight);
    backcolor::set(rtfScale, colors::WindowBackground);
    // These starting positions are replaced in formLoad by drawBar and placeMarker.
    rtfPass = barPart(Frame1, "rtfPass", 240, kBarTop, 195, kBarHeight, kGreen);
    rtfFail = barPart(Frame1, "rtfFail", 855, kBarTop, 195, kBarHeight, kGrey);
    RichTextBox1 = barPart(Frame1, "RichTextBox1", 960, kMarkerTop, kMarkerWidth, kMarkerHeight, kMarker);
    lblMaxScore = ui::label(Frame1, "lblMaxScore", QStringLiteral("Maximum Score : "), 7080, 120);
    lblPassScore = ui::label(Frame1, "lblPassScore", QStringLiteral("Pass Score : "), 7080, 720);
    lblScoreObt = ui::label(Frame1, "lblScoreObt", QStringLiteral("Score Obtained : "), 7080, 1320);
    for (QLabel *l : {lblMaxScore, lblPassScore, lblScoreObt})
        l->setFont(big);
    // The white side pieces of the score panel.
    const struct { const char *name; int left, top, width, height; } sides[] = {
        {"Frame4", 240, 2520, 615, 1935}, {"Frame3", 11040, 2540, 615, 1900}};
    for (const auto &piece : sides) {
        auto *side = new QWidget(c);
        side->setObjectName(QString::fromLatin1(piece.name));
        side->setAutoFillBackground(true);
        backcolor::set(side, colors::WindowBackground);
        ui::place(side, piece.left, piece.top, piece.width, piece.height);
    }

    QGroupBox *fraScore = ui::frame(c, "fraScore", QStringLiteral("Category Wise Scoring"), 240, 4560, 11415, 2295);
    fraScore->setFont(big);
    msgReview = new QTableWidget(0, 3, fraScore);
    msgReview->setObjectName(QStringLiteral("msgReview"));
    ui::place(msgReview, 820, 360, 10215, 1695);
    msgReview->setHorizontalHeaderLabels({QStringLiteral("S.No"), QStringLiteral("Category"), QStringLiteral("Score obtained")});
    msgReview->verticalHeader()->setVisible(false);
    msgReview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgReview->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgReview->setColumnWidth(0, twips::toPx(1500));
    msgReview->setColumnWidth(1, twips::toPx(6000));
    msgReview->horizontalHeader()->setStretchLastSection(true);

    QGroupBox *Frame5 = ui::frame(c, "Frame5", QString(), 240, 6960, 11415, 855);
    cmdPrint = ui::button(Frame5, "cmdPrint", QStringLiteral("&Print"), 1560, 360, 1335, 375);
    cmdrevincor = ui::button(Frame5, "cmdrevincor", QStringLiteral("Review Incorrect questions"), 3240, 360, 2895, 375);
    cmdSave = ui::button(Frame5, "cmdSave", QStringLiteral("&Save Results"), 6480, 360, 1935, 375);
    cmdClose = ui::button(Frame5, "cmdClose", QStringLiteral("&Close "), 8760, 360, 1215, 375);
    for (QPushButton *b : {cmdPrint, cmdrevincor, cmdSave, cmdClose})
        b->setFont(big);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGrade::cmdPrint_Click);
    connect(cmdrevincor, &QPushButton::clicked, this, &frmGrade::cmdrevincor_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmGrade::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGrade::cmdClose_Click);
    // The outline is drawn last, over the client area that already holds the frames.
    ui::frameLines(c, 120, 0, 11760, 7920);
    centreOnScreen();
}

void frmGrade::formLoad()
{
    logic::Session &s = session();
    // Cleared on each load; cmdrevincor_Click sets it again, and the exhibit window hides its
    // clock while it is set.
    s.gblnRevGradeIncorrect = kFalse;

    // The grid always comes from scoreExam. For a saved result, the four figures keep the values
    // the caller set before loading.
    const logic::ExamScore score = logic::scoreExam();
    fillGrid(score);
    if (s.gblnSavedRes == kFalse) {
        mintScoreObt = score.scoreObtained;
        mintPerObt = score.percentage;
        mintMaxScore = score.maxScore;
        mintPassScore = score.passScore;
    }
    showFigures();

    // The quotes make Index read as a column name.
    db::Recordset rs(QStringLiteral("SELECT PassPercentage FROM AdminConfig where \"Index\" = 1 "));
    // Without an AdminConfig row, the marker stays where the constructor put it, the result label
    // keeps its starting " Pass" text, and mstrResult stays empty.
    if (!rs.eof()) {
        const qint16 passPercentage = qint16(rs.intField(0));
        placeMarker(passPercentage);
        // The result is a pass when the percentage reaches the pass percentage, so 70 against 70
        // passes.
        showResult(mintPerObt >= passPercentage);
    }
    drawBar();

    lblCandName1->setText(s.gstrCandName);
    lblExamName1->setText(s.gstrExamTitle);
    // The start date and time stay date and time values; only the labels hold text.
    const QLocale c = QLocale::c();
    // The C locale keeps the month name in English on any system; the pattern gives the day, the
    // short month name and a four-digit year.
    lblDate1->setText(c.toString(s.gvarStartDate.toDate(), QStringLiteral("d MMM yyyy")));
    lblTime1->setText(s.gvarStartTime.toTime().toString(QStringLiteral("HH:mm:ss")));
    for (QLabel *l : {lblCandName1, lblExamName1, lblDate1, lblTime1})
        l->adjustSize();

    // For a saved result, Save becomes a review of the restored answers and the review-incorrect
    // button is hidden.
    if (s.gblnSavedRes != kFalse) {
        cmdSave->setText(QStringLiteral("&Review Questions"));
        cmdrevincor->setVisible(false);
    }
}

void frmGrade::refuseReviewOfIncorrect() { cmdrevincor->setEnabled(false); }

void frmGrade::fillGrid(const logic::ExamScore &score)
{
    msgReview->setRowCount(int(score.categories.size()));
    for (int row = 0; row < score.categories.size(); ++row) {
        const logic::CategoryScore &cat = score.categories.at(row);
        const QStringList cells{QString::number(cat.rowNumber), cat.name, QString::number(cat.percentage)};
        // Each row holds the category's row number, its name and its percentage.
        for (int col = 0; col < 3; ++col)
            msgReview->setItem(row, col, new QTableWidgetItem(cells.at(col)));
    }
}

void frmGrade::showFigures()
{
    lblScoreObt->setText(QStringLiteral("Score Obtained : ") + QString::number(mintScoreObt));
    lblPassScore->setText(QStringLiteral("Pass Score : ") + QString::number(mintPassScore));
    lblMaxScore->setText(QStringLiteral("Maximum Score : ") + QString::number(mintMaxScore));
    for (QLabel *l : {lblScoreObt, lblPassScore, lblMaxScore})
        l->adjustSize();
}

void frmGrade::placeMarker(qint16 passPercentage)
{
    // The marker's middle stands where the bar reaches the pass percentage.
    const int p = qBound(0, int(passPercentage), 100);
    // For example, a pass mark of 70 gives a left edge of 300 + 4130 − 15 = 4415 twips, which
    // centres the 30-twip marker on the 70 % tick.
    ui::place(RichTextBox1, kScaleLeft + kTwipsPerPercent * p - kMarkerWidth / 2, kMarkerTop, kMarkerWidth, kMarkerHeight);
}

void frmGrade::showResult(bool pass)
{
    mstrResult = pass ? QStringLiteral("Pass") : QStringLiteral("Fail");
    // The label shows the result in upper case, while mstrResult keeps the mixed-case word that
    // SaveResult stores.
    lblResultDsip->setText(pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    setForeColour(lblResultDsip, pass ? kGreen : kRed);
    // The pass part of the bar is green on a pass and red on a fail.
    backcolor::set(rtfPass, pass ? kGreen : kRed);
    lblResultDsip->adjustSize();
}

void frmGrade::showStoredResult(const QString &result)
{
    // load() runs formLoad first, which computes a result; the stored word is written afterwards
    // so that it wins.
    load();
    lblResultDsip->setText(result);
    lblResultDsip->adjustSize();
    if (result == QLatin1String("Pass")) {
        setForeColour(lblResultDsip, kGreen);
        backcolor::set(rtfPass, kGreen);
    } else if (result == QLatin1String("Fail")) {
        setForeColour(lblResultDsip, kRed);
        backcolor::set(rtfPass, kRed);
    }
}

void frmGrade::drawBar()
{
    const int p = qBound(0, int(mintPerObt), 100);
    const int full = kTwipsPerPercent * 100;
    // At 0 % the pass part is hidden and at 100 % the fail part is hidden, so no part is shown
    // with zero width.
    rtfPass->setVisible(p > 0);
    rtfFail->setVisible(p < 100);
    // For example, 45 % gives a 2655-twip pass part; the grey part then starts at 2955 and is 3245
    // twips wide.
    ui::place(rtfPass, kScaleLeft, kBarTop, kTwipsPerPercent * p, kBarHeight);
    ui::place(rtfFail, kScaleLeft + kTwipsPerPercent * p, kBarTop, full - kTwipsPerPercent * p, kBarHeight);
}

void frmGrade::cmdPrint_Click()
{
    QString error;
    // Only a failed print reports anything, shown as "482-" followed by the error text and a
    // request to connect the printer.
    if (printing::printWidget(this, client(), false, &error) == printing::Outcome::Failed)
        MsgBox::show(QStringLiteral("482-") + error + QStringLiteral("Please connect the Printer"), MsgBox::OkOnly);
}

void frmGrade::mnuPrintScreen_Click()
{
    QString error;
    printing::printWidget(this, client(), true, &error);   // a failure ends the action quietly
}

void frmGrade::cmdrevincor_Click()
{
    logic::Session &s = session();
    // The flag is set before the count and cleared again when there is nothing to review, so it
    // stays set only when the review really opens.
    s.gblnRevGradeIncorrect = kTrue;
    if (db::scalar(QStringLiteral("select count(*) from QuestIds where Incorrect=1")).toInt() == 0) {
        MsgBox::show(QStringLiteral("Incorrect questions are not available"), MsgBox::OkOnly);
        s.gblnRevGradeIncorrect = kFalse;
        return;
    }
    nav::go(nav::routes().toResultView);
}

void frmGrade::cmdSave_Click()
{
    // In saved-result mode this button is "Review Questions".
    if (session().gblnSavedRes != kFalse) {
        nav::go(nav::routes().toResultView);   // Review Questions: the restored answers, read-only
        return;
    }
    SaveResult();
}

void frmGrade::SaveResult()
{
    const logic::Session &s = session();
    const QDate date = s.gvarStartDate.toDate();
    const QTime time = s.gvarStartTime.toTime();
    // The start date and time go into the result's file name, so the result is not saved unless
    // both are valid.
    if (!date.isValid() || !time.isValid()) {
        MsgBox::show(QStringLiteral("The result cannot be saved: the start of the exam is not known."),
                     MsgBox::Critical, QStringLiteral("Results"));
        return;
    }
    logic::SavedResult row;
    row.candidateName = s.gstrCandName;
    row.userName = s.gstrUserName;
    row.examName = s.gstrExamTitle;
    row.exDate = date;
    row.exTime = time;
    row.score = mintScoreObt;
    row.passScore = mintPassScore;
    row.maxScore = mintMaxScore;
    row.percentage = mintPerObt;
    row.result = mstrResult;
    // The file name is built from the user name, the start date and the start time, so the same
    // exam saved again reports AlreadySaved.
    row.fileName = logic::resultName(s.gstrUserName, date, time);

    QString error;
    switch (logic::saveResult(row, app::programFolder(), &error)) {
    case logic::SaveStatus::AlreadySaved:
        MsgBox::show(QStringLiteral("Result Already Saved"), MsgBox::Information, QStringLiteral("Results"));
        break;
    case logic::SaveStatus::Saved:
        MsgBox::show(QStringLiteral("Result Saved"), MsgBox::Information, QStringLiteral("Results"));
        break;
    case logic::SaveStatus::Failed:
        MsgBox::show(error, MsgBox::Critical, QStringLiteral("Results"));
        break;
    }
}

void frmGrade::cmdClose_Click() { unload(); }

// Every way of closing runs this: exam mode is left, the exam window is unloaded, and navigation
// goes to the saved-results list or the login. Returning true lets the unload go on.
bool frmGrade::formQueryUnload(UnloadMode)
{
    logic::Session &s = session();
    s.gblnExamMode = kFalse;
    grading::unloadExamWindow();
    if (s.gblnSavedRes != kFalse)
        nav::go(nav::routes().toSavedResults);
    else
        nav::go(nav::routes().toLogin);
    return true;
}

void frmGrade::formResize()
{
    ResizeForm(this);
    for (QLabel *l : {lblResultDsip, lblScoreObt, lblMaxScore, lblPassScore, lblExamName1})
        l->adjustSize();
    const Qt::WindowStates st = windowState();
    // The state is stored as "2" for maximized, "1" for minimized and "0" otherwise. Maximized is
    // tested first.
    session().gstrWinState = st & Qt::WindowMaximized ? QStringLiteral("2")
                             : st & Qt::WindowMinimized ? QStringLiteral("1")
                                                        : QStringLiteral("0");
}
