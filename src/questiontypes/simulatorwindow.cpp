/*
 * Implements the modal simulator key window. It lays out a question frame, an instruction frame
 * and a read-only command box in fixed twip geometry. On load it fills them from the database for
 * the session's current question, and it follows the exam clock while shown. openFromShowAnswer
 * sets the show-answer flag before load, so formLoad composes the expected command list. Either
 * button then sets CmdTyped to 1 for the question and unloads. Each scroll bar moves its labels
 * relative to tops recorded after layout.
 */
#include "questiontypes/simulatorwindow.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QString kInstruction =
    QStringLiteral("This task involves router simulations. The functionality of this simulation may not match the "
                   "functionality of the ") +
    QStringLiteral(" actual routers, but you will be able to complete all the tasks with available commands. All "
                   "necessary commands are available from privileged mode.") +
    QStringLiteral(" Click the configuration button to open the configuration of the particular question. At the top "
                   "of the window is the problem statement. The problem statement gives you task to perform ") +
    QStringLiteral("  and information you need to solve the problem. A vertical scrolbar is to the right of the problem "
                   "statement window. The problem statement window visble at all times.");

// Every bar starts with range 0..0 and steps of 360 twips. Callers set the maximum once the height
// of the content is known.
QScrollBar *bar(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *b = new QScrollBar(Qt::Vertical, parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::place(b, left, top, width, height);
    b->setSingleStep(360);
    b->setPageStep(360);
    b->setRange(0, 0);
    return b;
}

// Keeps a twip value within the 16-bit range used for the scroll maxima. When toInt16 gives no
// value, 32767 is used.
int roundedTwips(int value) { return rounding::toInt16(value).value_or(qint16(32767)); }

} // namespace

frmsimultor::frmsimultor()
{
    setWindowTitle(QStringLiteral("Simulator"));
    setFixedFormSizeTwips(10680, 6585);
    QWidget *c = client();
    backcolor::set(c, 0x8000000A);
    const QFont text = fonts::make(QStringLiteral("Book Antiqua"), 9.75);

    QGroupBox *fraqid = ui::frame(c, "fraqid", QString(), 0, 0, 10575, 615);
    backcolor::set(fraqid, 0x8000000A);
    QLabel *lblquestid = ui::label(fraqid, "lblquestid", QStringLiteral("Question Id :"), 120, 240);
    lblquestid->setFont(fonts::make(QStringLiteral("Book Antiqua"), 11.25));
    lblquestid->adjustSize();
    lblsimuqid = ui::label(fraqid, "lblsimuqid", QStringLiteral("QID"), 1560, 240);
    lblsimuqid->setFont(fonts::make(QStringLiteral("Book Antiqua"), 11.25));
    lbltime = ui::label(fraqid, "lbltime", QStringLiteral("Time"), 9360, 240);
    lbltime->setFont(text);

    frasimuqus = ui::frame(c, "frasimuqus", QString(), 0, 600, 10575, 2295);
    backcolor::set(frasimuqus, 0x80000005);
    lblsimuqus = ui::label(frasimuqus, "lblsimuqus(0)", QString(), 120, 240, 9575, 255);
    lblsimuqus->setFont(text);
    lblsimuqus->setTextFormat(Qt::PlainText);
    lblsimuqus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backcolor::set(lblsimuqus, 0x80000005);
    vscsimuqus = bar(frasimuqus, "vscsimuqus", 10080, 120, 375, 2175);
    // Stays hidden unless formLoad finds the question text taller than its frame.
    vscsimuqus->setVisible(false);

    Frasimuinstr = ui::frame(c, "Frasimuinstr", QString(), 0, 3000, 3255, 3255);
    backcolor::set(Frasimuinstr, 0x80000005);
    lblsimuinstr1 = ui::label(Frasimuinstr, "lblsimuinstr1", QStringLiteral("Router Simulation"), 120, 240);
    lblsimuinstr1->setFont(fonts::make(QStringLiteral("Book Antiqua"), 12, true));
    lblsimuinstr1->adjustSize();
    lblsimuinstr2 = ui::label(Frasimuinstr, "lblsimuinstr2(0)", QString(), 120, 720, 2715, 255);
    lblsimuinstr2->setFont(text);
    lblsimuinstr2->setTextFormat(Qt::PlainText);
    lblsimuinstr2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backcolor::set(lblsimuinstr2, 0x80000005);
    vscsimuinstr = bar(Frasimuinstr, "vscsimuinstr", 3000, 120, 255, 3135);

    frasimuactx = ui::frame(c, "frasimuactx", QString(), 3360, 3000, 7215, 2775);
    backcolor::set(frasimuactx, 0x80000005);
    // The expected commands, read-only: the key this window shows.
    txtsimucmds = new QTextEdit(frasimuactx);
    txtsimucmds->setObjectName(QStringLiteral("txtsimucmds"));
    txtsimucmds->setReadOnly(true);
    txtsimucmds->setFont(fonts::make(QStringLiteral("Courier New"), 9.75));
    ui::place(txtsimucmds, 120, 240, 6975, 2415);

    QPushButton *cmdsimuexhibit = ui::button(c, "cmdsimuexhibit", QStringLiteral("E&xhibit"), 6360, 5880, 1215, 495);
    QPushButton *cmdsimuclose = ui::button(c, "cmdsimuclose", QStringLiteral("&Save and Close"), 7680, 5880, 1815, 495);
    QPushButton *cmdcancel = ui::button(c, "cmdcancel", QStringLiteral("&Cancel"), 9600, 5880, 975, 495);
    for (QPushButton *b : {cmdsimuexhibit, cmdsimuclose, cmdcancel})
        b->setFont(text);

    connect(cmdsimuclose, &QPushButton::clicked, this, &frmsimultor::cmdsimuclose_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmsimultor::cmdcancel_Click);
    connect(vscsimuqus, &QScrollBar::valueChanged, this, &frmsimultor::vscsimuqus_Change);
    connect(vscsimuinstr, &QScrollBar::valueChanged, this, &frmsimultor::vscsimuinstr_Change);
    centreOnScreen();
}

void frmsimultor::openFromShowAnswer()
{
    // The flag is set before load so that formLoad already sees show-answer mode and fills the
    // command list.
    frmsimultor *w = forms::get<frmsimultor>();
    w->mblnFromShAns = logic::kTrue;
    w->load();
    // The QPointer lets the clock callbacks, and the code after showModal, notice if the window
    // object has been destroyed. Each of them checks it before touching a control.
    QPointer<frmsimultor> guard(w);
    // The first callback shows each clock text in lbltime. The second runs at time-out and closes
    // the window the way Save and Close does, which also marks the commands as typed.
    clockfollowers::follow(
        w,
        [guard](const QString &t) {
            if (guard) {
                guard->lbltime->setText(t);
                guard->lbltime->adjustSize();
            }
        },
        [guard] {
            if (guard)
                guard->cmdsimuclose_Click();
        });
    w->showModal();
    // Both buttons unload the window before showModal returns, so unload runs here only if the
    // window is still loaded.
    if (guard && guard->isLoaded())
        guard->unload();
}

void frmsimultor::formLoad()
{
    // The window shows whichever question is current in the session at load time.
    m_qid = logic::session().gintCurQId;
    lblsimuqid->setText(QString::number(m_qid));
    lblsimuqid->adjustSize();
    QString question;
    {
        db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {m_qid});
        if (!rs.eof())
            question = rs.textField(0);
    }
    {
        // When a Simuqname row exists, its first row by rowid replaces the text read from
        // Questions.
        db::Recordset rs(QStringLiteral("SELECT Simuqname FROM Simulator_Confpath WHERE Qid = ? ORDER BY rowid"), {m_qid});
        if (!rs.eof())
            question = rs.textField(0);
    }
    lblsimuqus->setText(question.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    dispsimuqus();
    dispsimuinstr();
    // The instruction bar always gets a maximum. The question bar gets one, and is shown, only
    // when the text runs past the frame's height of 2295 twips.
    vscsimuinstr->setMaximum(roundedTwips(tw::bottom(lblsimuinstr2)));
    if (tw::bottom(lblsimuqus) > tw::height(frasimuqus)) {
        vscsimuqus->setMaximum(roundedTwips(tw::bottom(lblsimuqus)));
        vscsimuqus->setVisible(true);
    }
    // The command list is composed only in show-answer mode.
    if (mblnFromShAns == logic::kTrue)
        ShSimuAns();
}

// Ends clock following when the window unloads, whichever button or time-out closed it.
void frmsimultor::formUnload() { clockfollowers::unfollow(this); }

void frmsimultor::dispsimuqus()
{
    // 10575 - 1000 = 9575 twips, the same as the label's initial width.
    tw::setWidth(lblsimuqus, tw::width(frasimuqus) - 1000);
    tw::fitHeight(lblsimuqus);
    // The top is recorded after layout as the origin that vscsimuqus_Change subtracts the bar
    // value from.
    m_qusTop = tw::top(lblsimuqus);
}

void frmsimultor::dispsimuinstr()
{
    lblsimuinstr2->setText(kInstruction);
    // 3255 - 540 = 2715 twips, so the label ends at 2835, left of the bar at 3000.
    tw::setWidth(lblsimuinstr2, tw::width(Frasimuinstr) - 540);
    tw::fitHeight(lblsimuinstr2);
    m_headingTop = tw::top(lblsimuinstr1);
}

void frmsimultor::ShSimuAns()
{
    QString list = QStringLiteral("Commands");
    // Index is quoted in the SQL as a column name. Rows whose Command is NA are left out, and the
    // rest come in Index order.
    for (db::Recordset rs(QStringLiteral("SELECT \"Index\", Command, CmdPmt, DevName, Response, CmdVal1, CmdVal2, CmdVal3, "
                                         "CmdVal4 FROM Simulator_commands WHERE QId = ? AND Command <> 'NA' ORDER BY \"Index\""),
                          {m_qid});
         !rs.eof(); rs.moveNext()) {
        list += QStringLiteral("\r\n") + rs.textField(3) + rs.textField(2);
        bool placeholders = false;
        // Words starting with < are dropped, and every other word is added with a trailing space.
        // All four values come after the plain words, wherever the placeholders stood.
        for (const QString &word : rs.textField(1).split(QLatin1Char(' '))) {
            if (word.startsWith(QLatin1Char('<')))
                placeholders = true;
            else
                list += word + QLatin1Char(' ');
        }
        // An NA value becomes empty but still takes its place in the join, so missing values leave
        // extra spaces.
        if (placeholders) {
            QStringList values;
            for (int v = 5; v <= 8; ++v)
                values << (rs.textField(v) == QLatin1String("NA") ? QString() : rs.textField(v));
            list += values.join(QLatin1Char(' '));
        }
        // A response other than NA goes on its own line below the command.
        if (rs.textField(4) != QLatin1String("NA"))
            list += QStringLiteral("\r\n") + rs.textField(4);
    }
    // The CRLF pairs built above become single newlines for the text box.
    txtsimucmds->setPlainText(QString(list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmsimultor::closeMarkingCommands()
{
    // Only a show-answer session sets CmdTyped to 1. The flag is cleared first, so a later close
    // of the same instance writes nothing.
    if (mblnFromShAns == logic::kTrue) {
        mblnFromShAns = logic::kFalse;
        db::execute(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1 WHERE QId = ?"), {m_qid});
    }
    unload();
}

void frmsimultor::cmdsimuclose_Click() { closeMarkingCommands(); }
void frmsimultor::cmdcancel_Click() { closeMarkingCommands(); }

void frmsimultor::vscsimuqus_Change(int value) { tw::setTop(lblsimuqus, m_qusTop - value); }

void frmsimultor::vscsimuinstr_Change(int value)
{
    // The heading moves to its saved top minus the bar value, and the instruction stays 50 twips
    // below the heading's bottom.
    tw::setTop(lblsimuinstr1, m_headingTop - value);
    tw::setTop(lblsimuinstr2, tw::bottom(lblsimuinstr1) + 50);
}
