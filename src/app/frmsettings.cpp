/*
 * Runs the settings window for a learn-mode exam. Here the candidate picks which questions to use
 * (all of them, the bookmarked ones, a customized set, or a count from a start position), whether
 * questions and answers are shuffled, and the time limit. formLoad counts the question bank. Each
 * question option's handler refills the count, the start and the available label, and locks or
 * unlocks the two number boxes; eventFilter keeps those boxes to digits. Next validates the
 * entries with entriesValid, then draws the questions through FetchQuest inside one transaction,
 * stores the time and the drawn count in the session, and opens the exam. Back and a user close
 * both return to the mode window.
 */
#include "app/frmsettings.h"

#include "app/helpmenu.h"
#include "app/startup.h"
#include "logic/session.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The numeric value of a text as the window reads it: blanks ignored, an optional sign,
// then the leading digits (none gives 0).
double numericValue(const QString &text)
{
    // Examples: " -12ab" gives -12, "1 2" gives 12 because the blanks are removed first, and "abc"
    // or an empty text gives 0.
    QString s = text;
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    int i = 0;
    double sign = 1;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        sign = s.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    double value = 0;
    // The loop stops at the first non-digit; anything after it is ignored.
    for (; i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'); ++i)
        value = value * 10 + (s.at(i).unicode() - '0');
    return sign * value;
}

bool onlyDigits(const QString &text)
{
    // An empty text passes this check; entriesValid tests for an empty text before calling it. A
    // sign or a decimal point fails it.
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

FrmSettings::FrmSettings()
{
    setWindowTitle(QStringLiteral("Settings"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    buildMenus();
    setFixedFormSizeTwips(10800, 7335);

    QWidget *c = client();
    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    ui::banner(c, "Picture1", 240, 120, 10335, 1095);

    QGroupBox *options = ui::frame(c, "FrmSettings", QStringLiteral("Exam Options"), 1560, 1440, 7695, 1935);
    options->setFont(large);
    chkRandQuest = ui::checkBox(options, "chkRandQuest", QStringLiteral(" Randomize Questions"), 1080, 600, 2895, 255);
    chkRandAns = ui::checkBox(options, "chkRandAns", QStringLiteral("Randomize Answers"), 4560, 600, 2775, 255);
    QLabel *lblExamDur = ui::label(options, "lblExamDur", QStringLiteral(" Duration of the Exam"), 1080, 1200);
    txtMin = ui::textBox(options, "txtMin", 3480, 1200, 495, 375);
    // Four characters allow at most 9999; entriesValid narrows the time to between 1 and 999.
    txtMin->setMaxLength(4);
    QLabel *lblMin = ui::label(options, "lblMin", QStringLiteral("Min"), 4080, 1320);

    QGroupBox *frame1 = ui::frame(c, "Frame1", QStringLiteral("Question Options"), 1560, 3480, 7695, 2415);
    frame1->setFont(large);
    optAll = ui::option(frame1, "optAll", QStringLiteral("Select all the Questions"), 120, 360, 3615, 375);
    optBookMark = ui::option(frame1, "optBookMark", QStringLiteral("Select Bookmarked Questions only"), 120, 840, 3855, 375);
    Optselectnoques = ui::option(frame1, "Optselectnoques", QStringLiteral("Select Number of Questions :"), 120, 1320, 3375, 375);
    txtQuestNum = ui::textBox(frame1, "txtQuestNum", 3720, 1320, 495, 375);
    txtQuestNum->setToolTip(QStringLiteral("Select no. of question require to start the exam"));
    QLabel *lblOf = ui::label(frame1, "lblOf", QStringLiteral("of"), 4320, 1440);
    lblAvailQuest = ui::label(frame1, "lblAvailQuest", QString(), 4680, 1440, 480, 255);
    lblAvailQuest->setWordWrap(false);
    QLabel *label2 = ui::label(frame1, "Label2", QStringLiteral("Starting From :"), 5160, 1440);
    txtStartFrom = ui::textBox(frame1, "txtStartFrom", 6840, 1320, 495, 375);
    // Defaults to a start at question 1; formLoad sets it to 0 when the bank is empty.
    txtStartFrom->setText(QStringLiteral("1"));
    txtStartFrom->setToolTip(QStringLiteral("select question from which you start the exam"));
    optCustom = ui::option(frame1, "optCustom", QStringLiteral(" Customize the Questions "), 120, 1920, 4575, 255);

    auto *frame2 = new QFrame(c);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::NoFrame);
    ui::place(frame2, 5760, 6240, 3975, 375);
    QPushButton *cmdBack = ui::button(frame2, "cmdBack", QStringLiteral(" &Back"), 480, 0, 1455, 375);
    QPushButton *cmdNext = ui::button(frame2, "cmdNext", QStringLiteral(" &Next"), 2040, 0, 1455, 375);

    for (QWidget *w : std::initializer_list<QWidget *>{chkRandQuest, chkRandAns, lblExamDur, txtMin, lblMin, optAll,
                                                      optBookMark, Optselectnoques, txtQuestNum, lblOf, lblAvailQuest,
                                                      label2, txtStartFrom, optCustom, cmdBack, cmdNext})
        w->setFont(large);
    // lblAvailQuest and the labels beside it size themselves to the large font.
    for (QLabel *l : {lblExamDur, lblMin, lblOf, label2})
        l->adjustSize();

    ui::frameLines(c, 120, 0, 10680, 6960);

    // Tab order; Next comes first and has the focus when the window opens.
    const QList<QWidget *> tabs{cmdNext, txtMin, optAll, optBookMark, optCustom, chkRandQuest, chkRandAns,
                                txtQuestNum, txtStartFrom, cmdBack, Optselectnoques};
    // Links each widget to the next in the list, so Tab moves along the list in order.
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs.at(i - 1), tabs.at(i));

    // Selected at design time, before the handlers are connected.
    optAll->setChecked(true);

    // These handlers run when an option becomes selected, whether by the user or by the code.
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) { if (on) optAll_Click(); });
    connect(optBookMark, &QRadioButton::toggled, this, [this](bool on) { if (on) optBookMark_Click(); });
    connect(optCustom, &QRadioButton::toggled, this, [this](bool on) { if (on) optCustom_Click(); });
    connect(Optselectnoques, &QRadioButton::toggled, this, [this](bool on) { if (on) Optselectnoques_Click(); });
    // The filter watches focus and keys on the two number boxes only.
    txtQuestNum->installEventFilter(this);
    txtStartFrom->installEventFilter(this);
    connect(cmdNext, &QPushButton::clicked, this, &FrmSettings::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &FrmSettings::cmdBack_Click);
    centreOnScreen();
}

// The mode menu items have no handlers and the whole file menu is disabled. The Text Size menu is
// disabled as well.
void FrmSettings::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *esim = windowmenus::addFileMenu(bar, "mnuExit");
    ui::item(esim, "mnuLM", QStringLiteral("&Learn Mode"));
    ui::item(ui::submenu(esim, "mnuCMLin", QStringLiteral("&Cert Mode(Linear)")), "mnuExamLin(0)", QStringLiteral("Exam"));
    ui::item(ui::submenu(esim, "mnuCMAdap", QStringLiteral("&Cert Mode(Adaptive)")), "mnuExamAdap(0)", QStringLiteral("Exam"));
    esim->menuAction()->setEnabled(false);
    windowmenus::addOptionsMenu(bar, {"mnuOptions", "mnuSize", "Text Si&ze", "mnuPrint", false})
        .textSize->menuAction()->setEnabled(false);

    addHelpMenu(bar, "mnuHelp");
}

void FrmSettings::formLoad()
{
    // The count is clamped to the range 0 to 32767 so that it fits mintTotQues.
    mintTotQues = qint16(qBound(0, db::scalar(QStringLiteral("SELECT Count (*) FROM Questions")).toInt(), 32767));
    lblAvailQuest->setText(QString::number(mintTotQues));
    txtQuestNum->setText(QString::number(mintTotQues));
    // With an empty bank, both the count and the start are 0, which is the "none" case
    // entriesValid reports.
    if (mintTotQues == 0) {
        txtStartFrom->setText(QStringLiteral("0"));
        txtQuestNum->setText(QStringLiteral("0"));
    }
    txtMin->setText(QStringLiteral("180"));
    // cmdNext exists only as a local in the constructor, so it is found here by its object name.
    if (auto *next = findChild<QPushButton *>(QStringLiteral("cmdNext")))
        next->setFocus();
}

void FrmSettings::optAll_Click()
{
    txtStartFrom->setText(QStringLiteral("1"));
    // Takes the whole bank from question 1, with both boxes locked.
    lblAvailQuest->setText(QString::number(mintTotQues));
    txtQuestNum->setText(QString::number(mintTotQues));
    txtQuestNum->setReadOnly(true);
    txtStartFrom->setReadOnly(true);
}

void FrmSettings::optBookMark_Click()
{
    txtStartFrom->setText(QStringLiteral("1"));
    const int bookmarks = db::scalar(QStringLiteral("SELECT Count (*) FROM BookMark")).toInt();
    lblAvailQuest->setText(QString::number(bookmarks));
    // With no bookmarks, the start becomes 0 to match the count, giving entriesValid's "none"
    // case.
    if (bookmarks == 0)
        txtStartFrom->setText(QStringLiteral("0"));
    txtQuestNum->setText(QString::number(bookmarks));
    txtQuestNum->setReadOnly(true);
    txtStartFrom->setReadOnly(true);
}

void FrmSettings::optCustom_Click()
{
    lblAvailQuest->setText(QString::number(mintTotQues));
    txtQuestNum->setText(QString::number(mintTotQues));
    txtStartFrom->setText(QStringLiteral("1"));
    txtQuestNum->setReadOnly(true);
    txtStartFrom->setReadOnly(true);
    // The count of cust_ques rows is read after this call returns and replaces the whole-bank
    // values set just above.
    nav::go(nav::routes().openCustomize);
    const int chosen = db::scalar(QStringLiteral("select count(Qid) from cust_ques")).toInt();
    txtQuestNum->setText(QString::number(chosen));
    lblAvailQuest->setText(QString::number(chosen));
    if (numericValue(txtQuestNum->text()) == 0)
        txtStartFrom->setText(QStringLiteral("0"));
}

void FrmSettings::Optselectnoques_Click()
{
    // Unlocks both boxes and fills them with the whole bank from question 1 as a starting point
    // for editing.
    txtQuestNum->setReadOnly(false);
    txtStartFrom->setReadOnly(false);
    txtStartFrom->setText(QStringLiteral("1"));
    lblAvailQuest->setText(QString::number(mintTotQues));
    txtQuestNum->setText(QString::number(mintTotQues));
}

bool FrmSettings::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && (box == txtQuestNum || box == txtStartFrom)) {
        if (event->type() == QEvent::FocusIn) {
            // Typing a count or a start means choosing a number of questions.
            if (!box->isReadOnly() && !Optselectnoques->isChecked())
                Optselectnoques->setChecked(true);
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // A key counts as a digit only when it produces exactly one character between 0 and 9.
            const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
            // Backspace is let through even though its text is not empty, as are keys that produce
            // no text, such as the arrow keys. Any other key is refused with a message, and
            // returning true drops it.
            if (key->key() != Qt::Key_Backspace && !text.isEmpty() && !digit) {
                if (box == txtQuestNum)
                    MsgBox::show(QStringLiteral("Please Enter only Numeric value for Number of Questions"),
                                 MsgBox::Information, QStringLiteral("Number of Questions"));
                else
                    MsgBox::show(QStringLiteral("Please Enter only Numeric value for starting question number"));
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

bool FrmSettings::entriesValid()
{
    // Shows the message, moves the focus to the given box when there is one, and returns false, so
    // each check fails in a single return.
    auto refuse = [](const QString &text, const QString &title, QLineEdit *focus) {
        MsgBox::show(text, MsgBox::Information, title);
        if (focus)
            focus->setFocus();
        return false;
    };
    const QString examQuestions = QStringLiteral("Exam Questions");
    if (txtQuestNum->text().isEmpty())
        return refuse(QStringLiteral("Please Enter the number of Questions"), examQuestions, txtQuestNum);
    if (txtStartFrom->text().isEmpty())
        return refuse(QStringLiteral("Please Enter the starting Question number"), examQuestions, txtStartFrom);

    const double count = numericValue(txtQuestNum->text());
    const double start = numericValue(txtStartFrom->text());
    const double available = numericValue(lblAvailQuest->text());
    const double total = mintTotQues;
    // The zero checks are skipped when nothing is available, so that the "none" messages further
    // down can apply instead.
    if (count == 0 && available != 0)
        return refuse(QStringLiteral("Number of Questions cannot be zero"), QStringLiteral("Number of Questions"), txtQuestNum);
    if (start == 0 && available != 0)
        return refuse(QStringLiteral("Starting Question Number cannot be zero"), QString(), txtStartFrom);
    const bool none = count == 0 && start == 0 && available == 0;
    if (optBookMark->isChecked()) {
        // Example: with 20 bookmarks available, a start of 15 and a count of 10, the draw would
        // reach question 24, which is more than 20, so it is refused.
        if (start - 1 + count > available && available != 0)
            return refuse(QStringLiteral("Sufficient Questions not available"), examQuestions, txtQuestNum);
        if (none)
            return refuse(QStringLiteral("BookMarked questions are not available"), QString(), nullptr);
    } else if (optAll->isChecked()) {
        // All questions and a chosen number are measured against the whole bank in mintTotQues,
        // not against the label. A customized set is only checked for being empty.
        if (start - 1 + count > total && total != 0)
            return refuse(QStringLiteral("Sufficient Questions not avialable"), examQuestions, txtQuestNum);
        if (none)
            return refuse(QStringLiteral("Questions are not available"), QString(), nullptr);
    } else if (Optselectnoques->isChecked()) {
        if (start - 1 + count > total && total != 0)
            return refuse(QStringLiteral("Sufficient Questions not available"), examQuestions, txtQuestNum);
    } else if (optCustom->isChecked()) {
        if (none)
            return refuse(QStringLiteral("Number of Customize Questions cannot be zero"), QString(), nullptr);
    }

    const QString examTime = QStringLiteral("Exam TIme");
    if (txtMin->text().isEmpty())
        return refuse(QStringLiteral("Please Enter the Time"), QStringLiteral("Exam Time"), txtMin);
    // The time must be digits only and lie between 1 and 999 minutes.
    if (!onlyDigits(txtMin->text()))
        return refuse(QStringLiteral("Please Specify the Time Properly"), examTime, txtMin);
    const double minutes = numericValue(txtMin->text());
    if (minutes <= 0)
        return refuse(QStringLiteral("Please Specify the Time Properly"), examTime, txtMin);
    if (minutes > 999)
        return refuse(QStringLiteral("Please Specify the Time Less than 1000 Minutes"), examTime, txtMin);

    // Count and start are question positions, which never go beyond 32767.
    if (count < 0 || count > 32767)
        return refuse(QStringLiteral("Number of Questions should be a number from 0 to 32767"),
                      QStringLiteral("Number of Questions"), txtQuestNum);
    // Start checked against the same range.
    if (start < 0 || start > 32767)
        return refuse(QStringLiteral("Starting Question Number should be a number from 0 to 32767"), examQuestions,
                      txtStartFrom);
    return true;
}

void FrmSettings::cmdNext_Click()
{
    if (!entriesValid())
        return;
    // Validation caps the time at 999, so the value fits qint16.
    logic::session().gintExamTime = qint16(numericValue(txtMin->text()));
    // Bookmarked and customized exams draw from their own tables. All questions and a chosen
    // number both draw from Questions.
    const QString source = optBookMark->isChecked() ? QStringLiteral("BookMark")
        : optCustom->isChecked()                    ? QStringLiteral("cust_ques")
                                                    : QStringLiteral("Questions");
    int drawn = 0;
    {
        // The old question and answer ids are deleted and the new draw is stored in one
        // transaction.
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM QuestIds"));
        db::execute(QStringLiteral("DELETE FROM AnsIds"));
        // The count and the start go to FetchQuest as whole numbers, together with the two
        // randomizing flags.
        drawn = FetchQuest(source, int(numericValue(txtQuestNum->text())), chkRandQuest->isChecked() ? logic::kTrue : logic::kFalse,
                           chkRandAns->isChecked() ? logic::kTrue : logic::kFalse, int(numericValue(txtStartFrom->text())));
        tx.commit();
    }
    if (drawn == 0) {
        // An empty bank lets some entries through; there is nothing to ask.
        MsgBox::show(QStringLiteral("Questions are not available"), MsgBox::Information);
        return;
    }
    // The exam holds the questions that were drawn.
    logic::session().gintNoOfQues = qint16(drawn);
    // The exam route is told whether the exam uses bookmarked questions.
    nav::go(nav::routes().toExam, QString(), optBookMark->isChecked());
    unload();
}

void FrmSettings::cmdBack_Click()
{
    // Back opens the mode window before this one unloads.
    nav::go(nav::routes().toMode);
    unload();
}

bool FrmSettings::formQueryUnload(UnloadMode mode)
{
    // Only a close by the user navigates here. The unload() calls in Next and Back have already
    // opened the next window.
    if (mode == UnloadMode::UserClose)
        nav::go(nav::routes().toMode);
    return true;
}
