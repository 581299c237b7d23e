/*
 * Builds and runs the mode window, where the candidate picks learn mode, one of the practice exams
 * or the Final Exam, saved reports, or the exam configuration. formLoad first recounts the
 * question bank into AdminDef and AdminConfig. It then reads AdminConfig row 1 to switch modes on
 * or off, and to load one radio button per exam from the hidden template optExamNum[0]; at load it
 * also adds one item per exam to each exam menu. The option handlers here enable or disable the
 * exam options and menus. Next, Back and the menu actions are in frmmode_next.cpp, and the
 * configuration window drives the options through frmmode_config.cpp. Values shared with other
 * windows are kept in logic::session().
 */
#include "app/frmmode.h"

#include "app/helpmenu.h"
#include "app/startup.h"
#include "logic/session.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

frmMode::frmMode()
{
    setWindowTitle(QStringLiteral("Mode"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    buildMenus();
    setFixedFormSizeTwips(11880, 8205);

    QWidget *c = client();
    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);
    const QFont largeBold = fonts::make(QStringLiteral("Book Antiqua"), 11.25, true);

    ui::banner(c, "Picture1", 240, 120, 11415, 1095);

    QGroupBox *frame1 = ui::frame(c, "Frame1", QStringLiteral("Please Read ..."), 240, 1560, 5535, 5295);
    frame1->setFont(large);
    frame1->setAutoFillBackground(true);
    frame1->setPalette(QPalette(colors::fromNumber(0x8000000A)));
    txtGuide = new QTextEdit(frame1);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setFont(font());
    txtGuide->setReadOnly(true);
    txtGuide->setAcceptRichText(false);
    ui::place(txtGuide, 120, 360, 5295, 4695);

    fraMode = ui::frame(c, "fraMode", QStringLiteral("Exam Name"), 6000, 1560, 4695, 5295);
    fraMode->setFont(large);
    ui::label(fraMode, "Label1", QStringLiteral("Select Exam Mode"), 240, 360, 2655, 255)->setFont(largeBold);
    optLearn = ui::option(fraMode, "optLearn", QStringLiteral(" &Learn Mode"), 240, 840, 1935, 375);
    optExam = ui::option(fraMode, "optExam", QStringLiteral(" &Exam Mode"), 2520, 840, 1575, 375);
    // The exam list stays disabled until optExam_Click enables it.
    frmExams = ui::frame(fraMode, "frmExams", QStringLiteral("Select The Exam"), 240, 1320, 4215, 2295);
    frmExams->setToolTip(QStringLiteral("Select a Exam type"));
    frmExams->setEnabled(false);
    // Element 0 is a template. BuildExamOptions copies its left edge, size and "Exam" caption for
    // every real option, then hides it.
    QRadioButton *exam0 = optExamNum.init(frmExams, QStringLiteral("optExamNum"),
                                          [](QWidget *parent) { return new QRadioButton(parent); });
    exam0->setText(QStringLiteral("Exam"));
    exam0->setFont(large);
    ui::place(exam0, 240, 360, 1335, 300);
    exam0->setVisible(false);
    ui::label(fraMode, "Label2", QStringLiteral("Report and configuration"), 360, 3720, 3855, 375)->setFont(largeBold);
    optResults = ui::option(fraMode, "optResults", QStringLiteral("&Open Previous Exam Reports"), 720, 4200, 3615, 375);
    optConfig = ui::option(fraMode, "optConfig", QStringLiteral("E&xam Configuration"), 720, 4680, 3255, 375);
    // The four modes exclude one another, not the exam options inside their frame.
    auto *modes = new QButtonGroup(fraMode);
    for (QRadioButton *o : {optLearn, optExam, optResults, optConfig}) {
        o->setFont(large);
        modes->addButton(o);
    }

    // formLoad hides the bar and sets its maximum to 11; cmdNext_Click shows it and fills it
    // during a draw.
    prgMode = new QProgressBar(c);
    prgMode->setObjectName(QStringLiteral("prgMode"));
    prgMode->setTextVisible(false);
    ui::place(prgMode, 8760, 6960, 1695, 255);

    QPushButton *cmdBack = ui::button(c, "cmdBack", QStringLiteral("&Back"), 8640, 7320, 1335, 375);
    QPushButton *cmdNext = ui::button(c, "cmdNext", QStringLiteral(" &Next"), 10080, 7320, 1215, 375);
    cmdBack->setFont(large);
    cmdNext->setFont(large);

    ui::frameLines(c, 120, 0, 11760, 7920);

    // Option buttons act when they become selected, by the user or by the program.
    connect(optLearn, &QRadioButton::toggled, this, [this](bool on) { if (on) optLearn_Click(); });
    connect(optExam, &QRadioButton::toggled, this, [this](bool on) { if (on) optExam_Click(); });
    connect(optResults, &QRadioButton::toggled, this, [this](bool on) { if (on) optResults_Click(); });
    // optConfig has no toggled handler; cmdNext_Click only reads its state.
    connect(cmdNext, &QPushButton::clicked, this, &frmMode::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmMode::cmdBack_Click);
    // Not centred: the load puts the window at the top, 210 twips from the left.
}

void frmMode::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *esim = windowmenus::addFileMenu(bar, "mnuExit");
    mnuLM = ui::item(esim, "mnuLM", QStringLiteral("&Learn Mode"));
    mnuCMLin = ui::submenu(esim, "mnuCMLin", QStringLiteral("&Exam Mode"));
    // This placeholder is key 0 in the map. BuildExamOptions adds the real items from key 1 on and
    // hides this one.
    mnuExamLin.insert(0, ui::item(mnuCMLin, "mnuExamLin(0)", QStringLiteral("Exam")));
    // The adaptive menu is never shown; it is enabled and disabled all the same.
    mnuCMAdap = ui::submenu(esim, "mnuCMAdap", QStringLiteral("&Cert Mode(Adaptive)"));
    mnuCMAdap->menuAction()->setVisible(false);
    mnuExamAdap.insert(0, ui::item(mnuCMAdap, "mnuExamAdap(0)", QStringLiteral("Exam")));

    const windowmenus::OptionsMenu options =
        windowmenus::addOptionsMenu(bar, {"mnuOptions", "mnuSize", "&Text Size", "mnuPrint"});
    // The saved-results item selects the reports option and runs Next, through mnuSavRes_Click.
    options.savedResults->setEnabled(true);
    connect(options.savedResults, &QAction::triggered, this, &frmMode::mnuSavRes_Click);
    options.textSize->menuAction()->setEnabled(false);

    addHelpMenu(bar, "mnuHelp");

    // This item calls cmdNext_Click directly, so Next acts on whichever option is selected at that
    // moment.
    connect(mnuLM, &QAction::triggered, this, &frmMode::cmdNext_Click);
}

void frmMode::formLoad()
{
    // twips::toPx(210) gives the left edge; the top is 0.
    move(twips::toPx(210), 0);
    // Runs before AdminConfig is read, so the Exams value read next matches the current size of
    // the question bank.
    ResetExamCounts();

    // Only the row with Index 1 is used. With no such row, no exam options are built and mintExams
    // stays 0.
    db::Recordset rs(QStringLiteral("SELECT Etype,LearnMode,ExamMode,SimulatorMode,Exams FROM AdminConfig where \"Index\" = 1"));
    if (!rs.eof()) {
        if (ApplyModeSwitches(rs)) {
            // The value is clamped into the qint16 range, so for example 40000 becomes 32767.
            mintExams = qint16(qBound(-32768, rs.intField(QStringLiteral("Exams")), 32767));
            BuildExamOptions(mintExams, true);
        }
    }
    rs.close();
    // Clears the score and the mode flags, so a previous exam's values do not carry over into the
    // next one.
    logic::session().gintScoreBase = 0;
    logic::session().gintRawScore = 0;
    logic::session().gblnExamMode = logic::kFalse;
    logic::session().gblnSavedRes = logic::kFalse;

    FillModeGuide();
    ShowExamName();
    prgMode->setVisible(false);
    // The maximum of 11 matches the last value cmdNext_Click writes, so the bar ends full.
    prgMode->setMaximum(11);
}

// Only switches things off; it never turns them back on. A false return tells formLoad to build no
// exam options. When learn mode is off but exam mode is on, it still returns true.
bool frmMode::ApplyModeSwitches(const db::Recordset &rs)
{
    // A mode the configuration switches off is offered neither as option nor as menu.
    if (rs.intField(QStringLiteral("LearnMode")) == 0) {
        optLearn->setEnabled(false);
        ui::setOptionValue(optLearn, false);
        mnuLM->setEnabled(false);
    }
    if (rs.intField(QStringLiteral("ExamMode")) == 0) {
        optExam->setEnabled(false);
        frmExams->setEnabled(false);
        mnuCMLin->setEnabled(false);
        mnuCMAdap->setEnabled(false);
        return false;
    }
    return true;
}

// Each exam gets 90 questions, and the number of exams is the bank size divided by 90 with the
// remainder dropped. For example, 275 questions give 3 exams, and fewer than 90 give 0. Both
// tables are overwritten on every load.
void frmMode::ResetExamCounts()
{
    // Both tables change together, with one commit.
    db::Transaction tx;
    const int questions = db::scalar(QStringLiteral("select count(*) from questions")).toInt();
    const int exams = questions / 90;
    db::execute(QStringLiteral("update AdminDef set NofQuesDef=?, ExamsDef=?"), {90, exams});
    db::execute(QStringLiteral("update AdminConfig set NofQues=?, Exams=?"), {90, exams});
    tx.commit();
}

// Worked case for n = 3: options 1 to 3 get the captions Exam1 to Exam3, stacked 300 twips apart
// starting at top 300, and option 4 is the Final Exam. When n is 0 or less, the loop does not run,
// so there is Exam1 plus the Final Exam at index 2. With withMenus, each exam menu gets one item
// per option, and each item calls mnuExam_Click with that option's index.
void frmMode::BuildExamOptions(qint16 n, bool withMenus)
{
    auto addMenuItems = [this, withMenus](int index, const QString &caption) {
        if (!withMenus)
            return;
        const QString lin = controlarray::elementName(QStringLiteral("mnuExamLin"), index);
        const QString adap = controlarray::elementName(QStringLiteral("mnuExamAdap"), index);
        QAction *a = ui::item(mnuCMLin, lin.toLatin1().constData(), caption);
        connect(a, &QAction::triggered, this, [this, index] { mnuExam_Click(index); });
        mnuExamLin.insert(index, a);
        QAction *b = ui::item(mnuCMAdap, adap.toLatin1().constData(), caption);
        connect(b, &QAction::triggered, this, [this, index] { mnuExam_Click(index); });
        mnuExamAdap.insert(index, b);
    };
    QRadioButton *templ = optExamNum[0];
    // Twips are converted from the template's pixel geometry, so every loaded option lines up with
    // the template's left edge.
    const int left = twips::fromPx(templ->x());
    auto loadOption = [&](int index, int top, int width, const QString &caption) {
        QRadioButton *o = optExamNum.load(index);
        ui::place(o, left, top, width, twips::fromPx(templ->height()));
        o->setText(caption);
        // All options start disabled; optExam_Click enables them.
        o->setEnabled(false);
        o->setVisible(true);
        return o;
    };
    const QString exam = templ->text();
    const int width = twips::fromPx(templ->width());
    QRadioButton *previous = loadOption(1, 300, width, exam + QStringLiteral("1"));
    // Practice exam 1 is preselected, so Next has an exam to start even if the candidate picks
    // none.
    previous->setChecked(true);
    addMenuItems(1, previous->text());
    for (int i = 2; i <= n; ++i) {
        previous = loadOption(i, twips::fromPx(previous->y()) + 300, width, exam + QString::number(i));
        addMenuItems(i, previous->text());
    }
    const int k = n >= 1 ? n + 1 : 2;
    // The Final Exam is placed 380 twips below the last option and made 100 twips wider than it.
    loadOption(k, twips::fromPx(previous->y()) + 380, twips::fromPx(previous->width()) + 100, QStringLiteral("Final Exam"));
    addMenuItems(k, QStringLiteral("Final Exam"));

    templ->setVisible(false);
    if (withMenus) {
        // Hides the key-0 placeholders that buildMenus added. They always exist, so value(0) is
        // never null here.
        mnuExamLin.value(0)->setVisible(false);
        mnuExamAdap.value(0)->setVisible(false);
    }
}

void frmMode::ShowExamName()
{
    // Reads the first AdminConfig row without the Index filter. With no row, the frame keeps its
    // design caption "Exam Name".
    db::Recordset rs(QStringLiteral("SELECT ExamName FROM AdminConfig"));
    if (!rs.eof())
        fraMode->setTitle(rs.textField(QStringLiteral("ExamName")) + QStringLiteral(" Practice Tests"));
}

void frmMode::FillModeGuide()
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf + QStringLiteral("  1. Learn Mode allows you to create your own exam ")
        + QStringLiteral("on  editing various parameters like Number of Questions,Time Limit, Selecting Book Marked ")
        + QStringLiteral("Questions, Customizing the Questions according to Difficulty Level, Randomizing the Question and ")
        + QStringLiteral("Answers etc") + crlf + crlf
        + QStringLiteral("  2. Exam Mode gives you mock exams based on the given certification exam pattern.") + crlf + crlf
        + QStringLiteral("  3. Open Previous Exam Reports lists previously saved results.")
        + QStringLiteral(" and allow reviewing all questions for that exam with explanation for each question.") + crlf + crlf
        + QStringLiteral("  4. Exam Configuration allows changing exam parameters like No. of exams,No. of questions per "
                         "exam,Pass Percentage,Max time etc ");
    // The text box shows CR LF as one line break.
    txtGuide->setPlainText(text.replace(crlf, QStringLiteral("\n")));
}

// Disables the exam frame and every option, the template included, and clears the saved-results
// flag.
void frmMode::optLearn_Click()
{
    frmExams->setEnabled(false);
    logic::session().gblnSavedRes = logic::kFalse;
    for (int i : optExamNum.indexes())
        optExamNum[i]->setEnabled(false);
}

void frmMode::optExam_Click()
{
    // Re-reads the configuration on every selection, so the exam menus follow its current Etype.
    db::Recordset rs(QStringLiteral("SELECT Etype,LearnMode,ExamMode,SimulatorMode,Exams FROM AdminConfig where \"Index\" = 1"));
    if (!rs.eof()) {
        ApplyModeSwitches(rs);
        const QString etype = rs.textField(QStringLiteral("Etype"));
        // Etype L enables only the linear menu, A only the adaptive menu, and B both. Any other
        // value leaves the menus as ApplyModeSwitches left them.
        if (etype == QLatin1String("L")) {
            mnuCMAdap->setEnabled(false);
            mnuCMLin->setEnabled(true);
        } else if (etype == QLatin1String("A")) {
            mnuCMAdap->setEnabled(true);
            mnuCMLin->setEnabled(false);
        } else if (etype == QLatin1String("B")) {
            mnuCMAdap->setEnabled(true);
            mnuCMLin->setEnabled(true);
        }
    }
    rs.close();
    // Enables the frame and every loaded option, including the hidden template.
    frmExams->setEnabled(true);
    for (int i : optExamNum.indexes())
        optExamNum[i]->setEnabled(true);
}

void frmMode::optResults_Click() { frmExams->setEnabled(false); }

void frmMode::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // Form_Activate runs only once the form is loaded, so activations during construction or load
    // are skipped.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isLoaded())
        Form_Activate();
}

void frmMode::Form_Activate()
{
    // cmdNext_Click disables fraMode when it opens saved reports. It is enabled again here when
    // this window becomes active and the saved-results flag is false.
    if (logic::session().gblnSavedRes == logic::kFalse && !fraMode->isEnabled())
        fraMode->setEnabled(true);
}
