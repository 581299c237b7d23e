/*
 * Shows a testlet question as a scenario with a fixed intro sentence, the scenario text and an
 * optional picture, stacked in a frame above the sub-question area. The sub-question area itself
 * is run by a SubQuestionEngine set up by testletSettings. display reads the scenario row, resets
 * and loads the picture, passes the sub-question count to the engine, then lays out the labels and
 * sets the scroll ranges. The vertical bar moves all three labels together from the remembered
 * top, while the horizontal bar moves only the picture. Save, key and reset calls go straight to
 * the engine.
 */
#include "questiontypes/testletpanel.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/panelpicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace questiontypes {

namespace {

// Scenario frame size in twips. The labels inside it are made 1000 twips narrower than this width.
constexpr int kScenarioWidth = 11295;
constexpr int kScenarioHeight = 2775;

// Only these values separate the testlet area from the simlet area. They set the table names,
// control names and twip geometry, order answer rows by AnsId, enable buttons by the question's
// count rather than by rows found, and disable answer rows in grade review.
SubQuestionSettings testletSettings()
{
    SubQuestionSettings s;
    s.code = QStringLiteral("TL");
    s.kind = logic::SubQuestionKind::Testlet;
    s.subTable = QStringLiteral("Testlet_ScsubQus");
    s.typeColumn = QStringLiteral("subqtype");
    s.answerTable = QStringLiteral("Testlet_ScAns");
    s.frame = "fratestletqus";
    s.caption = "txttestletqus";
    s.buttons = "cmdscqus";
    s.label = "lbltestletsubqus";
    s.options = "optansoptn";
    s.boxes = "chkansoptn";
    s.answerLabels = "lbltestltans";
    s.bar = "VSctestletsubqus";
    s.frameLeft = 120;
    s.frameTop = 4920;
    s.frameWidth = 11295;
    s.frameHeight = 1815;
    s.captionLeft = 120;
    s.firstButtonLeft = 2760;
    s.labelLeft = 240;
    s.labelTop = 720;
    s.labelWidth = 7875;
    s.optionWidth = 255;
    s.barHeight = 1695;
    s.answersByAnsId = true;
    s.buttonsByRowCount = false;
    s.unselectedStart = colors::WindowBackground;
    s.disableRowsInGradeReview = true;
    return s;
}

} // namespace

// The engine only keeps its settings here; build must run before display, since every other method
// uses the widgets build creates.
TestletPanel::TestletPanel() : m_subs(testletSettings()) {}

void TestletPanel::build(QWidget *area, PanelHost *host)
{
    // The frame stays hidden until display shows it.
    frascnario = ui::frame(area, "frascnario", QString(), 240, 2160, kScenarioWidth, kScenarioHeight);
    backcolor::set(frascnario, colors::WindowBackground);
    frascnario->setVisible(false);
    QFont italic = fonts::make(QStringLiteral("Book Antiqua"), 11.25);
    italic.setItalic(true);
    lblscqu = ui::label(frascnario, "lblscqu(0)", QString(), 120, 240, kScenarioWidth - 1000, 255);
    lblscqu->setFont(italic);
    lblscqu->setTextFormat(Qt::PlainText);
    lblscqu1 = ui::label(frascnario, "lblscqu1(0)", QString(), 120, 600, kScenarioWidth - 1000, 255);
    lblscqu1->setTextFormat(Qt::PlainText);
    backcolor::set(lblscqu1, 0xFFFFFF);
    // The picture label starts at zero size and hidden, and is shown only when a question names a
    // picture.
    picscqus = ui::label(frascnario, "picscqus", QString(), 480, 1680, 0, 0);
    picscqus->setWordWrap(true);
    picscqus->setVisible(false);
    VScTestletQus = new QScrollBar(Qt::Vertical, frascnario);
    VScTestletQus->setObjectName(QStringLiteral("VScTestletQus"));
    ui::place(VScTestletQus, 11040, 120, 255, kScenarioHeight);
    HScTestletQus = new QScrollBar(Qt::Horizontal, frascnario);
    HScTestletQus->setObjectName(QStringLiteral("HScTestletQus"));
    ui::place(HScTestletQus, 0, 2640, 11055, 255);
    HScTestletQus->setVisible(false);
    // Both bars step 360 twips and have a range of 0 to 0 until display sets a maximum.
    for (QScrollBar *bar : {VScTestletQus, HScTestletQus}) {
        bar->setSingleStep(360);
        bar->setPageStep(360);
        bar->setRange(0, 0);
    }
    // The frame is the context object, so these connections go away when the frame is destroyed.
    QObject::connect(VScTestletQus, &QScrollBar::valueChanged, frascnario, [this](int v) { VScTestletQus_Change(v); });
    QObject::connect(HScTestletQus, &QScrollBar::valueChanged, frascnario, [this](int v) { HScTestletQus_Change(v); });

    m_subs.build(area, host);
}

// The horizontal bar is hidden on its own because only display shows it, and only for a picture
// wider than the frame.
void TestletPanel::hideFrames()
{
    frascnario->setVisible(false);
    HScTestletQus->setVisible(false);
    m_subs.hide();
}

void TestletPanel::display(const QuestionView &view)
{
    // If no scenario row exists, the text stays empty, the count stays 0 and "NA" means no
    // picture.
    QString scenario, picture = QStringLiteral("NA");
    int count = 0;
    {
        // Only the first row by rowid is used.
        db::Recordset rs(QStringLiteral("SELECT ScQName, NoofQus, Exp_Path FROM Testlet_Scmqus WHERE Qid = ? ORDER BY rowid"),
                         {view.qid});
        if (!rs.eof()) {
            scenario = rs.textField(0);
            count = rs.intField(1);
            picture = rs.textField(2);
        }
    }
    // Each display starts with a hidden, zero-sized picture, so the last question's picture can't
    // show or change the scroll ranges below.
    picscqus->clear();
    picscqus->resize(0, 0);
    picscqus->setVisible(false);
    if (picture != QLatin1String("NA")) {
        const QPixmap pm = panelpicture::load(picture);
        // For a file that can't be loaded, a message is wrapped to the label width with its height
        // fitted.
        if (pm.isNull()) {
            picscqus->setText(panelpicture::missingMessage(picture));
            tw::setWidth(picscqus, kScenarioWidth - 1000);
            tw::fitHeight(picscqus);
        } else {
            picscqus->setPixmap(pm);
            picscqus->resize(pm.size());
        }
        picscqus->setVisible(true);
    }
    m_subs.display(view, count);

    frascnario->setVisible(true);
    frascnario->raise();
    DispTestletScenario(scenario, count);
    // The bar reaches the picture too when the text fits but the picture does not.
    const int lowest = picscqus->isHidden() ? tw::bottom(lblscqu1) : qMax(tw::bottom(lblscqu1), tw::bottom(picscqus));
    // A scroll range is set only if the lowest item goes past the frame. For example, with a frame
    // 2775 tall, text ending at 2000 and a picture 1500 tall: lowest is 3500, so the maximum is
    // 2000 + 1500 = 3500. Otherwise the maximum is 0.
    VScTestletQus->setMaximum(lowest > tw::height(frascnario) ? tw::bottom(lblscqu1) + tw::height(picscqus) : 0);
    // Maximum equals the picture width, so the largest value moves the picture's left edge to
    // minus its width.
    if (tw::width(picscqus) > tw::width(frascnario)) {
        HScTestletQus->setMaximum(tw::width(picscqus));
        HScTestletQus->setVisible(true);
        HScTestletQus->raise();
    }
    // The bars go above the labels and the sub-question frame goes above everything, since the two
    // frames overlap.
    VScTestletQus->raise();
    m_subs.frame()->raise();

    // The read-only views disable the scenario; its scroll bars still move it.
    const bool readOnly = view.readOnly();
    for (QWidget *w : {static_cast<QWidget *>(lblscqu), static_cast<QWidget *>(lblscqu1), static_cast<QWidget *>(picscqus)})
        w->setEnabled(!readOnly);
}

// Writes the intro with the count; a count of 3 gives "It contains 3 questions". It sets both
// labels to the frame width minus 1000, fits their heights and stacks intro, text and picture one
// under another.
void TestletPanel::DispTestletScenario(const QString &scenario, int count)
{
    lblscqu->setText(QStringLiteral("This kind of task involves a scenario based testlet. It consists of the description "
                                    "of the scenario and questions based on the scenario. It contains ") +
                     QString::number(count) + QStringLiteral(" questions that relate to the scenario below\n"));
    tw::setWidth(lblscqu, tw::width(frascnario) - 1000);
    tw::setWidth(lblscqu1, tw::width(frascnario) - 1000);
    // CRLF becomes LF so the plain-text label doesn't show an extra break.
    lblscqu1->setText(QString(scenario).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    tw::fitHeight(lblscqu);
    tw::fitHeight(lblscqu1);
    lblscqu->setVisible(true);
    lblscqu1->setVisible(true);
    // This top is the origin that scrolling subtracts from.
    mintTestScnTop = tw::top(lblscqu);
    tw::setTop(lblscqu1, tw::bottom(lblscqu));
    tw::setTop(picscqus, tw::bottom(lblscqu1));
}

void TestletPanel::VScTestletQus_Change(int value)
{
    // The intro moves up by the value and the rest follow it. A top of 240 with value 360 gives
    // -120.
    tw::setTop(lblscqu, mintTestScnTop - value);
    tw::setTop(lblscqu1, tw::bottom(lblscqu));
    tw::setTop(picscqus, tw::bottom(lblscqu1));
}

void TestletPanel::HScTestletQus_Change(int value) { tw::setLeft(picscqus, -value); }

// Only the picture is hidden; the scenario text stays as it was.
void TestletPanel::clear()
{
    m_subs.clear();
    picscqus->setVisible(false);
}

void TestletPanel::resetScroll(ScrollReset why)
{
    // Turning the key off keeps the scenario's scroll position; every other reason sets it back to
    // 0.
    if (why != ScrollReset::KeyOff) {
        VScTestletQus->setValue(0);
        HScTestletQus->setValue(0);
    }
    m_subs.resetScroll(why);
}

} // namespace questiontypes
