// Show Answer and Reset in the exam window: the key shown in the question's own
// controls and taken away again, the button's colour as the state, what a move
// stores afterwards, and Reset with both answers.
#include "platform/msgbox.h"
#include "platform/twipgeometry.h"
#include "questiontypes/treenodes.h"
#include "support/examfixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <type_traits>

using namespace testing;
using namespace examtest;

namespace {

// Background colour that the tests expect on every row, place or box showing the key.
constexpr quint32 kKey = 0xC0FFC0;

// The button's colour is the Show Answer state: ButtonFace while off, White while on.
quint32 showAnsColour(frmExam *exam) { return backcolor::get(exam->cmdShowAns, 0); }

// AnsSelected stores an answer's Index, so expected values are taken from here in display order.
// For example, [1] is Router in q1.
QList<int> answerIndexes(TestDb &bank, int qid)
{
    return bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qid});
}

QList<int> stored(TestDb &bank, int qid)
{
    return bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ? ORDER BY Answer"), {qid});
}

// One colour per answer row, 1 to intAnsLbls, in the order shown.
QList<quint32> answerColours(frmExam *exam)
{
    QList<quint32> out;
    for (int k = 1; k <= choice(exam)->intAnsLbls; ++k)
        out << answerColour(exam, k);
    return out;
}

// The element `name(i)` of the window: the panel's own when it has one, otherwise a
// stand-in of the given kind placed in `frame`, as the panel lays out its places.
template <class T> T *panelElement(frmExam *exam, QWidget *frame, const QString &name, int i, const QString &text)
{
    // Builds names like "lblsetanswer(0)", the form the window uses for its indexed controls.
    const QString full = QStringLiteral("%1(%2)").arg(name).arg(i);
    if (T *w = exam->findChild<T *>(full))
        return w;
    auto *w = new T(frame);
    w->setObjectName(full);
    // Only labels take the empty text. A QLineEdit starts with "", which matches the empty text of
    // the fill rows.
    if constexpr (std::is_same_v<T, QLabel>)
        w->setText(text);
    // Places are 1500 twips apart. Place 0 is at left 240 and place 1 at left 1740, both 600 down
    // and 300 twips square.
    w->setGeometry(twips::toPx(240 + 1500 * i), twips::toPx(600), twips::toPx(300), twips::toPx(300));
    w->setVisible(true);
    return w;
}

QStringList treeKeys(QTreeWidget *tree)
{
    QStringList keys;
    for (QTreeWidgetItem *item : treenodes::all(tree))
        keys << treenodes::key(item);
    return keys;
}

} // namespace

class TestShowAnswer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void keyOnAndOffAndAcrossMoves()
    {
        TestDb bank;
        // Router, row 2, is the only key row.
        const int q1 = bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 1,
                                        {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}, {QStringLiteral("Switch"), false}});
        const int q2 = bank.addQuestion(QStringLiteral("Layer 3?"), QStringLiteral("S"), 1, {{QStringLiteral("Yes"), true}, {QStringLiteral("No"), false}});
        const int q3 = bank.addQuestions(1).first();
        drawExam(bank, {q1, q2, q3});
        frmExam *exam = openExam(3);
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);

        // Row 3 is wrong, so the key must replace this choice and not add to it.
        choose(exam, 3);   // the candidate's wrong choice
        click(exam, "cmdShowAns");
        QCOMPARE(showAnsColour(exam), colors::White);
        QCOMPARE(chosen(exam), QList<int>{2});
        QCOMPARE(answerColours(exam), (QList<quint32>{colors::WindowBackground, kKey, colors::WindowBackground}));

        // The second press takes the key away and does not bring the candidate's choice back.
        click(exam, "cmdShowAns");
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);
        // Turning the key off clears row 2 and does not bring back row 3, so nothing is chosen.
        QCOMPARE(chosen(exam), QList<int>{});
        QCOMPARE(answerColours(exam), QList<quint32>(3, colors::WindowBackground));

        // Next ends the state but keeps the key on screen, and stores it.
        click(exam, "cmdShowAns");
        click(exam, "cmdnext");
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);
        // Next with the key on stores Router's Index, and the question is not marked incorrect.
        QCOMPARE(stored(bank, q1), QList<int>{answerIndexes(bank, q1)[1]});
        QCOMPARE(bank.ints(QStringLiteral("SELECT Incorrect FROM QuestIds WHERE QId = ?"), {q1}), QList<int>{0});

        // So does Previous.
        click(exam, "cmdShowAns");
        QCOMPARE(showAnsColour(exam), colors::White);
        click(exam, "cmdPrev");
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);
        QCOMPARE(stored(bank, q2), QList<int>{answerIndexes(bank, q2)[0]});
        QCOMPARE(questionText(exam), QStringLiteral("Pick the router"));
        QCOMPARE(chosen(exam), QList<int>{2});
        // q1 comes back with its stored Router checked but without the key colour, because the
        // state ended on the move.
        QCOMPARE(answerColour(exam, 2), colors::WindowBackground);   // shown again as stored, unmarked
    }

    void singleChoiceMarksOnlyTheFirstKeyRow()
    {
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Two rows claim to be right"), QStringLiteral("S"), 1,
                                       {{QStringLiteral("First"), true}, {QStringLiteral("Other"), false}, {QStringLiteral("Second"), true}});
        // The display order is reversed, so "First", the first key row in the table, shows as row
        // 3. Only that row gets the key.
        drawExam(bank, {q, bank.addQuestions(1).first()}, true);   // shown as Second, Other, First
        frmExam *exam = openExam(2);
        click(exam, "cmdShowAns");
        QCOMPARE(chosen(exam), QList<int>{3});
        QCOMPARE(answerColours(exam), (QList<quint32>{colors::WindowBackground, colors::WindowBackground, kKey}));
    }

    void multipleChoiceKeepsTheCandidatesExtraTick()
    {
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Pick two"), QStringLiteral("M"), 1,
                                       {{QStringLiteral("TCP"), true}, {QStringLiteral("Cable"), false}, {QStringLiteral("UDP"), true}, {QStringLiteral("Hub"), false}});
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        // The candidate ticks Cable (wrong) and UDP (right).
        choose(exam, 2);
        choose(exam, 3);
        click(exam, "cmdShowAns");
        // The key adds TCP and keeps both ticks the candidate made. Only the two key rows are
        // coloured.
        QCOMPARE(chosen(exam), (QList<int>{1, 2, 3}));
        QCOMPARE(answerColours(exam), (QList<quint32>{kKey, colors::WindowBackground, kKey, colors::WindowBackground}));

        click(exam, "cmdShowAns");   // every tick goes, the candidate's too
        QCOMPARE(chosen(exam), QList<int>{});
        QCOMPARE(answerColours(exam), QList<quint32>(4, colors::WindowBackground));
        click(exam, "cmdnext");
        // With every tick gone, the move stores no answer.
        QCOMPARE(stored(bank, q), QList<int>{});
    }

    void keyBelowTheFrameIsScrolledIntoView()
    {
        TestDb bank;
        // Each answer wraps over many lines, so the sixth, the only right one, lies below the
        // visible frame.
        const QString longText = QStringLiteral("A long answer that wraps over several lines of the panel. ").repeated(12);
        QList<ChoiceSpec> choices;
        for (int i = 0; i < 6; ++i)
            choices << ChoiceSpec{longText, i == 5};
        const int q = bank.addQuestion(QStringLiteral("Which?"), QStringLiteral("S"), 1, choices);
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        QScrollBar *bar = choice(exam)->vsbQuestion;
        QVERIFY(bar->isVisible());
        // optAnswer is indexed from 1, so [6] is the sixth answer. Its laid-out top is in twips.
        const int keyTop = tw::top(choice(exam)->optAnswer[6]);
        QVERIFY(keyTop > tw::height(choice(exam)));

        bar->setValue(720);   // the press starts from the laid-out places
        click(exam, "cmdShowAns");
        // Scroll values are in twips. The bar jumps to the key's top, which puts the key at y 0 of
        // the view whatever the earlier value was.
        QCOMPARE(bar->value(), keyTop);
        QCOMPARE(choice(exam)->optAnswer[6]->y(), 0);
        QVERIFY(choice(exam)->optAnswer[6]->isChecked());

        click(exam, "cmdShowAns");
        QCOMPARE(bar->value(), 0);
        // Turning the key off resets the scroll to 0 and moves the key back to its laid-out top.
        QCOMPARE(tw::top(choice(exam)->optAnswer[6]), keyTop);
    }

    void resetAsksAndClears_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("chosenAfter");
        // The expected ticks after No: for S the key row alone, for M the candidate's B beside the
        // key rows A and C.
        QTest::newRow("S, Yes") << "S" << int(MsgBox::Yes) << QList<int>{};
        QTest::newRow("S, No") << "S" << int(MsgBox::No) << QList<int>{1};
        QTest::newRow("M, Yes") << "M" << int(MsgBox::Yes) << QList<int>{};
        QTest::newRow("M, No") << "M" << int(MsgBox::No) << QList<int>{1, 2, 3};
    }
    void resetAsksAndClears()
    {
        QFETCH(QString, type);
        QFETCH(int, answer);
        QFETCH(QList<int>, chosenAfter);
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Reset me"), type, 1,
                                       {{QStringLiteral("A"), true}, {QStringLiteral("B"), false}, {QStringLiteral("C"), type == QLatin1String("M")}});
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        choose(exam, 2);
        click(exam, "cmdShowAns");   // S: the key replaces the choice; M: B stays ticked beside the key

        MsgBox::clear();
        // The queued answer is returned by the next message box instead of waiting for a person.
        MsgBox::queueAnswer(answer);
        click(exam, "cmdReset");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, QStringLiteral("Do you want to reset the answers?"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Reset"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::YesNo | MsgBox::Question));
        // Reset ends the Show Answer state whichever button is pressed.
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);   // also after No
        QCOMPARE(chosen(exam), chosenAfter);
        // After Yes, row 1 loses the key colour. After No, the key stays shown.
        QCOMPARE(answerColour(exam, 1), answer == MsgBox::Yes ? colors::WindowBackground : kKey);

        click(exam, "cmdnext");
        // The move stores exactly the ticks left after Reset.
        QCOMPARE(bank.count(QStringLiteral("AnsSelected"), QStringLiteral("QId = %1").arg(q)), int(chosenAfter.size()));
    }

    void routerSimulationCommandsAreClearedAtOnce()
    {
        TestDb bank;
        const int sim = bank.addQuestion(QStringLiteral("Configure the router"), QStringLiteral("SIM"), 1, {});
        const int other = bank.addQuestion(QStringLiteral("Another one"), QStringLiteral("SIM"), 1, {});
        drawExam(bank, {sim, other});
        frmExam *exam = openExam(2);
        const QString typed = QStringLiteral("SELECT CmdTyped FROM Simulator_commands WHERE QId = ? ORDER BY \"Index\"");
        auto markAllTyped = [&] { bank.exec(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1")); };
        for (int i = 1; i <= 2; ++i) {
            // The first question gets commands with Index 1 and 2, the other question 3 and 4.
            bank.exec(QStringLiteral("INSERT INTO Simulator_commands (\"Index\", QId, Command) VALUES (?, ?, 'enable')"), {i, sim});
            bank.exec(QStringLiteral("INSERT INTO Simulator_commands (\"Index\", QId, Command) VALUES (?, ?, 'enable')"),
                      {i + 2, other});
        }

        // Show Answer opens the router-simulation window; its Save and Close marks the commands typed.
        whenModal([](QWidget *w) { click(w, "cmdsimuclose"); });
        click(exam, "cmdShowAns");
        QCOMPARE(showAnsColour(exam), colors::White);
        QCOMPARE(bank.ints(typed, {sim}), (QList<int>{1, 1}));
        QCOMPARE(bank.ints(typed, {other}), (QList<int>{0, 0}));
        // Marking every row first shows which rows the next step clears: only the current
        // question's.
        markAllTyped();
        click(exam, "cmdShowAns");
        QCOMPARE(showAnsColour(exam), colors::ButtonFace);
        QCOMPARE(bank.ints(typed, {sim}), (QList<int>{0, 0}));
        QCOMPARE(bank.ints(typed, {other}), (QList<int>{1, 1}));

        markAllTyped();
        MsgBox::queueAnswer(MsgBox::Yes);
        // Reset with Yes clears the typed flags at once, before any move.
        click(exam, "cmdReset");
        QCOMPARE(bank.ints(typed, {sim}), (QList<int>{0, 0}));
        QCOMPARE(bank.ints(typed, {other}), (QList<int>{1, 1}));
    }

    void subQuestionAnswersAreCleared_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("how");
        // Four rows: each scenario type with each way of taking answers back.
        for (const char *type : {"TL", "SML"})
            for (const char *how : {"Reset", "Show Answer twice"})
                QTest::addRow("%s, %s", type, how) << type << how;
    }
    void subQuestionAnswersAreCleared()
    {
        QFETCH(QString, type);
        QFETCH(QString, how);
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Scenario"), type, 1, {});
        const int other = bank.addQuestion(QStringLiteral("Another scenario"), type, 1, {});
        drawExam(bank, {q, other});
        frmExam *exam = openExam(2);
        const bool testlet = type == QLatin1String("TL");
        const QString answers = testlet ? QStringLiteral("Testlet_ScAns") : QStringLiteral("Simlet_Ans");
        const QString subs = testlet ? QStringLiteral("Testlet_ScsubQus") : QStringLiteral("Simlet_SubQus");
        // Three sub-questions of each question answered, the chosen answer's id stored and scored.
        for (int qid : {q, other}) {
            for (int sub = 1; sub <= 3; ++sub) {
                // Each sub-question gets right answer A selected and wrong answer B not, so AnsSel
                // sums to 3 per question.
                bank.exec(QStringLiteral("INSERT INTO %1 (Qid, SubQid, AnsId, Answer, CorrectAns, AnsSel) "
                                         "VALUES (?, ?, 1, 'A', 1, 1), (?, ?, 2, 'B', 0, 0)").arg(answers),
                          {qid, sub, qid, sub});
                // The two score tables order Qid and SubQid differently, so the parameters swap
                // with them.
                bank.exec(testlet ? QStringLiteral("INSERT INTO Testlet_ScsubQus (SubQid, subqtype, Qid, score) VALUES (?, 'S', ?, 1)")
                                  : QStringLiteral("INSERT INTO Simlet_SubQus (Qid, SubQid, SQtype, Score) VALUES (?, ?, 'S', 1)"),
                          testlet ? QVariantList{sub, qid} : QVariantList{qid, sub});
            }
        }
        // The question on screen is shown again with its rows.
        exam->ClearQuesControls(type);
        exam->DispQuestNOpts(q);
        const QString chosenSum = QStringLiteral("SELECT sum(AnsSel) FROM %1 WHERE Qid = ?").arg(answers);
        const QString scoreSum = QStringLiteral("SELECT sum(score) FROM %1 WHERE Qid = ?").arg(subs);

        if (how == QLatin1String("Reset")) {
            MsgBox::queueAnswer(MsgBox::Yes);
            click(exam, "cmdReset");
            // Reset clears all three sub-questions of the question on screen.
            QCOMPARE(bank.ints(chosenSum, {q}), QList<int>{0});
            QCOMPARE(bank.ints(scoreSum, {q}), QList<int>{0});
        } else {
            click(exam, "cmdShowAns");
            QCOMPARE(bank.ints(chosenSum, {q}), QList<int>{3});   // showing the key writes nothing
            click(exam, "cmdShowAns");
            // Turned off, the key takes back the sub-question on screen only.
            QCOMPARE(bank.ints(chosenSum, {q}), QList<int>{2});
            QCOMPARE(bank.ints(scoreSum, {q}), QList<int>{2});
        }
        // The other question keeps its 3 selections and its score of 3 whichever way was used.
        QCOMPARE(bank.ints(chosenSum, {other}), QList<int>{3});
        QCOMPARE(bank.ints(scoreSum, {other}), QList<int>{3});
    }

    void hotSpotMarkerGoesToTheTarget()
    {
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Click the router"), QStringLiteral("HS"), 1, {});
        // The picture covers 6000 x 4000 twips from the origin. The target is a 600-twip square at
        // (1200, 900).
        bank.exec(QStringLiteral("INSERT INTO ImgCoord (QId, CtlType, CtlPath, CtlLeft, CtlTop, CtlWidth, CtlHeight) "
                                 "VALUES (?, 'PictureBox', 'hs.gif', 0, 0, 6000, 4000), (?, 'Image', '', 1200, 900, 600, 600)"),
                  {q, q});
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        QLabel *marker = child<QLabel>(exam, "Pichsicon");
        QLabel *picture = child<QLabel>(exam, "Pichstype");
        QVERIFY(marker && picture);
        // The candidate's own click in the middle of the picture shows the marker first.
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(picture->width() / 2, picture->height() / 2));
        QVERIFY(marker->isVisible());

        click(exam, "cmdShowAns");
        QVERIFY(marker->isVisible());
        // The target's corner in the picture's own coordinates, at the size the picture is shown.
        QCOMPARE(marker->pos(), QPoint(qRound(1200.0 * picture->width() / 6000), qRound(900.0 * picture->height() / 4000)));
        click(exam, "cmdShowAns");
        // Turning the key off hides the marker, including the position the candidate clicked.
        QVERIFY(!marker->isVisible());

        click(exam, "cmdShowAns");
        MsgBox::queueAnswer(MsgBox::Yes);
        click(exam, "cmdReset");
        // Reset with Yes after the key is on also leaves no marker.
        QVERIFY(!marker->isVisible());
    }

    void placesAndBoxesShowTheKey_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("isLabel");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<quint32>("emptyColour");
        // Dispcoranssrno is the place number an answer belongs to, with 0 meaning none. BGP goes
        // to place 1 and OSPF to place 2.
        const QString dragRows = QStringLiteral("INSERT INTO %1 (QID, AnsSrNo, Answer, Dispcoranssrno) VALUES "
                                                "(?, 1, 'OSPF', 2), (?, 2, 'RIP', 0), (?, 3, 'BGP', 1)");
        // The fill rows mark BGP and OSPF as visible, so box 1 shows BGP and box 2 shows OSPF.
        // Both row kinds give the same key.
        const QString fillRows = QStringLiteral("INSERT INTO %1 (QId, AnsSrNo, Answer, %2) VALUES "
                                                "(?, 1, 'BGP', 1), (?, 2, 'RIP', 0), (?, 3, 'OSPF', 1)");
        QTest::newRow("DT") << "DT" << dragRows.arg(QStringLiteral("dragdroptype")) << "lblsetanswer" << true
                            << "PlaceHolder" << quint32(0xFFC0C0);
        QTest::newRow("DT1") << "DT1" << dragRows.arg(QStringLiteral("DragDropType1")) << "lblsetans" << true
                             << "PlaceHolder" << quint32(0xC0E0FF);
        QTest::newRow("F1") << "F1" << fillRows.arg(QStringLiteral("FillNBlankType1"), QStringLiteral("AnsCtlVisible"))
                            << "txtfillans" << false << "" << quint32(0xFFFFC0);
        QTest::newRow("F2") << "F2" << fillRows.arg(QStringLiteral("FillNBlankType2"), QStringLiteral("CtlVisible"))
                            << "txtfilltype2" << false << "" << quint32(0xC0E0FF);
    }
    void placesAndBoxesShowTheKey()
    {
        QFETCH(QString, type);
        QFETCH(QString, table);
        QFETCH(QString, element);
        QFETCH(bool, isLabel);
        QFETCH(QString, emptyText);
        QFETCH(quint32, emptyColour);
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Routing protocols: *************** and ***************"), type, 1, {});
        bank.exec(table, {q, q, q});
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        QWidget *frame = exam->findChild<QGroupBox *>(type == QLatin1String("DT")    ? QStringLiteral("FramDragTyp")
                                                      : type == QLatin1String("F1") ? QStringLiteral("FrafillType1")
                                                      : type == QLatin1String("DT1") ? QStringLiteral("FraDragType1qus")
                                                                                     : QStringLiteral("FraFillType2"));
        QList<QWidget *> places;
        for (int i = 0; i < 2; ++i) {
            QWidget *w = isLabel ? static_cast<QWidget *>(panelElement<QLabel>(exam, frame, element, i, emptyText))
                                 : static_cast<QWidget *>(panelElement<QLineEdit>(exam, frame, element, i, emptyText));
            // Real controls may start hidden, so every place is shown before the check.
            w->setVisible(true);
            places << w;
        }
        auto text = [isLabel](QWidget *w) {
            return isLabel ? static_cast<QLabel *>(w)->text() : static_cast<QLineEdit *>(w)->text();
        };

        click(exam, "cmdShowAns");
        // Place k takes the row whose key number is k; box k the k-th visible row.
        const QStringList key{QStringLiteral("BGP"), QStringLiteral("OSPF")};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(text(places[i]), key[i]);
            QCOMPARE(backcolor::get(places[i], 0), kKey);
            if (type == QLatin1String("DT"))
                QVERIFY(tw::width(places[i]) >= 900);   // a short answer still fills a readable place
        }

        // Turning the key off returns each place to its type's empty text and colour.
        click(exam, "cmdShowAns");
        for (QWidget *w : places) {
            QCOMPARE(text(w), emptyText);
            QCOMPARE(backcolor::get(w, 0), emptyColour);
        }
    }

    void treeShowsTheKeyInPlaceOfThePlacedItems()
    {
        TestDb bank;
        const int q = bank.addQuestion(QStringLiteral("Sort the protocols"), QStringLiteral("TW"), 1, {});
        bank.exec(QStringLiteral("INSERT INTO NodeQus (Qid, Nodeid, Parentnodeid, NodeName) VALUES "
                                 "(?, 1, 0, 'Routing'), (?, 2, 1, 'Interior'), (?, 3, 1, 'Exterior')"),
                  {q, q, q});
        // Lost links to node 9, which does not exist, so it has no place in the key.
        bank.exec(QStringLiteral("INSERT INTO NodeAns (Qid, AnsId, NodeAnswer, LinkNodeid) VALUES "
                                 "(?, 10, 'OSPF', 2), (?, 11, 'BGP', 3), (?, 12, 'Lost', 9)"),
                  {q, q, q});
        drawExam(bank, {q, bank.addQuestions(1).first()});
        frmExam *exam = openExam(2);
        auto *tree = exam->findChild<QTreeWidget *>(QStringLiteral("TvwQuestion"));
        QVERIFY(tree);
        // The candidate files OSPF under "Exterior".
        QTreeWidgetItem *exterior = treenodes::find(tree, QStringLiteral("P3"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(exterior).center());
        auto *list = exam->findChild<QListWidget *>(QStringLiteral("lstanswer"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        // Adding the first list row, OSPF (answer 10), under Exterior gives the key "P3CH10".
        click(exam, "cmdtreeadd");
        QCOMPARE(treeKeys(tree), (QStringList{QStringLiteral("RC1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P3CH10")}));

        click(exam, "cmdShowAns");
        // The key replaces the candidate's item. OSPF goes under Interior (P2CH10) and BGP under
        // Exterior (P3CH11). Lost is left out.
        QCOMPARE(treeKeys(tree), (QStringList{QStringLiteral("RC1"), QStringLiteral("P2"), QStringLiteral("P2CH10"), QStringLiteral("P3"), QStringLiteral("P3CH11")}));
        QTreeWidgetItem *bgp = treenodes::find(tree, QStringLiteral("P3CH11"));
        QCOMPARE(bgp->text(0), QStringLiteral("BGP"));
        // The item's tag holds the answer id, 11 for BGP.
        QCOMPARE(bgp->data(0, treenodes::TagRole).toInt(), 11);
        QVERIFY(treenodes::find(tree, QStringLiteral("P3"))->isExpanded());

        click(exam, "cmdShowAns");
        // Turning the key off removes every placed item, including the one the candidate placed.
        QCOMPARE(treeKeys(tree), (QStringList{QStringLiteral("RC1"), QStringLiteral("P2"), QStringLiteral("P3")}));
    }
};

QTEST_MAIN(TestShowAnswer)
#include "tst_showanswer.moc"
