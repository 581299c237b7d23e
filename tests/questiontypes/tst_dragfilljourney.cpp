// A learn-mode session in the exam window over the drag, fill-in and matching types,
// answered with the mouse and the keyboard: moving on stores, moving back shows the
// answers again, Show Answer and Reset act on the panel shown; the exam-mode and
// saved-result views of the same questions.
#include "exam/frmexam.h"
#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "support/dragfillrows.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace testing;
using namespace examtest;

namespace {

// The run of asterisks that marks a drop place or blank in question text; DT and F1 each contain
// two.
QString blank() { return QStringLiteral("***************"); }

template <class T> T *named(frmExam *exam, const QString &name) { return exam->findChild<T *>(name); }

// Checks the elements "<array>(0)" to "<array>(11)" and returns the first visible one whose
// trimmed text equals the answer. Only these 12 indices are searched; with no match it warns and
// returns nullptr.
QLabel *tileShowing(frmExam *exam, const QString &array, const QString &answer)
{
    for (int i = 0; i < 12; ++i) {
        auto *t = named<QLabel>(exam, QStringLiteral("%1(%2)").arg(array).arg(i));
        if (t && t->isVisible() && t->text().trimmed() == answer)
            return t;
    }
    qWarning("no tile shows %s", qPrintable(answer));
    return nullptr;
}

// QIds of the five questions, which drawExam puts in this order: DT, DT1, F1, F2, D.
struct Exam {
    int dt = 0, dt1 = 0, f1 = 0, f2 = 0, d = 0;
};

Exam addQuestions(TestDb &bank)
{
    Exam e;
    e.dt = bank.addQuestion(QStringLiteral("A %1 forwards frames;\r\na %2 routes packets.").arg(blank(), blank()),
                            QStringLiteral("DT"), 1, {});
    addDragRows(bank, QStringLiteral("dragdroptype"), e.dt,
                dragRows({QStringLiteral("switch"), QStringLiteral("router"), QStringLiteral("hub")}, 2));
    e.dt1 = bank.addQuestion(QStringLiteral("Name the devices."), QStringLiteral("DT1"), 1, {});
    addDragRows(bank, QStringLiteral("DragDropType1"), e.dt1,
                dragRows({QStringLiteral("Router"), QStringLiteral("Switch"), QStringLiteral("Firewall")}, 2));
    addPicture(bank, e.dt1, QStringLiteral("pictures/devices.png"), 300, 120);
    // Layout values are in twips; at 15 per pixel, (150,150,1500,375) becomes (10,10,100,25) px
    // and the second place starts at x=160.
    addLayout(bank, QStringLiteral("Coordinates"), e.dt1, QStringLiteral("Label"), 150, 150, 1500, 375);
    addLayout(bank, QStringLiteral("Coordinates"), e.dt1, QStringLiteral("Label"), 2400, 150, 1500, 375);
    addLayout(bank, QStringLiteral("Coordinates"), e.dt1, QStringLiteral("PictureBox"), 0, 0, 4500, 1800);
    e.f1 = bank.addQuestion(QStringLiteral("TCP opens with %1 and %2.").arg(blank(), blank()), QStringLiteral("F1"), 1, {});
    addFillRows(bank, QStringLiteral("FillNBlankType1"), e.f1, {QStringLiteral("SYN"), QStringLiteral("ACK")});
    e.f2 = bank.addQuestion(QStringLiteral("Type the ports."), QStringLiteral("F2"), 1, {});
    addFillRows(bank, QStringLiteral("FillNBlankType2"), e.f2, {QStringLiteral("443"), QStringLiteral("22")});
    addPicture(bank, e.f2, QStringLiteral("pictures/ports.png"), 300, 120);
    // The two F2 text boxes sit at (10,10) and (10,60) px, each 80 by 25 px.
    addLayout(bank, QStringLiteral("Coordinates1"), e.f2, QStringLiteral("TextBox"), 150, 150, 1200, 375);
    addLayout(bank, QStringLiteral("Coordinates1"), e.f2, QStringLiteral("TextBox"), 150, 900, 1200, 375);
    addLayout(bank, QStringLiteral("Coordinates1"), e.f2, QStringLiteral("PictureBox"), 0, 0, 4500, 1800);
    e.d = bank.addQuestion(QStringLiteral("Match the services & ports."), QStringLiteral("D"), 1, {});
    addMatching(bank, e.d, {{QStringLiteral("HTTPS"), QStringLiteral("443")}, {QStringLiteral("SSH"), QStringLiteral("22")}}, 1);
    // Fixes the exam order of the five questions, which every walk through the exam below depends
    // on.
    drawExam(bank, {e.dt, e.dt1, e.f1, e.f2, e.d});
    return e;
}

// Runs a one-parameter query on the test database and returns the integer column.
QList<int> ints(TestDb &bank, const QString &sql, int qid) { return bank.ints(sql, {qid}); }

} // namespace

class TestDragFillJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }
    void learnSessionWithTheMouse();
    void examModeAndSavedResult();
    void resizedWindowKeepsTheLayout();
};

void TestDragFillJourney::learnSessionWithTheMouse()
{
    TestDb bank;
    const Exam e = addQuestions(bank);
    // Opens the exam with all five questions, starting on the first, DT.
    frmExam *exam = openExam(5);

    // Drag into text, with the mouse.
    QCOMPARE(exam->strQuestType, QStringLiteral("DT"));
    QVERIFY(named<QWidget>(exam, QStringLiteral("FramDragTyp"))->isVisible());
    // "switch" goes to place 0 and "hub" to place 1. On moving on, each stored row holds the
    // 1-based number of the answer dropped on that place, or 0: switch is answer 1 and hub is
    // answer 3, giving {1,3,0}.
    mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("switch")),
              named<QLabel>(exam, QStringLiteral("lblsetanswer(0)")));
    mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("hub")),
              named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")));
    click(exam, "cmdnext");
    QCOMPARE(ints(bank, QStringLiteral("SELECT AnsSel FROM dragdroptype WHERE QID = ? ORDER BY AnsSrNo"), e.dt),
             (QList<int>{1, 3, 0}));

    // Drag onto the picture.
    QCOMPARE(exam->strQuestType, QStringLiteral("DT1"));
    // The drag frame used for text questions is hidden for the picture type.
    QVERIFY(!named<QWidget>(exam, QStringLiteral("FramDragTyp"))->isVisible());
    mouseDrag(tileShowing(exam, QStringLiteral("lblansoption"), QStringLiteral("Router")),
              named<QLabel>(exam, QStringLiteral("lblsetans(0)")));
    mouseDrag(tileShowing(exam, QStringLiteral("lblansoption"), QStringLiteral("Switch")),
              named<QLabel>(exam, QStringLiteral("lblsetans(1)")));
    click(exam, "cmdnext");

    // Fill in the text and on the picture.
    QCOMPARE(exam->strQuestType, QStringLiteral("F1"));
    QTest::mouseClick(named<QLineEdit>(exam, QStringLiteral("txtfillans(0)")), Qt::LeftButton);
    // The text is stored as typed, in lower case.
    QTest::keyClicks(named<QLineEdit>(exam, QStringLiteral("txtfillans(0)")), QStringLiteral("syn"));
    click(exam, "cmdnext");
    QCOMPARE(exam->strQuestType, QStringLiteral("F2"));
    // Only the second F2 box gets text; the first stays empty and is stored as a null text.
    QTest::keyClicks(named<QLineEdit>(exam, QStringLiteral("txtfilltype2(1)")), QStringLiteral("22"));
    click(exam, "cmdnext");

    // The matching question shows its text; Show Answer opens its key, Close ends Show Answer.
    QCOMPARE(exam->strQuestType, QStringLiteral("D"));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblDragNDropQus"))->text(), QStringLiteral("Match the services & ports."));
    QStringList answers;
    quint32 colourWhileOpen = 0;
    // Runs while the key window is open: it reads the Show Answer colour and both answers, then
    // clicks Close. The scope guard closes the window if it is still visible when the handler
    // exits, so the nested loop always ends.
    whenModal([&](QWidget *w) {
        auto closeAnyway = qScopeGuard([w] { if (w->isVisible()) w->close(); });
        colourWhileOpen = backcolor::get(exam->cmdShowAns, 0);
        for (int i = 1; i <= 2; ++i)
            answers << w->findChild<QLabel *>(QStringLiteral("lblAnswer(%1)").arg(i))->text();
        w->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    });
    click(exam, "cmdShowAns");
    QCOMPARE(answers, (QStringList{QStringLiteral("443"), QStringLiteral("22")}));
    // The button is white while the key window is open and back to the button face colour after
    // Close.
    QCOMPARE(colourWhileOpen, colors::White);
    QCOMPARE(backcolor::get(exam->cmdShowAns, 0), colors::ButtonFace);

    // Back again: every answer comes back.
    click(exam, "cmdPrev");
    QCOMPARE(named<QLineEdit>(exam, QStringLiteral("txtfilltype2(1)"))->text(), QStringLiteral("22"));
    click(exam, "cmdPrev");
    QCOMPARE(named<QLineEdit>(exam, QStringLiteral("txtfillans(0)"))->text(), QStringLiteral("syn"));
    click(exam, "cmdPrev");
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetans(0)"))->text(), QStringLiteral("Router"));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetans(1)"))->text(), QStringLiteral("Switch"));
    click(exam, "cmdPrev");
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(0)"))->text(), QStringLiteral("switch"));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("hub"));

    // Show Answer puts the key on the places, pressed again takes it away; Reset empties them.
    click(exam, "cmdShowAns");
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("router"));
    QCOMPARE(backcolor::get(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")), 0), 0xC0FFC0u);
    click(exam, "cmdShowAns");
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("PlaceHolder"));
    mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("router")),
              named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")));
    // Reset asks first; the queued Yes lets it empty the places.
    MsgBox::queueAnswer(MsgBox::Yes);
    click(exam, "cmdReset");
    QCOMPARE(MsgBox::last().text, QStringLiteral("Do you want to reset the answers?"));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("PlaceHolder"));
    mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("router")),
              named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")));
    click(exam, "cmdnext");

    // What the database holds: the answers (Reset emptied the first place), the
    // attempted flags and the verdicts.
    QCOMPARE(ints(bank, QStringLiteral("SELECT AnsSel FROM dragdroptype WHERE QID = ? ORDER BY AnsSrNo"), e.dt),
             (QList<int>{0, 2, 0}));
    QCOMPARE(ints(bank, QStringLiteral("SELECT AnsSel FROM DragDropType1 WHERE QID = ? ORDER BY AnsSrNo"), e.dt1),
             (QList<int>{1, 2, 0}));
    QCOMPARE(bank.texts(QStringLiteral("SELECT AnsSel FROM FillNBlankType1 WHERE QId = ? ORDER BY AnsSrNo"), {e.f1}),
             (QStringList{QStringLiteral("syn"), QString()}));
    QCOMPARE(bank.texts(QStringLiteral("SELECT AnsSel FROM FillNBlankType2 WHERE QId = ? ORDER BY AnsSrNo"), {e.f2}),
             (QStringList{QString(), QStringLiteral("22")}));
    // Attempted in exam order is 1 for the first four questions and 0 for the matching question.
    QCOMPARE(bank.ints(QStringLiteral("SELECT Attempted FROM QuestIds ORDER BY \"Index\"")), (QList<int>{1, 1, 1, 1, 0}));
    // DT, with its first place emptied by Reset, counts as incorrect; DT1, with Router and Switch
    // placed, counts as correct; F1 counts as incorrect.
    QCOMPARE(ints(bank, QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), e.dt), (QList<int>{1}));
    QCOMPARE(ints(bank, QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), e.dt1), (QList<int>{0}));
    QCOMPARE(ints(bank, QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), e.f1), (QList<int>{1}));
}

void TestDragFillJourney::examModeAndSavedResult()
{
    TestDb bank;
    const Exam e = addQuestions(bank);
    {
        // The true argument opens the exam mode, where Show Answer is hidden.
        frmExam *exam = openExam(5, true);
        QVERIFY(!exam->cmdShowAns->isVisible());
        // router is answer 2, dropped on the second place; moving on stores {0,2,0}.
        mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("router")),
                  named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")));
        for (int i = 0; i < 4; ++i)
            click(exam, "cmdnext");
        QCOMPARE(exam->strQuestType, QStringLiteral("D"));   // its text only: nothing to answer
        click(exam, "cmdPrev");
        QCOMPARE(exam->strQuestType, QStringLiteral("F2"));
    }
    QCOMPARE(ints(bank, QStringLiteral("SELECT AnsSel FROM dragdroptype WHERE QID = ? ORDER BY AnsSrNo"), e.dt),
             (QList<int>{0, 2, 0}));
    // Drop every window so the next get builds a fresh exam window for the saved result.
    forms::destroyAll();

    // A saved result: the stored answers, shown read-only; moving on writes nothing.
    bank.exec(QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = 'SYN' WHERE QId = ? AND AnsSrNo = 1"), {e.f1});
    // Joins each stored answer field and Attempted flag into one text per row, so comparing before
    // and after proves nothing was written. COALESCE stops a null AnsSel from nulling the whole
    // row.
    const auto state = [&bank] {
        return bank.texts(QStringLiteral("SELECT QID||':'||AnsSrNo||':'||AnsRnd||':'||AnsSel FROM dragdroptype UNION ALL "
                                         "SELECT QID||':'||AnsSrNo||':'||AnsRnd||':'||AnsSel FROM DragDropType1 UNION ALL "
                                         "SELECT QId||':'||AnsSrNo||':'||COALESCE(AnsSel, '-') FROM FillNBlankType1 "
                                         "UNION ALL SELECT QId||':'||Attempted FROM QuestIds"));
    };
    const QStringList before = state();
    // Opens the next exam window in saved-result mode, showing the stored answers.
    logic::session().gblnSavedRes = logic::kTrue;
    frmExam *exam = forms::get<frmExam>();
    exam->showForm();
    QCOMPARE(exam->strQuestType, QStringLiteral("DT"));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("router"));
    QLabel *tile = tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("hub"));
    // Answer tiles are disabled, so this drag leaves the first place on "PlaceHolder".
    QVERIFY(!tile->isEnabled());
    mouseDrag(tile, named<QLabel>(exam, QStringLiteral("lblsetanswer(0)")));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(0)"))->text(), QStringLiteral("PlaceHolder"));
    click(exam, "cmdnext");
    click(exam, "cmdnext");
    QCOMPARE(named<QLineEdit>(exam, QStringLiteral("txtfillans(0)"))->text(), QStringLiteral("SYN"));
    QVERIFY(!named<QLineEdit>(exam, QStringLiteral("txtfillans(0)"))->isEnabled());
    click(exam, "cmdPrev");
    click(exam, "cmdPrev");
    QCOMPARE(state(), before);
}

void TestDragFillJourney::resizedWindowKeepsTheLayout()
{
    TestDb bank;
    const Exam e = addQuestions(bank);
    frmExam *exam = openExam(5);
    const QSize start = exam->size();
    auto grow = [&](double factor) {
        // Scales both sides from the starting size; processEvents lets the new layout take effect
        // before measuring.
        exam->resize(int(start.width() * factor), int(start.height() * factor));
        QCoreApplication::processEvents();
    };
    // True if any visible widget whose name starts with places shares its top y with a visible
    // label whose name starts with texts and their rectangles intersect. Positions are mapped into
    // the exam window first.
    auto overlaps = [exam](const QString &places, const QString &texts) {
        for (QWidget *p : exam->findChildren<QWidget *>())
            if (p->isVisible() && p->objectName().startsWith(places))
                for (QLabel *t : exam->findChildren<QLabel *>())
                    if (t->isVisible() && t->objectName().startsWith(texts)
                        && p->mapTo(exam, QPoint()).y() == t->mapTo(exam, QPoint()).y()
                        && QRect(p->mapTo(exam, QPoint()), p->size()).intersects(QRect(t->mapTo(exam, QPoint()), t->size())))
                        return true;
        return false;
    };

    // Drag into text: a long answer dropped, then the window grows.
    QVERIFY(named<QWidget>(exam, QStringLiteral("FramDragTyp"))->isVisible());
    QLabel *tile = tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("router"));
    mouseDrag(tile, named<QLabel>(exam, QStringLiteral("lblsetanswer(0)")));
    grow(1.4);
    QVERIFY(!overlaps(QStringLiteral("lblsetanswer("), QStringLiteral("lblqusDrag(")));
    // After growing, the tile is at least as wide as its text, and the first place keeps at least
    // 900 twips (60 px).
    QVERIFY(tile->width() >= tile->fontMetrics().horizontalAdvance(tile->text()));
    QVERIFY(named<QLabel>(exam, QStringLiteral("lblsetanswer(0)"))->width() >= twips::toPx(900));
    // Still droppable with the mouse after the resize.
    mouseDrag(tileShowing(exam, QStringLiteral("lblselectans"), QStringLiteral("switch")),
              named<QLabel>(exam, QStringLiteral("lblsetanswer(1)")));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("switch"));

    // Drag onto the picture: the places stay on their rectangles of the picture.
    click(exam, "cmdnext");
    grow(1.1);
    // Places on the picture keep their twip rectangles at any window size: (2400,150,1500,375)
    // stays (160,10,100,25) px.
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetans(1)"))->geometry(), twips::rect(2400, 150, 1500, 375));
    QCOMPARE(named<QLabel>(exam, QStringLiteral("PicDragType1"))->size(), twips::rect(0, 0, 4500, 1800).size());
    click(exam, "cmdnext");
    grow(1.5);
    QVERIFY(!overlaps(QStringLiteral("txtfillans("), QStringLiteral("lblqusfill(")));
    click(exam, "cmdnext");
    grow(1.2);
    // The second F2 box stays at (10,60) px, 80 by 25.
    QCOMPARE(named<QLineEdit>(exam, QStringLiteral("txtfilltype2(1)"))->geometry(), twips::rect(150, 900, 1200, 375));
    click(exam, "cmdPrev");
    click(exam, "cmdPrev");
    click(exam, "cmdPrev");
    // Three steps back lead to DT, where the drop made after the resize survived. The stored rows
    // are {2,1,0]: router (answer 2) on the first place and switch (answer 1) on the second.
    QCOMPARE(named<QLabel>(exam, QStringLiteral("lblsetanswer(1)"))->text(), QStringLiteral("switch"));
    QCOMPARE(ints(bank, QStringLiteral("SELECT AnsSel FROM dragdroptype WHERE QID = ? ORDER BY AnsSrNo"), e.dt),
             (QList<int>{2, 1, 0}));
}

QTEST_MAIN(TestDragFillJourney)
#include "tst_dragfilljourney.moc"
