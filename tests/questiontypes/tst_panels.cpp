// The panel registry and how the exam window drives a panel: one panel per type
// code, looked up once per question, called for display, save, clear, key and reset.
#include "logic/typelogic.h"
#include "platform/msgbox.h"
#include "questiontypes/questionpanel.h"
#include "support/examfixture.h"

#include <QGroupBox>
#include <QTest>

using namespace testing;
using namespace examtest;

namespace {

// A panel that records what the exam window asks of it.
struct Calls {
    // Names of the panel calls, in the order the exam window made them.
    QStringList log;
    // Each QuestionView passed to display, kept so its text, text size and read-only state can be
    // checked.
    QList<questiontypes::QuestionView> views;
};
// Shared with the panels the registry creates. Tests reset it with g_calls = {} before opening an
// exam.
Calls g_calls;

// A panel for type code ZZ whose methods only log their calls, so the tests can see when and in
// what order the exam window calls it.
class RecordingPanel : public questiontypes::QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("ZZ"); }
    void build(QWidget *area, questiontypes::PanelHost *) override
    {
        // The frame is parented to the given area and starts hidden. display shows it, and
        // hideFrames hides it again.
        m_frame = new QGroupBox(area);
        m_frame->setObjectName(QStringLiteral("FraRecording"));
        m_frame->setVisible(false);
        g_calls.log << QStringLiteral("build");
    }
    void hideFrames() override { m_frame->setVisible(false); }
    void display(const questiontypes::QuestionView &view) override
    {
        m_frame->setVisible(true);
        g_calls.log << QStringLiteral("display %1").arg(view.qid);
        g_calls.views << view;
    }
    void save() override { g_calls.log << QStringLiteral("save"); }
    void clear() override { g_calls.log << QStringLiteral("clear"); }
    void showKey() override { g_calls.log << QStringLiteral("showKey"); }
    void hideKey() override { g_calls.log << QStringLiteral("hideKey"); }
    void reset() override { g_calls.log << QStringLiteral("reset"); }
    void setTextSize(int points) override { g_calls.log << QStringLiteral("textSize %1").arg(points); }

private:
    QGroupBox *m_frame = nullptr;
};

} // namespace

class TestPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initApplication();
        // Registering ZZ here, before any exam window opens, lets the windows built later include
        // this panel.
        questiontypes::registerPanel(QStringLiteral("ZZ"), [] { return std::make_unique<RecordingPanel>(); });
    }

    void everyTypeHasAPanelAndALogic()
    {
        // The twelve built-in codes. Each needs a panel reporting the same code and a matching
        // type logic.
        const QStringList codes{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("DT"), QStringLiteral("DT1"), QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("HS"), QStringLiteral("TW"), QStringLiteral("SML"), QStringLiteral("TL"), QStringLiteral("SIM")};   // registration order
        for (const QString &code : codes) {
            auto panel = questiontypes::createPanel(code);
            QVERIFY2(panel, qPrintable(code));
            QCOMPARE(panel->typeCode(), code);
            QVERIFY2(logic::typeLogic(code), qPrintable(code));
        }
        // Lookup is case-sensitive: S has a panel, s has none.
        QVERIFY(!questiontypes::createPanel(QStringLiteral("s")));   // codes are compared exactly
        // The built-in codes come first in registration order, ahead of ZZ, which initTestCase
        // registers.
        QCOMPARE(questiontypes::panelCodes().mid(0, 12), codes);
    }

    void examWindowBuildsEveryPanelOnce()
    {
        TestDb bank;
        drawExam(bank, bank.addQuestions(1));
        frmExam *exam = openExam(1);
        // Each panel's frame appears exactly once in the exam window, including ZZ's FraRecording,
        // so no panel is built twice.
        for (const char *name : {"fraQuestion", "FramDragTyp", "Fraselectans", "FraDragType1qus", "FraDragType1Ans",
                                 "FrafillType1", "FraFillType2", "FraHSType", "FraTreeviewType", "Framsimactx",
                                 "framsiminst", "framsimletqus", "frascnario", "fratestletqus", "FraRecording"})
            QCOMPARE(exam->findChildren<QWidget *>(QString::fromLatin1(name)).size(), 1);
        // A few inner widgets of the panels, checked only for presence.
        for (const char *name : {"lblsetans(11)", "txtfilltype2(11)", "Pichsicon", "Command1", "lblnote1",
                                 "VScdragdrop", "HScTestletQus", "vsbQuestion"})
            QVERIFY2(exam->findChild<QWidget *>(QString::fromLatin1(name)), name);
        QCOMPARE(exam->panel(QStringLiteral("S"))->typeCode(), QStringLiteral("S"));
        // UA has no panel, so the lookup gives null.
        QVERIFY(!exam->panel(QStringLiteral("UA")));
    }

    void aRegisteredPanelIsDrivenByTheExamWindow()
    {
        TestDb bank;
        const int mine = bank.addQuestion(QStringLiteral("A new kind of question"), QStringLiteral("ZZ"), 1, {});
        const int other = bank.addQuestions(1).first();
        drawExam(bank, {mine, other});
        g_calls = {};
        frmExam *exam = openExam(2);
        // Opening the exam builds the panel once and displays the first question, which is mine.
        QCOMPARE(g_calls.log, (QStringList{QStringLiteral("build"), QStringLiteral("display %1").arg(mine)}));
        QCOMPARE(g_calls.views.first().text, QStringLiteral("A new kind of question"));
        // The default text size is 12, and the view is not read-only during a live exam.
        QCOMPARE(g_calls.views.first().textSize, 12);
        QVERIFY(!g_calls.views.first().readOnly());
        QVERIFY(child<QGroupBox>(exam, "FraRecording")->isVisible());
        QVERIFY(!choice(exam)->isVisible());

        g_calls.log.clear();
        // Show Answer toggles: the first click calls showKey and the second calls hideKey.
        click(exam, "cmdShowAns");
        click(exam, "cmdShowAns");
        // Reset asks for confirmation, and the queued Yes lets it go on to the panel's reset.
        MsgBox::queueAnswer(MsgBox::Yes);
        click(exam, "cmdReset");
        // Increasing the font passes the next size, 13, to the panel.
        exam->mnuIncFont->trigger();
        // Next saves the answer and then clears the panel. The other question, of another type, is
        // then shown with this frame hidden.
        click(exam, "cmdnext");
        QCOMPARE(g_calls.log, (QStringList{QStringLiteral("showKey"), QStringLiteral("hideKey"), QStringLiteral("reset"), QStringLiteral("textSize 13"), QStringLiteral("save"), QStringLiteral("clear")}));
        QVERIFY(!child<QGroupBox>(exam, "FraRecording")->isVisible());
        QCOMPARE(questionText(exam), QStringLiteral("Question %1").arg(other));
    }
};

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
