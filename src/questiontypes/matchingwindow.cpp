/*
 * Shows the matching window: the question ID and time in a strip at the top, then one row of three
 * labels for each DragNDrop row of the current question. formLoad reads the rows and fills labels
 * 1..n of each control array, whose templates sit at index 0. sizeRows then gives every row the
 * same height and records each row's top in mintRowTop, and the scroll bar moves the rows from
 * those tops. cmdClose_Click and formUnload end the window and stop its clock updates.
 */
#include "questiontypes/matchingwindow.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/questionpanel.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr quint32 kStripColour = 0x80000016;
constexpr int kRowsHeight = 5175;

QLabel *rowLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    return l;
}

void makeTemplate(QLabel *l, const QString &caption, int left, int top, int width, int height)
{
    l->setText(caption);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(fonts::make(QStringLiteral("Book Antiqua"), 12.75));
    backcolor::set(l, colors::WindowBackground);
    ui::place(l, left, top, width, height);
    l->setVisible(false);
}

// Rounds half to even, so a pixel size always becomes the same whole number of twips.
int wholeTwips(double px) { return int(rounding::halfEven(px * twips::perPixel)); }
} // namespace

frmDrag::frmDrag()
{
    setWindowTitle(QStringLiteral(" Drag and Drop"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    setFixedFormSizeTwips(8970, 6555);
    QWidget *c = client();

    QFrame *Frame2 = new QFrame(c);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    ui::place(Frame2, 120, 120, 8775, 615);
    backcolor::set(Frame2, kStripColour);
    const QFont header = fonts::make(QStringLiteral("Book Antiqua"), 11.25);
    QLabel *lblQuestID = ui::label(Frame2, "lblQuestID", QStringLiteral("QuestionID:"), 120, 120);
    lblQuestID->setFont(header);
    lblQuestID->adjustSize();
    lblQId = ui::label(Frame2, "lblQId", QString(), 1440, 120);
    lblQId->setFont(header);
    lblTime = ui::label(Frame2, "lblTime", QStringLiteral("Time"), 7200, 120);
    lblTime->adjustSize();
    // The box round the strip.
    const int lines[4][4] = {{0, 0, 0, 720}, {0, 600, 11640, 600}, {0, 0, 11640, 0}, {8760, 0, 8760, 720}};
    for (int i = 0; i < 4; ++i) {
        auto *line = new QFrame(Frame2);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 5));
        const bool horizontal = lines[i][1] == lines[i][3];
        line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        ui::place(line, lines[i][0], lines[i][1], horizontal ? lines[i][2] - lines[i][0] : 30,
                  horizontal ? 30 : lines[i][3] - lines[i][1]);
    }

    fraDragNDrop = new QFrame(c);
    fraDragNDrop->setObjectName(QStringLiteral("fraDragNDrop"));
    ui::place(fraDragNDrop, 120, 840, 8775, kRowsHeight);
    ui::frameLines(fraDragNDrop, 0, 0, 8760, 5160);

    vsbQuestion = new QScrollBar(Qt::Vertical, c);
    vsbQuestion->setObjectName(QStringLiteral("vsbQuestion"));
    ui::place(vsbQuestion, 8640, 840, 255, kRowsHeight);
    vsbQuestion->setSingleStep(360);
    vsbQuestion->setPageStep(360);
    vsbQuestion->setRange(0, 0);
    vsbQuestion->setVisible(false);
    connect(vsbQuestion, &QScrollBar::valueChanged, this, &frmDrag::vsbQuestion_Change);

    QPushButton *cmdClose = ui::button(c, "cmdClose", QStringLiteral("&Close"), 7320, 6120, 1455, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmDrag::cmdClose_Click);

    // Index 0 of each array is a hidden template with caption, font, frame and geometry; formLoad
    // loads rows from index 1 and hides the templates again after sizing.
    makeTemplate(lblQuestion.init(fraDragNDrop, QStringLiteral("lblQuestion"), rowLabel), QStringLiteral("Question"), 240,
                 480, 1050, 360);
    makeTemplate(lblAnswer.init(fraDragNDrop, QStringLiteral("lblAnswer"), rowLabel), QStringLiteral("Answer"), 240, 960,
                 915, 360);
    makeTemplate(lblOption.init(fraDragNDrop, QStringLiteral("lblOption"), rowLabel), QStringLiteral("Option"), 240, 1560,
                 825, 360);
    centreOnScreen();
}

void frmDrag::formLoad()
{
    const qint32 qid = logic::session().gintCurQId;
    lblQId->setText(QString::number(qid));
    lblQId->adjustSize();
    vsbQuestion->setVisible(false);
    // The row count and tops are reset, so a second load starts from an empty layout.
    mintRows = 0;
    mintRowTop.clear();

    struct Row {
        int index;
        QString question;
        QString answer;
        int rand;
    };
    QList<Row> rows;
    for (db::Recordset rs(QStringLiteral("SELECT \"Index\", Question, Answer, AnsSel, AnsRand FROM DragNDrop WHERE QId = ? "
                                         "ORDER BY \"Index\""),
                          {qid});
         !rs.eof(); rs.moveNext())
        rows.append({rs.intField(0), rs.textField(1), rs.textField(2), rs.intField(4)});

    // The option column: a slot with a stored order keeps it when it names a row of
    // this question; the other slots take the remaining answers in shuffled order.
    QList<int> slotRow(rows.size(), -1);
    QList<bool> used(rows.size(), false);
    // Example: rows with Index 1, 2, 3 and AnsRand 2, 0, 0. Slot 0 takes the row whose Index is 2,
    // and the first and third rows stay free for the shuffle. A stored order that names no row, or
    // a row already taken, leaves its slot to the shuffle.
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < rows.size(); ++j) {
            if (rows.at(i).rand != 0 && rows.at(j).index == rows.at(i).rand && !used.at(j)) {
                slotRow[i] = j;
                used[j] = true;
                break;
            }
        }
    }
    QList<int> free;
    for (int j = 0; j < rows.size(); ++j)
        if (!used.at(j))
            free << j;
    // Shuffles the free rows in the Fisher–Yates pattern, swapping each position from the end with
    // one chosen by rnd::below(i + 1).
    for (int i = int(free.size()) - 1; i > 0; --i)
        free.swapItemsAt(i, rnd::below(i + 1));
    for (int i = 0; i < rows.size(); ++i)
        if (slotRow.at(i) < 0 && !free.isEmpty())
            slotRow[i] = free.takeFirst();

    for (int i = 0; i < rows.size(); ++i) {
        const int n = i + 1;
        QLabel *question = lblQuestion.load(n);
        QLabel *option = lblOption.load(n);
        QLabel *answer = lblAnswer.load(n);
        question->setText(rows.at(i).question);
        tw::setLeft(question, 480);
        option->setText(rows.at(slotRow.at(i)).answer);
        answer->setText(rows.at(i).answer);
        for (QLabel *l : {question, option, answer}) {
            // The labels are shown but disabled, so the window only displays the rows.
            l->setEnabled(false);
            l->setVisible(true);
            // The label keeps its width unless a word of its text is wider.
            if (l->minimumSizeHint().width() > l->width())
                l->resize(l->minimumSizeHint().width(), l->height());
            tw::fitHeight(l);
        }
        ++mintRows;
    }
    if (rows.isEmpty()) {
        QLabel *none = ui::label(fraDragNDrop, "lblNoRows", QStringLiteral("This question has no items to match."), 480,
                                 240, 7800, 360);
        none->setVisible(true);
    }
    sizeRows();
    lblQuestion.at(0)->setVisible(false);
    lblAnswer.at(0)->setVisible(false);
    lblOption.at(0)->setVisible(false);

    // The first callback keeps lblTime showing the clock text; the second closes the window
    // through cmdClose_Click.
    clockfollowers::follow(
        this, [this](const QString &text) { lblTime->setText(text); lblTime->adjustSize(); },
        [this] { cmdClose_Click(); });
}

void frmDrag::sizeRows()
{
    if (mintRows == 0)
        return;
    // Every row takes the widest option, the widest question and the tallest label of all rows, so
    // the columns line up.
    double wo = 0, wq = 0, h = 0;
    for (int i = 1; i <= mintRows; ++i) {
        wo = qMax(wo, double(lblOption.at(i)->width()));
        wq = qMax(wq, double(lblQuestion.at(i)->width()));
        for (QLabel *l : {lblQuestion.at(i), lblAnswer.at(i), lblOption.at(i)})
            h = qMax(h, double(l->height()));
    }
    const int Wo = wholeTwips(wo), Wq = wholeTwips(wq), H = wholeTwips(h);
    int top = 240;
    for (int i = 1; i <= mintRows; ++i) {
        if (i > 1)
            top += H + 200 + 150;
        mintRowTop << top;
        const int answerLeft = 480 + Wq + 150;
        ui::place(lblQuestion.at(i), 480, top, Wq, H + 200);
        ui::place(lblAnswer.at(i), answerLeft, top, Wo + 200, H + 200);
        ui::place(lblOption.at(i), answerLeft + (Wo + 200) + 150, top, Wo, H);
    }
    // With five such rows the bottom is 3080 + 560 = 3640, within 5175, so no scroll bar appears.
    const int bottom = mintRowTop.last() + H + 200;
    if (bottom > kRowsHeight) {
        vsbQuestion->setMaximum(bottom);
        vsbQuestion->setVisible(true);
        vsbQuestion->raise();
    }
}

void frmDrag::vsbQuestion_Change()
{
    // Each row goes back to its recorded top less the bar's value; the bound on mintRowTop.size()
    // keeps the loop within the tops recorded.
    for (int i = 1; i <= mintRows && i <= mintRowTop.size(); ++i)
        for (QLabel *l : {lblQuestion.at(i), lblAnswer.at(i), lblOption.at(i)})
            tw::setTop(l, mintRowTop.at(i - 1) - vsbQuestion->value());
}

void frmDrag::cmdClose_Click()
{
    // After unload this returns at once, so a later call from the button or the clock does
    // nothing.
    if (!isLoaded())
        return;
    // The host is read before unload(), then its Show Answer is switched off if it is still on.
    questiontypes::PanelHost *opener = host;
    unload();
    if (opener && opener->isShowAnswerOn())
        opener->setShowAnswerOff();
}

void frmDrag::formUnload()
{
    clockfollowers::unfollow(this);
    // Cleared so the next opening counts as from Show Answer only if the opener sets it again.
    mblnFromShAns = false;
}
