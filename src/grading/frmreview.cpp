/*
 * Builds the review list of the running exam and sends the user's choice back to the exam window
 * through the grading navigation functions. formLoad rebuilds the grid on every load from the
 * QuestIds rows that still join to a bank question, tints bookmarked rows and shows a picture for
 * each answer mark. A double-click jumps the exam window to that question, the combo starts a
 * filtered review, and End Exam ends the exam; after a jump or a filtered review the list unloads
 * itself. The time label follows the shared clock, and its time-out callback runs cmdGrade_Click.
 * formUnload stops following the clock.
 */
#include "grading/frmreview.h"

#include "grading/gradingnavigation.h"
#include "logic/reviewmarks.h"
#include "logic/session.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/windowmenus.h"
#include "platform/units.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

using logic::kFalse;
using logic::kTrue;
using logic::session;

// One colour for the bookmarked rows and for the legend swatch, so the two always match.
constexpr quint32 kBookmarkColour = 0xC0C0FF;
// These texts fill the combo and are also what cmbreview_Click compares against, so editing one
// changes both the display and the dispatch.
const QString kBookmarkedOnly = QStringLiteral("Bookmarked Questions only");
const QString kUnansweredOnly = QStringLiteral("Unanswered Questions only");
const QString kIncorrectOnly = QStringLiteral("Incorrect Questions only");

// Shows a cell's picture in the middle of the cell.
class CentredPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only cells without text are recentred: a cell with a loaded picture or with no mark. A
    // "Picture not found" cell keeps the default layout so its message stays readable. The
    // decoration is capped at 64x64 and shrinks with a smaller cell.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.isEmpty()) {
            option->decorationAlignment = Qt::AlignCenter;
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationSize = option->rect.size().boundedTo(QSize(64, 64));
            option->displayAlignment = Qt::AlignCenter;
        }
    }
};

} // namespace

// The layout is fixed and given in twips. Every menu item except Exit and Help is disabled while
// the review list is up.
frmReview::frmReview()
{
    setWindowTitle(QStringLiteral("Review "));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));

    QMenuBar *bar = menuBar();
    QMenu *file = ui::menu(bar, "mnuFile", QStringLiteral("&File"));
    ui::submenu(file, "mnuQuizmere", QStringLiteral("Q&uizmere"))->menuAction()->setEnabled(false);
    ui::separator(file, "mnuSep1");
    connect(ui::item(file, "mnuExit", QStringLiteral("&Exit")), &QAction::triggered, this, [] { ExitProgram(); });
    QMenu *options = ui::menu(bar, "mnuOptions", QStringLiteral("&Options"));
    ui::item(options, "mnuSavRes", QStringLiteral("&Manage Saved Results"))->setEnabled(false);
    QAction *user = ui::item(options, "mnuUser", QStringLiteral("User"));
    user->setCheckable(true);
    user->setChecked(true);
    user->setEnabled(false);
    ui::item(options, "mnuAdmin", QStringLiteral("Admin"))->setEnabled(false);
    ui::item(options, "mnuTxtSize", QStringLiteral("Text Si&ze"))->setEnabled(false);
    ui::item(options, "mnuPrintScreen", QStringLiteral("&Print Screen"))->setEnabled(false);
    addHelpMenu(bar, "mnuhelp");

    setFixedFormSizeTwips(11865, 8115);
    QWidget *c = client();
    const QFont big = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    ui::banner(c, "Picture1", 240, 120, 11415, 1095);
    QGroupBox *Frame2 = ui::frame(c, "Frame2", QString(), 240, 1200, 11415, 735);
    QLabel *lblcandname = ui::label(Frame2, "lblcandname", QStringLiteral(" Candidate Name :"), 120, 240);
    lblCandName1 = ui::label(Frame2, "lblCandName1", QString(), 2160, 240);
    QLabel *lblExamName = ui::label(Frame2, "lblExamName", QStringLiteral(" Exam Name :"), 5040, 240);
    lblExamName1 = ui::label(Frame2, "lblExamName1", QString(), 6600, 240);
    lblTime = ui::label(Frame2, "lblTime", QStringLiteral("Time"), 10440, 240);
    // Each label is resized after its font changes, or text in the larger font would be clipped to
    // the old size.
    for (QLabel *l : {lblcandname, lblCandName1, lblExamName, lblExamName1, lblTime}) {
        l->setFont(big);
        l->adjustSize();
    }

    QGroupBox *fraReview = ui::frame(c, "fraReview", QStringLiteral("Please Click On Questions to Review"), 240, 1920, 11415, 4935);
    fraReview->setFont(big);
    msgReview = new QTableWidget(0, 4, fraReview);
    msgReview->setObjectName(QStringLiteral("msgReview"));
    ui::place(msgReview, 240, 720, 10935, 3735);
    msgReview->setHorizontalHeaderLabels(
        {QStringLiteral(" S.No "), QStringLiteral("QID "), QStringLiteral("Question"), QStringLiteral("Attempted")});
    msgReview->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgReview->verticalHeader()->setVisible(false);
    // No editing and no selection make the grid read-only, but a click still moves the current
    // cell, and msgReview_DblClick reads the current row.
    msgReview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgReview->setSelectionMode(QAbstractItemView::NoSelection);
    msgReview->setItemDelegateForColumn(3, new CentredPictureDelegate(msgReview));
    msgReview->setColumnWidth(0, twips::toPx(900));
    msgReview->setColumnWidth(1, twips::toPx(800));
    msgReview->setColumnWidth(2, twips::toPx(7600));
    msgReview->horizontalHeader()->setStretchLastSection(true);
    // Mouse tracking lets the viewport receive MouseMove without a pressed button; the event
    // filter passes those moves to ShowToolTip.
    msgReview->viewport()->setMouseTracking(true);
    msgReview->viewport()->installEventFilter(this);
    connect(msgReview, &QTableWidget::cellDoubleClicked, this, [this] { msgReview_DblClick(); });

    QLabel *lblColor = ui::label(fraReview, "lblColor", QString(), 7680, 4560, 255, 255);
    lblColor->setAutoFillBackground(true);
    QPalette pal = lblColor->palette();
    pal.setColor(QPalette::Window, colors::fromNumber(kBookmarkColour));
    lblColor->setPalette(pal);
    ui::label(fraReview, "Label3", QStringLiteral("Indicates BookMarked Questions"), 8040, 4560);

    QGroupBox *Frame5 = ui::frame(c, "Frame5", QString(), 240, 6960, 11415, 855);
    cmdClose = ui::button(Frame5, "cmdClose", QStringLiteral("&Close"), 960, 240, 1815, 375);
    QLabel *lblreview = ui::label(Frame5, "lblreview", QStringLiteral("Review :"), 4560, 240);
    lblreview->setFont(big);
    lblreview->adjustSize();
    cmbreview = ui::comboBox(Frame5, "cmbreview", 5520, 240, 3135, 420, true);
    cmdGrade = ui::button(Frame5, "cmdGrade", QStringLiteral(" &End Exam"), 9240, 240, 1815, 375);
    for (QWidget *w : {static_cast<QWidget *>(cmdClose), static_cast<QWidget *>(cmbreview), static_cast<QWidget *>(cmdGrade)})
        w->setFont(big);
    connect(cmdClose, &QPushButton::clicked, this, &frmReview::cmdClose_Click);
    connect(cmdGrade, &QPushButton::clicked, this, &frmReview::cmdGrade_Click);
    // activated fires only on a user's choice, so the clear and the reset of the index in
    // FillReviewCombo do not start a review.
    connect(cmbreview, &QComboBox::activated, this, [this] { cmbreview_Click(); });
    ui::frameLines(c, 120, 0, 11760, 7920);
    centreOnScreen();
}

// Each question needs its own lookup. A QuestIds row whose question is gone is skipped, so column
// S.No can have gaps: with positions 1, 2 and 3 and the second question removed, the rows read 1
// and 3.
void frmReview::formLoad()
{
    FillReviewCombo();
    msgReview->setRowCount(0);
    for (db::Recordset rs(QStringLiteral("SELECT \"Index\",QId FROM QuestIds order by \"Index\" ")); !rs.eof(); rs.moveNext()) {
        const qint32 qid = rs.intField(QStringLiteral("QId"));
        db::Recordset q(QStringLiteral("SELECT Questions.QName,Questions.QType FROM Categories INNER JOIN Questions ON "
                                       "Categories.\"Index\" = Questions.CatInd where Questions.QId = ? "),
                        {qid});
        if (q.eof())
            continue;   // a question the bank no longer holds gets no row
        AddQuestionRow(rs.intField(QStringLiteral("Index")), qid, q.textField(QStringLiteral("QName")),
                       q.textField(QStringLiteral("QType")));
    }
    // With auto-scroll off, setCurrentCell does not scroll to the bottom. The old setting is
    // restored, and scrollToTop then shows the first rows.
    if (msgReview->rowCount() > 0) {
        // The last row becomes current, but the list still opens at its first question.
        const bool autoScroll = msgReview->hasAutoScroll();
        msgReview->setAutoScroll(false);
        msgReview->setCurrentCell(msgReview->rowCount() - 1, 3);
        msgReview->setAutoScroll(autoScroll);
        msgReview->scrollToTop();
    }

    logic::Session &s = session();
    lblCandName1->setText(s.gstrCandName);
    lblExamName1->setText(s.gstrExamTitle);
    lblCandName1->adjustSize();
    lblExamName1->adjustSize();
    // The unanswered-review flag is cleared each time the list opens; only the Unanswered choice
    // sets it again, in startFilteredReview.
    s.gblnRevUnans = kFalse;

    // The clock may call back after this window is gone, so both callbacks test the QPointer
    // before touching the window.
    QPointer<frmReview> self(this);
    clockfollowers::follow(
        this, [self](const QString &text) { if (self) { self->lblTime->setText(text); self->lblTime->adjustSize(); } },
        [self] { if (self) self->cmdGrade_Click(); });
}

// Appends one row to the end of the grid. The picture cell is created empty first, so the column's
// delegate and the later mark data both apply to it.
void frmReview::AddQuestionRow(qint32 index, qint32 qid, const QString &text, const QString &type)
{
    const int row = msgReview->rowCount();
    msgReview->insertRow(row);
    msgReview->setItem(row, 0, new QTableWidgetItem(QString::number(index)));
    msgReview->setItem(row, 1, new QTableWidgetItem(QString::number(qid)));
    msgReview->setItem(row, 2, new QTableWidgetItem(text));
    auto *picture = new QTableWidgetItem();
    msgReview->setItem(row, 3, picture);

    // A bookmarked question has all four of its cells tinted, and its bookmark is recorded through
    // logic::markBookmarked.
    if (logic::isRowBookmarked(qid)) {
        for (int col = 0; col < 4; ++col)
            msgReview->item(row, col)->setBackground(colors::fromNumber(kBookmarkColour));
        logic::markBookmarked(qid);
    }

    // None leaves the picture cell empty. Answered picks correct.gif, and any other mark picks
    // incorrect.gif. UserRole keeps the file name even when the image fails to load, and the cell
    // then shows the path it tried instead.
    const logic::AnswerMark mark = logic::answerMark(type, qid);
    if (mark != logic::AnswerMark::None) {
        const QString name = mark == logic::AnswerMark::Answered ? QStringLiteral("correct.gif") : QStringLiteral("incorrect.gif");
        const QString path = QDir(app::programFolder()).filePath(name);
        const QPixmap pixmap(path);
        picture->setData(Qt::UserRole, name);
        if (pixmap.isNull())
            picture->setText(QStringLiteral("Picture not found: %1").arg(QDir::toNativeSeparators(path)));
        else
            picture->setData(Qt::DecorationRole, pixmap);
    }
    // markIncorrect runs for every row, whatever its mark.
    logic::markIncorrect(type, qid);
}

// "Incorrect Questions only" is offered only outside exam mode. Index -1 with "[SELECT]" as edit
// text leaves no item chosen until the user picks one.
void frmReview::FillReviewCombo()
{
    cmbreview->clear();
    cmbreview->addItem(kBookmarkedOnly);
    cmbreview->addItem(kUnansweredOnly);
    if (session().gblnExamMode != kTrue)
        cmbreview->addItem(kIncorrectOnly);
    cmbreview->setCurrentIndex(-1);
    cmbreview->setEditText(QStringLiteral("[SELECT]"));
}

void frmReview::formUnload() { clockfollowers::unfollow(this); }

// Any text other than the three choices returns without unloading, so the list stays open.
void frmReview::cmbreview_Click()
{
    const QString choice = cmbreview->currentText();
    if (choice == kBookmarkedOnly)
        grading::startFilteredReview(grading::ReviewFilter::Bookmarked);
    else if (choice == kUnansweredOnly)
        grading::startFilteredReview(grading::ReviewFilter::Unanswered);
    else if (choice == kIncorrectOnly)
        grading::startFilteredReview(grading::ReviewFilter::Incorrect);
    else
        return;
    // The list is built anew at every Review, so it goes now.
    unload();
}

// The current row must exist, its first cell must be set, and the exam window must be loaded.
// Otherwise the double-click does nothing.
void frmReview::msgReview_DblClick()
{
    const int row = msgReview->currentRow();
    if (row < 0 || !msgReview->item(row, 0) || !grading::examLoaded())
        return;
    // Column 0 holds the QuestIds.Index position, not the row number. A row showing 7 looks up
    // position 7, and the joins confirm that its question and category still exist.
    const int index = msgReview->item(row, 0)->text().toInt();
    // Everything is looked up before the question on screen is taken away, so a jump
    // that cannot be made leaves the exam window as it was.
    db::Recordset rs(QStringLiteral("SELECT QuestIds.QId FROM QuestIds INNER JOIN Questions ON QuestIds.QId = Questions.QId "
                                    "INNER JOIN Categories ON Categories.\"Index\" = Questions.CatInd "
                                    "where QuestIds.\"Index\" = ? "),
                     {index});
    if (rs.eof()) {
        MsgBox::show(QStringLiteral("The question at position %1 cannot be shown: it is no longer in the question bank.")
                         .arg(index),
                     MsgBox::OkOnly);
        return;
    }
    // showExamQuestion replaces the question on screen; the list then unloads, as it is rebuilt at
    // the next Review.
    grading::showExamQuestion(index, rs.intField(0));
    unload();
}

// endExam may ask for confirmation. If the answer unloads the exam window, the list unloads too,
// unless it has already ended. If the answer is No, the exam window stays loaded and so does the
// list.
void frmReview::cmdGrade_Click()
{
    grading::endExam();
    // Ended: the list goes with the exam (it may have gone already). Answered No: both go on.
    if (!hasEnded() && !grading::examLoaded())
        unload();
}

void frmReview::cmdClose_Click() { unload(); }

// The filter only observes: every event still goes on to Form::eventFilter.
bool frmReview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == msgReview->viewport() && event->type() == QEvent::MouseMove)
        ShowToolTip(static_cast<QMouseEvent *>(event)->position().toPoint());
    return Form::eventFilter(watched, event);
}

// The x position is converted to twips and includes the viewport's offset inside the table. The
// limit subtracts 110 twips while the grid has up to 10 rows counting the heading, and 380 twips
// beyond that. For example, 12 questions make 13 rows, so the tooltip stops 380 twips short of the
// table's right edge.
void frmReview::ShowToolTip(const QPoint &viewportPos)
{
    // Over a question row, and not over the vertical scroll bar the grid shows once it
    // holds more than nine questions.
    const int rows = msgReview->rowCount() + 1;   // with the heading row
    const int x = twips::fromPx(viewportPos.x() + msgReview->viewport()->x());
    const int limit = twips::fromPx(msgReview->width()) - (rows <= 10 ? 110 : 380);
    const bool overRow = msgReview->rowAt(viewportPos.y()) >= 0;
    // The tooltip is cleared outside the limit or below the last row, so it never lingers there.
    msgReview->viewport()->setToolTip(overRow && x <= limit ? QStringLiteral("Please Double click to go to that question.")
                                                            : QString());
}
