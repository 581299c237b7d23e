/*
 * Shows the exam settings from row 1 of AdminConfig in read-only boxes and check boxes, and writes
 * them back. formLoad and cmdDefault_Click both run a query through firstRow and pass the row to
 * fill. The Column enum must match the column order of both SELECT statements, because fill reads
 * the row by position. cmdOk_Click checks each numeric box in screen order and stops at the first
 * failure, showing a message and focusing that box. Only when every check passes does it signal
 * the mode window, update AdminConfig, signal again and unload; cmdCancel_Click only signals and
 * unloads.
 */
#include "app/frmadminconfig.h"

#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/units.h"

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Columns of a configuration row in the order the window reads them.
enum Column { ExamName, Etype, NofQues, PassPercentage, MaxScore, MaxTime, LearnMode, ExamMode, SimulatorMode,
              // ColumnCount is the number of columns; fill ignores any row shorter than this.
              BeginScore, IntScore, ExpScore, Previous, Review, Exams, ColumnCount };

// Runs the query and returns the fields of its first record in column order, or an empty list when
// there is no record.
QVariantList firstRow(const QString &sql)
{
    db::Recordset rs(sql);
    QVariantList row;
    if (rs.eof())
        return row;
    for (int i = 0; i < rs.fieldCount(); ++i)
        row << rs.field(i);
    return row;
}

// The value of a text of digits; long texts stay exact enough to be compared with a bound.
double digitsValue(const QString &text)
{
    // Each digit shifts the total one place left, so "042" gives 0, then 4, then 42. Callers pass
    // only texts that NumberChk accepted, so every character is 0 to 9. Doubles hold integers
    // exactly up to 2^53; a longer text loses precision but still compares far above any bound
    // used here.
    double value = 0;
    for (const QChar ch : text)
        value = value * 10 + (ch.unicode() - '0');
    return value;
}

} // namespace

frmAdminConfig::frmAdminConfig()
{
    setWindowTitle(QStringLiteral("Exam Configuration"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    // The size is in twips (1/1440 inch), the unit used for every position and size on this form.
    setFixedFormSizeTwips(9795, 6225);
    client()->setAutoFillBackground(true);
    client()->setPalette(QPalette(colors::fromNumber(0x8000000A)));

    QWidget *c = client();
    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);
    // Single-line labels shrink to their text. Labels of several lines get a width of 1575 and a
    // height of 270 per line, in the same units as their positions. Their height is then set from
    // heightForWidth, so the wrapped words fit.
    auto label = [&large](QWidget *parent, const char *name, const QString &caption, int left, int top, int lines = 1) {
        // Labels size themselves to their text; the long ones wrap their words.
        QLabel *l = lines == 1 ? ui::label(parent, name, caption, left, top)
                               : ui::label(parent, name, caption, left, top, 1575, 270 * lines);
        l->setFont(large);
        if (lines == 1)
            l->adjustSize();
        else
            l->resize(l->width(), l->heightForWidth(l->width()));
        return l;
    };
    // Every value box is read-only and 375 high and uses the larger font.
    auto box = [&large](QWidget *parent, const char *name, int left, int top, int width) {
        QLineEdit *t = ui::textBox(parent, name, left, top, width, 375);
        t->setFont(large);
        t->setReadOnly(true);
        return t;
    };
    // The check boxes have no caption of their own; the label placed to their left names them.
    auto check = [](QWidget *parent, const char *name, int left, int top, int height) {
        return ui::checkBox(parent, name, QString(), left, top, 255, height);
    };

    QGroupBox *fraConfig = ui::frame(c, "fraConfig", QStringLiteral("Configuration"), 240, 120, 4935, 5175);
    fraConfig->setFont(large);
    label(fraConfig, "lblExamName", QStringLiteral("Exam Name"), 240, 360);
    txtExamName = box(fraConfig, "txtExamName", 1920, 360, 2775);
    label(fraConfig, "lblNumOfExams", QStringLiteral("Number of Exams"), 240, 960, 2);
    txtNumOfExams = box(fraConfig, "txtNumOfExams", 1920, 960, 2775);
    // This label spans three lines, so its box sits lower (1920 against 1800) to line up with the
    // label's middle.
    label(fraConfig, "lblNoofQues", QStringLiteral("Number of Questions Per Exam"), 240, 1800, 3);
    txtNoOfQues = box(fraConfig, "txtNoOfQues", 1920, 1920, 2775);
    label(fraConfig, "lblPassScore", QStringLiteral("Pass Percentage"), 240, 2760);
    txtPassPer = box(fraConfig, "txtPassPer", 1920, 2760, 2775);
    label(fraConfig, "lblMaxTime", QStringLiteral("Maximum Time Allowed"), 240, 3360, 2);
    txtMaxTime = box(fraConfig, "txtMaxTime", 1920, 3480, 2775);
    label(fraConfig, "lblMaxScore", QStringLiteral("Maximum Score"), 240, 4200, 2);
    txtMaxScore = box(fraConfig, "txtMaxScore", 1920, 4320, 2775);

    QGroupBox *frame3 = ui::frame(c, "Frame3", QStringLiteral("Question Weightage"), 5400, 120, 4215, 1935);
    frame3->setFont(large);
    label(frame3, "lblBscr", QStringLiteral("Beginner Score"), 360, 360);
    txtBS = box(frame3, "txtBS", 2880, 360, 1095);
    label(frame3, "lblIntScr", QStringLiteral("Intermediate Score"), 360, 840);
    txtIS = box(frame3, "txtIS", 2880, 840, 1095);
    label(frame3, "lblExscr", QStringLiteral("Expert Score"), 360, 1320);
    txtES = box(frame3, "txtES", 2880, 1320, 1095);

    QGroupBox *frame4 = ui::frame(c, "Frame4", QStringLiteral("Allowed Exam Modes"), 5400, 2040, 4215, 1935);
    frame4->setFont(large);
    label(frame4, "lblLearnMode", QStringLiteral("Learn Mode"), 360, 360);
    chkLearnMode = check(frame4, "chkLearnMode", 3240, 360, 255);
    label(frame4, "lblExamMode", QStringLiteral("Exam Mode"), 360, 840);
    chkExamMode = check(frame4, "chkExamMode", 3240, 840, 255);
    // The simulator label and check box are hidden, but fill still sets the box and cmdOk_Click
    // still stores its state.
    label(frame4, "lblSimulatorMode", QStringLiteral("Simulator Mode"), 360, 1320)->setVisible(false);
    chkSimulatorMode = check(frame4, "chkSimulatorMode", 3240, 1320, 375);
    chkSimulatorMode->setVisible(false);

    QGroupBox *frame2 = ui::frame(c, "Frame2", QStringLiteral("Permitted Buttons"), 5400, 3960, 4215, 1335);
    frame2->setFont(large);
    label(frame2, "lblPrevious", QStringLiteral("Previous"), 360, 360);
    chkPrevious = check(frame2, "chkPrevious", 3240, 360, 375);
    label(frame2, "lblReview", QStringLiteral("Review"), 360, 840);
    chkReview = check(frame2, "chkReview", 3240, 840, 375);

    // A frame with no title that holds the three buttons along the bottom of the window.
    QGroupBox *frame5 = ui::frame(c, "Frame5", QString(), 240, 5400, 9375, 735);
    QPushButton *cmdDefault = ui::button(frame5, "cmdDefault", QStringLiteral("Show &Default"), 1920, 240, 1815, 375);
    QPushButton *cmdOk = ui::button(frame5, "cmdOk", QStringLiteral("&Ok"), 4200, 240, 1455, 375);
    cmdOk->setToolTip(QStringLiteral("Load the Mode selection form."));
    QPushButton *cmdCancel = ui::button(frame5, "cmdCancel", QStringLiteral("&Cancel"), 6120, 240, 1455, 375);
    for (QPushButton *b : {cmdDefault, cmdOk, cmdCancel})
        b->setFont(large);

    connect(cmdDefault, &QPushButton::clicked, this, &frmAdminConfig::cmdDefault_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmAdminConfig::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminConfig::cmdCancel_Click);
    // Centred after the fixed size is set, so the real size is used.
    centreOnScreen();
}

// Compares UTF-16 code units with 48 to 57, so only the ASCII digits pass; digits of other scripts
// and signs are refused, which keeps digitsValue's arithmetic valid.
bool frmAdminConfig::NumberChk(const QString &strNumToChk)
{
    for (const QChar ch : strNumToChk)
        if (ch.unicode() < 48 || ch.unicode() > 57)
            return false;
    return true;
}

void frmAdminConfig::fill(const QVariantList &row)
{
    // An empty row (no record found) or a short row leaves every box and check as it was.
    if (row.size() < ColumnCount)
        return;
    txtExamName->setText(row.at(ExamName).toString());
    // Exams is the last column of the query, though its box is the second one on screen. Etype is
    // read but not shown.
    txtNumOfExams->setText(row.at(Exams).toString());
    txtNoOfQues->setText(row.at(NofQues).toString());
    txtPassPer->setText(row.at(PassPercentage).toString());
    txtMaxScore->setText(row.at(MaxScore).toString());
    txtMaxTime->setText(row.at(MaxTime).toString());
    txtBS->setText(row.at(BeginScore).toString());
    txtIS->setText(row.at(IntScore).toString());
    txtES->setText(row.at(ExpScore).toString());
    // Any nonzero stored value checks the box.
    chkLearnMode->setChecked(row.at(LearnMode).toInt() != 0);
    chkExamMode->setChecked(row.at(ExamMode).toInt() != 0);
    chkSimulatorMode->setChecked(row.at(SimulatorMode).toInt() != 0);
    chkPrevious->setChecked(row.at(Previous).toInt() != 0);
    chkReview->setChecked(row.at(Review).toInt() != 0);
}

void frmAdminConfig::formLoad()
{
    // The column is named in double quotes, SQL's quoted-identifier form, so the name Index is not
    // taken as a keyword.
    fill(firstRow(QStringLiteral("SELECT ExamName,Etype,NofQues,PassPercentage,MaxScore,MaxTime,LearnMode,ExamMode,"
                                 "SimulatorMode,BeginScore,IntScore,ExpScore,Previous,Review,Exams FROM AdminConfig "
                                 "where \"Index\" = 1")));
}

void frmAdminConfig::cmdDefault_Click()
{
    // Reads the same columns with the Def suffix from AdminDef, in the same order, so fill can
    // show them. Nothing is stored until Ok.
    fill(firstRow(QStringLiteral("SELECT ExamNameDef,EtypeDef,NofQuesDef,PassPercentageDef,MaxScoreDef,MaxTimeDef,"
                                 "LearnModeDef,ExamModeDef,SimulatorModeDef,BeginScoreDef,IntScoreDef,ExpScoreDef,"
                                 "PreviousDef,ReviewDef,ExamsDef FROM AdminDef where \"Index\" = 1")));
}

void frmAdminConfig::cmdOk_Click()
{
    // Shows the message and moves the focus to the box at fault. Each check returns through it, so
    // later checks and the save never run.
    auto refuse = [](const QString &text, const QString &title, QLineEdit *focus) {
        MsgBox::show(text, MsgBox::Information, title);
        focus->setFocus();
    };
    // The bound for the number of exams comes from AdminDef. A null value becomes 0, and then
    // every count of at least 1 is refused.
    const QVariant examsDefValue = db::scalar(QStringLiteral("SELECT ExamsDef FROM AdminDef"));
    const double examsDef = examsDefValue.isNull() ? 0 : examsDefValue.toDouble();

    if (txtExamName->text().isEmpty())
        return refuse(QStringLiteral("Please enter a exam name"), QStringLiteral("Exam Name"), txtExamName);

    const QString examsTitle = QStringLiteral("Exams");
    const QString examsText = txtNumOfExams->text();
    if (examsText.isEmpty())
        return refuse(QStringLiteral("Please Enter the Number of Exams"), examsTitle, txtNumOfExams);
    if (!NumberChk(examsText))
        return refuse(QStringLiteral("Please Enter only Numeric value for Number of Exams"), examsTitle, txtNumOfExams);
    // "000" passes NumberChk but is worth 0, so this check is still needed.
    if (digitsValue(examsText) == 0)
        return refuse(QStringLiteral("Number of exams cannot be zero"), examsTitle, txtNumOfExams);
    // With a default of 10, a count of 10 passes and 12 is refused.
    if (digitsValue(examsText) > examsDef)
        return refuse(QStringLiteral("Number of exams should be less than the default number of exams"), examsTitle,
                      txtNumOfExams);
    const int exams = int(digitsValue(examsText));

    const QString questionsTitle = QStringLiteral("Exam Questions");
    const QString questionsText = txtNoOfQues->text();
    if (questionsText.isEmpty())
        return refuse(QStringLiteral("Please Enter the Number of Questions"), questionsTitle, txtNoOfQues);
    if (!NumberChk(questionsText))
        return refuse(QStringLiteral("Please Enter only Numeric value for Number of Questions"), questionsTitle, txtNoOfQues);
    if (digitsValue(questionsText) == 0)
        return refuse(QStringLiteral("Number of Questions cannot be zero"), questionsTitle, txtNoOfQues);
    // The exam length is a 16-bit count.
    if (digitsValue(questionsText) > 32767)
        return refuse(QStringLiteral("Number of Questions cannot be greater than 32767"), questionsTitle, txtNoOfQues);
    // At most 32767 here, so the conversion to int keeps the value.
    const int questions = int(digitsValue(questionsText));

    const QString passText = txtPassPer->text();
    if (passText.isEmpty())
        return refuse(QStringLiteral("Please Enter the Pass score"), QStringLiteral("Pass Score"), txtPassPer);
    if (!NumberChk(passText))
        return refuse(QStringLiteral("Please Enter only Numeric value for Score"), QStringLiteral("Pass Score"), txtPassPer);
    // Together with the zero check below, this allows 1 to 100.
    if (digitsValue(passText) > 100)
        return refuse(QStringLiteral("Pass Percentage should be Less than or Equal to 100"),
                      QStringLiteral("Pass Percentage"), txtPassPer);
    if (digitsValue(passText) == 0)
        return refuse(QStringLiteral("Pass Percentage cannot be zero"), QStringLiteral("Pass Percentage"), txtPassPer);
    const int pass = int(digitsValue(passText));

    const QString scoreTitle = QStringLiteral("Maximim Score");
    const QString scoreText = txtMaxScore->text();
    if (scoreText.isEmpty())
        return refuse(QStringLiteral("Please Enter the Maximum score"), scoreTitle, txtMaxScore);
    if (!NumberChk(scoreText))
        return refuse(QStringLiteral("Please Enter only Numeric value for Maximum Score"), scoreTitle, txtMaxScore);
    if (digitsValue(scoreText) == 0)
        return refuse(QStringLiteral("Maximum score cannot be zero"), scoreTitle, txtMaxScore);
    // Maximum score must lie in 1 to 1000.
    if (digitsValue(scoreText) > 1000)
        return refuse(QStringLiteral("Maximum score cannot be greater than 1000"), scoreTitle, txtMaxScore);
    const int score = int(digitsValue(scoreText));

    const QString timeTitle = QStringLiteral("Exam Time");
    const QString timeText = txtMaxTime->text();
    if (timeText.isEmpty())
        return refuse(QStringLiteral("Please Enter the Maximum time"), timeTitle, txtMaxTime);
    if (!NumberChk(timeText))
        return refuse(QStringLiteral("Please Enter only Numeric value for Maximimum Time"), timeTitle, txtMaxTime);
    // Time must lie in 1 to 999 minutes. The <= 0 test can only catch 0, because a text of digits
    // is never negative.
    if (digitsValue(timeText) > 999)
        return refuse(QStringLiteral("Please Specify the Time Less than 1000 Minutes"), timeTitle, txtMaxTime);
    if (digitsValue(timeText) <= 0)
        return refuse(QStringLiteral("Maximum time cannot be less than or equal to zero"), timeTitle, txtMaxTime);
    const int minutes = int(digitsValue(timeText));

    // Check states are stored as 1 or 0.
    const int learn = chkLearnMode->isChecked() ? 1 : 0;
    const int exam = chkExamMode->isChecked() ? 1 : 0;
    const int simulator = chkSimulatorMode->isChecked() ? 1 : 0;
    const int previous = chkPrevious->isChecked() ? 1 : 0;
    const int review = chkReview->isChecked() ? 1 : 0;

    // The mode window is loaded again (hidden) if it was left meanwhile, before the new values are stored.
    nav::go(nav::routes().modeConfigChanging);

    // The placeholders are bound in order, with Etype always "B". The statement has no WHERE
    // clause, so it updates every AdminConfig row. Exam name and the three weightage scores are
    // not written.
    db::execute(QStringLiteral("UPDATE AdminConfig SET Etype = ?,NofQues = ?,PassPercentage = ?,MaxScore = ?, MaxTime = ?,"
                               "LearnMode = ?,ExamMode = ?,SimulatorMode = ?,Previous = ? ,Review = ?,Exams = ? "),
                {QStringLiteral("B"), questions, pass, score, minutes, learn, exam, simulator, previous, review, exams});

    // Signalled only after the update, then the window unloads.
    nav::go(nav::routes().modeConfigChanged);
    unload();
}

void frmAdminConfig::cmdCancel_Click()
{
    // Nothing is written to the database on cancel.
    nav::go(nav::routes().modeConfigCancelled);
    unload();
}
