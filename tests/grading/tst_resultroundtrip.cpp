// A saved result of each rich question type, through the windows: the question
// answered in the exam window as a candidate does, graded, saved, reopened from the
// saved-results list with the same figures and grid, and reviewed read-only with
// the same answer on screen and nothing written.
#include "gradingfixture.h"

#include "app/frmmode.h"
#include "logic/typelogic.h"
#include "platform/backcolor.h"
#include "questiontypes/dragcontroller.h"
#include "questiontypes/simulatorwindow.h"
#include "questiontypes/treenodes.h"
#include "support/dragfillrows.h"
#include "support/richrows.h"
#include "support/richrowsB.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace testing;
using namespace gradingtest;

namespace {

// How a question gets answered; in the data rows Right makes the exam 100 %, Partly 75 % and Wrong
// or Unanswered 50 %, since the second question is always right.
enum class Kind { Right, Wrong, Partly, Unanswered };

// Fifteen asterisks mark a gap in the text of the DT and F1 questions, which put two of them in
// through arg().
QString blank() { return QStringLiteral("***************"); }

// Null when no child has that name or the child isn't of type T, so callers check before use.
template <class T> T *named(QWidget *w, const QString &name) { return w->findChild<T *>(name); }

// Every row of every table, to see that nothing was written.
QStringList everyTable()
{
    // Lists the user tables by name from sqlite_master, leaving out SQLite's own sqlite_ tables.
    QStringList tables;
    for (db::Recordset rs(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                         "ORDER BY name"));
         !rs.eof(); rs.moveNext())
        tables << rs.textField(0);
    // Each row is dumped as "table|cell|cell…" in rowid order, with NULL written as <null> so it
    // differs from an empty string; two dumps differ on any insert, update or delete.
    QStringList out;
    for (const QString &table : std::as_const(tables))
        for (db::Recordset rs(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)); !rs.eof(); rs.moveNext()) {
            QStringList cells{table};
            for (int i = 0; i < rs.fieldCount(); ++i)
                cells << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
    return out;
}

// --- the question of each type ---------------------------------------------------

const QList<SubQuestion> &subQuestions()
{
    // Shared by the simlet and the testlet: sub-question 1 is single choice with option 2 right,
    // sub-question 2 is multiple choice with options 1 and 3 right.
    static const QList<SubQuestion> subs{{1, QStringLiteral("Which is link-state?"), QStringLiteral("S"),
                                          {{1, QStringLiteral("RIP"), false}, {2, QStringLiteral("OSPF"), true}}},
                                         {2, QStringLiteral("Which are private?"), QStringLiteral("M"),
                                          {{1, QStringLiteral("10.0.0.0/8"), true},
                                           {2, QStringLiteral("8.8.8.0/24"), false},
                                           {3, QStringLiteral("172.16.0.0/12"), true}}}};
    return subs;
}

// Adds one question of the given type code with the rows its panel needs and returns its id; an
// unknown code stops the run through qFatal, and the return after it is never reached.
int addQuestionOf(TestDb &bank, const QString &type)
{
    if (type == QLatin1String("D")) {
        const int q = bank.addQuestion(QStringLiteral("Match the services & ports."), type, 1, {});
        addMatching(bank, q, {{QStringLiteral("HTTPS"), QStringLiteral("443")}, {QStringLiteral("SSH"), QStringLiteral("22")}}, 1);
        return q;
    }
    if (type == QLatin1String("DT")) {
        const int q = bank.addQuestion(QStringLiteral("A %1 forwards frames;\r\na %2 routes packets.").arg(blank(), blank()),
                                       type, 1, {});
        // answer() treats switch and router on places 0 and 1 as right, so hub is the tile left
        // over.
        addDragRows(bank, QStringLiteral("dragdroptype"), q,
                    dragRows({QStringLiteral("switch"), QStringLiteral("router"), QStringLiteral("hub")}, 2));
        return q;
    }
    if (type == QLatin1String("DT1")) {
        const int q = bank.addQuestion(QStringLiteral("Name the devices."), type, 1, {});
        addDragRows(bank, QStringLiteral("DragDropType1"), q,
                    dragRows({QStringLiteral("Router"), QStringLiteral("Switch"), QStringLiteral("Firewall")}, 2));
        addPicture(bank, q, QStringLiteral("pictures/devices.png"), 300, 120);
        // The two Label places and the PictureBox are laid out in twips in the Coordinates table,
        // one row per control.
        addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 150, 150, 1500, 375);
        addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("Label"), 2400, 150, 1500, 375);
        addLayout(bank, QStringLiteral("Coordinates"), q, QStringLiteral("PictureBox"), 0, 0, 4500, 1800);
        return q;
    }
    if (type == QLatin1String("F1")) {
        const int q = bank.addQuestion(QStringLiteral("TCP opens with %1 and %2.").arg(blank(), blank()), type, 1, {});
        addFillRows(bank, QStringLiteral("FillNBlankType1"), q, {QStringLiteral("SYN"), QStringLiteral("ACK")});
        return q;
    }
    if (type == QLatin1String("F2")) {
        const int q = bank.addQuestion(QStringLiteral("Type the ports."), type, 1, {});
        addFillRows(bank, QStringLiteral("FillNBlankType2"), q, {QStringLiteral("443"), QStringLiteral("22")});
        addPicture(bank, q, QStringLiteral("pictures/ports.png"), 300, 120);
        // The two TextBox places for the typed ports sit one above the other in the Coordinates1
        // table.
        addLayout(bank, QStringLiteral("Coordinates1"), q, QStringLiteral("TextBox"), 150, 150, 1200, 375);
        addLayout(bank, QStringLiteral("Coordinates1"), q, QStringLiteral("TextBox"), 150, 900, 1200, 375);
        addLayout(bank, QStringLiteral("Coordinates1"), q, QStringLiteral("PictureBox"), 0, 0, 4500, 1800);
        return q;
    }
    if (type == QLatin1String("HS"))   // a picture of 3000 x 1500 twips, the target (600, 300)-(1200, 900)
        return addHotSpot(bank, QStringLiteral("Click the console port."), QStringLiteral("pictures\\rear.png"), QSize(200, 100),
                          QRect(QPoint(600, 300), QPoint(1200, 900)));
    // Node 1 is the root and 11 and 12 its children; TCP belongs under 11 and ICMP under 12, which
    // placeInTree reaches by the keys P11 and P12.
    if (type == QLatin1String("TW"))
        return addTree(bank, QStringLiteral("File the protocols."),
                       {{1, 0, QStringLiteral("Layers")}, {11, 1, QStringLiteral("Transport")}, {12, 1, QStringLiteral("Internet")}},
                       {{1, QStringLiteral("TCP"), 11}, {2, QStringLiteral("ICMP"), 12}});
    if (type == QLatin1String("SML"))
        return addSimlet(bank, QStringLiteral("Two routers."), subQuestions());
    if (type == QLatin1String("TL"))
        return addTestlet(bank, QStringLiteral("A branch office."), subQuestions());
    if (type == QLatin1String("SIM"))
        return addSimulation(bank, QStringLiteral("Name the router."), QStringLiteral("Name the router Edge."),
                             {{1, QStringLiteral("enable"), QStringLiteral("R1"), QStringLiteral(">")},
                              {2, QStringLiteral("hostname <name>"), QStringLiteral("R1"), QStringLiteral("(config)#")}});
    qFatal("no question of type %s", qPrintable(type));
    return 0;
}

// --- answering as a candidate -------------------------------------------------------

// The tile of `array` showing `text`, by its index in the tile list.
int tileOf(QWidget *w, const QString &array, const QString &text)
{
    // Looks at the first twelve tiles of the array and matches only visible ones by trimmed text;
    // -1 when none matches, which is then passed on to drop() as it is.
    for (int i = 0; i < 12; ++i) {
        auto *t = named<QLabel>(w, QStringLiteral("%1(%2)").arg(array).arg(i));
        if (t && t->isVisible() && t->text().trimmed() == text)
            return i;
    }
    return -1;
}

questiontypes::DragController *controllerIn(QWidget *w, const char *frame)
{
    QFrame *f = named<QFrame>(w, QString::fromLatin1(frame));
    // Null when the frame isn't found; dropTiles then fails on its QVERIFY.
    return f ? f->findChild<questiontypes::DragController *>(QStringLiteral("dragController")) : nullptr;
}

// Drops the tiles showing `texts` on places 0, 1, ... through the panel's drag controller.
void dropTiles(QWidget *w, const char *frame, const char *tiles, const QStringList &texts)
{
    questiontypes::DragController *drag = controllerIn(w, frame);
    QVERIFY(drag);
    for (int place = 0; place < texts.size(); ++place)
        drag->drop(tileOf(w, QString::fromLatin1(tiles), texts.at(place)), place);
}

void typeInto(QWidget *w, const QString &box, const QString &text)
{
    auto *edit = named<QLineEdit>(w, box);
    QVERIFY(edit);
    // The click gives the box focus so the keys that follow land in it.
    QTest::mouseClick(edit, Qt::LeftButton);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else   // a key of a keyboard layout that has it
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks the hot-spot picture at (x, y) twips of the picture, at the size it is shown.
void clickPicture(QWidget *w, int x, int y)
{
    auto *picture = named<QLabel>(w, QStringLiteral("Pichstype"));
    QVERIFY(picture);
    // Scales twips to the pixels the picture is shown at; shown at 200 x 100, the right click
    // (900, 600) lands at (60, 40), inside the target, and integer division rounds down.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(picture->width() * x / 3000, picture->height() * y / 1500));
}

void placeInTree(QWidget *w, const QString &node, const QString &item)
{
    auto *tree = named<QTreeWidget>(w, QStringLiteral("TvwQuestion"));
    auto *list = named<QListWidget>(w, QStringLiteral("lstanswer"));
    QVERIFY(tree && list);
    QTreeWidgetItem *target = treenodes::find(tree, node);
    QVERIFY(target);
    // Clicking the centre of the node's rectangle makes it current as a mouse click by the
    // candidate does.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(target).center());
    const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
    // When the item is no longer in the list, only the node is clicked before the add button.
    if (!found.isEmpty())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
    testing::click(w, "cmdtreeadd");
}

// Sub-question k of a simlet ("sim") or testlet ("sc"), answered with the positions given.
void answerSub(QWidget *w, const QString &type, int k, const QList<int> &positions)
{
    const bool simlet = type == QLatin1String("SML");
    // The sub-question's button brings it on screen before its options are clicked.
    testing::click(w, (simlet ? QStringLiteral("cmdsimletqus(%1)") : QStringLiteral("cmdscqus(%1)")).arg(k).toLatin1().constData());
    for (int p : positions) {
        const QString opt = (simlet ? QStringLiteral("optsimans(%1)") : QStringLiteral("optansoptn(%1)")).arg(p);
        const QString chk = (simlet ? QStringLiteral("chksimans(%1)") : QStringLiteral("chkansoptn(%1)")).arg(p);
        auto *button = named<QAbstractButton>(w, opt);
        // The option button is used when it is shown, otherwise the check box of the same
        // position, so one position list serves single- and multiple-choice sub-questions.
        if (!button || !button->isVisible())
            button = named<QAbstractButton>(w, chk);
        QVERIFY2(button, qPrintable(chk));
        // Clicking 6 pixels in hits the indicator rather than the label text.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
}

// Answers the question on screen (or, for the matching question, stores its rows)
// as the kind asks.
void answer(frmExam *exam, TestDb &bank, const QString &type, int qid, Kind kind)
{
    const bool right = kind == Kind::Right;
    if (type == QLatin1String("D")) {
        // The matching key window only shows; the rows hold what the candidate matched.
        bank.exec(right ? QStringLiteral("UPDATE DragNDrop SET AnsSel = \"Index\", AnsRand = 3 - \"Index\" WHERE QId = ?")
                        : QStringLiteral("UPDATE DragNDrop SET AnsSel = 3 - \"Index\", AnsRand = \"Index\" WHERE QId = ?"),
                  {qid});
    } else if (type == QLatin1String("DT")) {
        dropTiles(exam, "FramDragTyp", "lblselectans",
                  right ? QStringList{QStringLiteral("switch"), QStringLiteral("router")}
                        : QStringList{QStringLiteral("hub"), QStringLiteral("router")});
    } else if (type == QLatin1String("DT1")) {
        dropTiles(exam, "FraDragType1qus", "lblansoption",
                  right ? QStringList{QStringLiteral("Router"), QStringLiteral("Switch")}
                        : QStringList{QStringLiteral("Switch"), QStringLiteral("Router")});
    } else if (type == QLatin1String("F1")) {
        typeInto(exam, QStringLiteral("txtfillans(0)"), QStringLiteral("SYN"));
        // The first gap is always right; the wrong text carries a colon and an umlaut so the saved
        // result must keep both.
        typeInto(exam, QStringLiteral("txtfillans(1)"), right ? QStringLiteral("ACK") : QStringLiteral("FIN: später"));
    } else if (type == QLatin1String("F2")) {
        typeInto(exam, QStringLiteral("txtfilltype2(0)"), right ? QStringLiteral("443") : QStringLiteral("80"));
        typeInto(exam, QStringLiteral("txtfilltype2(1)"), QStringLiteral("22"));
    } else if (type == QLatin1String("HS")) {
        // Unanswered clicks nothing, so no marker is placed.
        if (right)
            clickPicture(exam, 900, 600);
        else if (kind == Kind::Wrong)
            clickPicture(exam, 2400, 1200);
    } else if (type == QLatin1String("TW")) {
        placeInTree(exam, QStringLiteral("P11"), QStringLiteral("TCP"));
        // Wrong files ICMP under P11 as well, both items under one node.
        placeInTree(exam, right ? QStringLiteral("P12") : QStringLiteral("P11"), QStringLiteral("ICMP"));
    } else if (type == QLatin1String("SML") || type == QLatin1String("TL")) {
        answerSub(exam, type, 1, {2});
        // Sub-question 1 is always right; Partly ticks only option 1 in sub-question 2, which
        // gives half of the question and, with the other question right, 75 %.
        answerSub(exam, type, 2, right ? QList<int>{1, 3} : QList<int>{1});
    } else if (type == QLatin1String("SIM")) {
        // Unanswered never opens the key window.
        if (kind == Kind::Unanswered)
            return;
        // The key window's Save and Close counts the commands as typed.
        whenModal([](QWidget *w) { testing::click(w, "cmdsimuclose"); });
        testing::click(exam, "cmdShowAns");
        QVERIFY(!forms::isLoaded<frmsimultor>());
    }
}

// --- what the panel shows ---------------------------------------------------------

QStringList visibleTexts(QWidget *w, const QString &array, int count)
{
    QStringList out;
    // A control that is absent or of another type is listed as <missing>, so it shows up in a
    // comparison instead of being skipped.
    for (int i = 0; i < count; ++i) {
        QWidget *c = named<QWidget>(w, QStringLiteral("%1(%2)").arg(array).arg(i));
        if (auto *l = qobject_cast<QLabel *>(c))
            out << l->text().trimmed();
        else if (auto *e = qobject_cast<QLineEdit *>(c))
            out << e->text();
        else
            out << QStringLiteral("<missing>");
    }
    return out;
}

// The tiles a drag question offers, in the order shown (none for the other types).
QStringList tilesOnOffer(QWidget *w, const QString &type)
{
    // Types without tiles get an empty array name, which stops the loop at once and returns an
    // empty list.
    const QString array = type == QLatin1String("DT")    ? QStringLiteral("lblselectans")
                          : type == QLatin1String("DT1") ? QStringLiteral("lblansoption")
                                                         : QString();
    QStringList out;
    for (int i = 0; !array.isEmpty() && i < 12; ++i)
        if (auto *t = named<QLabel>(w, QStringLiteral("%1(%2)").arg(array).arg(i)); t && t->isVisible())
            out << t->text().trimmed();
    return out;
}

QStringList subAnswersShown(QWidget *w, const QString &type)
{
    const bool simlet = type == QLatin1String("SML");
    QStringList out;
    // Clicks each sub-question's button, so sub-question 2 is left on screen afterwards; each line
    // reads "k: " and the names of the visible, checked buttons.
    for (int k = 1; k <= 2; ++k) {
        testing::click(w, (simlet ? QStringLiteral("cmdsimletqus(%1)") : QStringLiteral("cmdscqus(%1)")).arg(k).toLatin1().constData());
        QStringList ticked;
        for (int p = 1; p <= 3; ++p)
            for (const QString &name : {(simlet ? QStringLiteral("optsimans(%1)") : QStringLiteral("optansoptn(%1)")).arg(p),
                                        (simlet ? QStringLiteral("chksimans(%1)") : QStringLiteral("chkansoptn(%1)")).arg(p)})
                if (auto *b = named<QAbstractButton>(w, name); b && b->isVisible() && b->isChecked())
                    ticked << name;
        out << QStringLiteral("%1: %2").arg(k).arg(ticked.join(QLatin1Char(' ')));
    }
    return out;
}

// The answer the panel of `type` shows, as text.
QStringList shownAnswer(QWidget *w, const QString &type)
{
    if (type == QLatin1String("D"))
        return {named<QLabel>(w, QStringLiteral("lblDragNDropQus"))->text()};
    if (type == QLatin1String("DT"))
        return visibleTexts(w, QStringLiteral("lblsetanswer"), 2);
    if (type == QLatin1String("DT1"))
        return visibleTexts(w, QStringLiteral("lblsetans"), 2);
    if (type == QLatin1String("F1"))
        return visibleTexts(w, QStringLiteral("txtfillans"), 2);
    if (type == QLatin1String("F2"))
        return visibleTexts(w, QStringLiteral("txtfilltype2"), 2);
    // The shown size is included so a marker position is compared at the same scale; a hidden
    // marker counts as "no marker".
    if (type == QLatin1String("HS")) {
        auto *icon = named<QLabel>(w, QStringLiteral("Pichsicon"));
        auto *picture = named<QLabel>(w, QStringLiteral("Pichstype"));
        const QString size = QStringLiteral("picture %1 x %2").arg(picture->width()).arg(picture->height());
        if (!icon->isVisible())
            return {size, QStringLiteral("no marker")};
        return {size, QStringLiteral("marker at %1,%2").arg(icon->x()).arg(icon->y())};
    }
    if (type == QLatin1String("TW")) {
        QStringList keys;
        for (QTreeWidgetItem *n : treenodes::all(named<QTreeWidget>(w, QStringLiteral("TvwQuestion"))))
            if (treenodes::key(n).contains(QLatin1String("CH")))
                keys << treenodes::key(n);
        keys.sort();
        return keys;
    }
    if (type == QLatin1String("SML") || type == QLatin1String("TL"))
        return subAnswersShown(w, type);
    if (type == QLatin1String("SIM"))
        return {named<QLabel>(w, QStringLiteral("lblsimqus"))->text()};
    return {};
}

// The candidate tries to answer the other way in a view that keeps nothing.
void tryToChange(frmExam *view, TestDb &bank, const QString &type, int qid, Kind kind)
{
    // D and SIM are left out: D's answer() writes the rows directly and SIM's opens the key
    // window, neither through the view.
    if (type != QLatin1String("D") && type != QLatin1String("SIM"))
        answer(view, bank, type, qid, kind == Kind::Right ? Kind::Wrong : Kind::Right);
}

} // namespace

// Needed so Kind can be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestResultRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initGrading(); }

    void answeredGradedSavedReopened_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("percentage");   // of the exam: the question and a right one
        const struct {
            const char *type;
            Kind kind;
            const char *name;
        } rows[] = {
            {"D", Kind::Right, "right (stored rows)"},   {"D", Kind::Wrong, "wrong (stored rows)"},
            {"DT", Kind::Right, "right"},                {"DT", Kind::Wrong, "wrong"},
            {"DT1", Kind::Right, "right"},               {"DT1", Kind::Wrong, "swapped"},
            {"F1", Kind::Right, "right"},                {"F1", Kind::Wrong, "wrong, with a colon and an umlaut"},
            {"F2", Kind::Right, "right"},                {"F2", Kind::Wrong, "wrong"},
            {"HS", Kind::Right, "on the target"},        {"HS", Kind::Wrong, "beside the target"},
            {"HS", Kind::Unanswered, "untouched"},
            {"TW", Kind::Right, "right"},                {"TW", Kind::Wrong, "both under one node"},
            {"SML", Kind::Right, "right"},               {"SML", Kind::Partly, "one sub-question of two"},
            {"TL", Kind::Right, "right"},                {"TL", Kind::Partly, "one sub-question of two"},
            {"SIM", Kind::Right, "key saved and closed"}, {"SIM", Kind::Unanswered, "untouched"},
        };
        // The percentage is the mean of the two questions: 0, 0.5 or 1 for this one, plus 1 for
        // the other.
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.type, r.name)
                << QString::fromLatin1(r.type) << r.kind << (r.kind == Kind::Right ? 100 : r.kind == Kind::Partly ? 75 : 50);
    }

    void answeredGradedSavedReopened()
    {
        QFETCH(QString, type);
        QFETCH(Kind, kind);
        QFETCH(int, percentage);
        TestDb bank;
        const int qid = addQuestionOf(bank, type);
        // Category 2, single choice with option 2 right; it is answered right every time, so grid
        // row 2 always reads 100.
        const int other = bank.addQuestion(QStringLiteral("Pick the router"), QStringLiteral("S"), 2,
                                           {{QStringLiteral("Hub"), false}, {QStringLiteral("Router"), true}});
        drawExam(bank, {qid, other});
        if (!resultsFileAvailable(bank) || !scoringAvailable())
            QSKIP("needs the scoring and the results file");

        // The exam: the question answered through its panel, then the other one.
        frmExam *exam = startExam(2);
        QCOMPARE(exam->strQuestType, type);
        answer(exam, bank, type, qid, kind);
        // Taken while the question is still on screen; every later view of it must show this same
        // answer.
        const QStringList onScreen = shownAnswer(exam, type);
        click(exam, "cmdnext");
        choose(exam, 2);
        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        QCOMPARE(MsgBox::shown().size(), 1);   // only the question whether to end
        QCOMPARE(grade->lblScoreObt->text(), QStringLiteral("Score Obtained : %1").arg(percentage * 10));
        // The result word is uppercased here because the reopened window shows the word as stored.
        const auto figuresOf = [](frmGrade *g) {
            return QStringList{g->lblScoreObt->text(), g->lblPassScore->text(), g->lblMaxScore->text(),
                               g->lblResultDsip->text().toUpper(), g->lblCandName1->text(), g->lblExamName1->text(),
                               g->lblDate1->text(), g->lblTime1->text()};
        };
        const QStringList figures = figuresOf(grade);
        // Taken from the first grade window so the reopened one can be held to the same colour
        // number.
        const quint32 barColour = backcolor::get(grade->rtfPass, 0);
        const QStringList grid = gridRows(grade->msgReview);
        QCOMPARE(grid.size(), 2);
        // A category's count is rounded half to even after each part credit: half a
        // question alone counts 0.
        QCOMPARE(grid.at(0).section(QLatin1Char('|'), 2), percentage == 100 ? QStringLiteral("100") : QStringLiteral("0"));
        QCOMPARE(grid.at(1).section(QLatin1Char('|'), 2), QStringLiteral("100"));
        // Snapshot of the answer tables before saving, compared after reopening.
        const QStringList answers = answerTables();

        // The incorrect questions reviewed from the grade report: the same answer,
        // and nothing written.
        if (kind != Kind::Right) {
            const QStringList beforeReview = everyTable();
            click(grade, "cmdrevincor");
            QVERIFY(forms::isLoaded<frmExam>());
            frmExam *review = forms::get<frmExam>();
            QVERIFY(review->isVisible());
            QCOMPARE(review->strQuestType, type);
            QCOMPARE(shownAnswer(review, type), onScreen);
            const QStringList tilesFirst = tilesOnOffer(review, type);
            // The panels stay usable here, but what the candidate changes is not kept.
            tryToChange(review, bank, type, qid, kind);
            MsgBox::clear();
            MsgBox::queueAnswer(MsgBox::Ok);
            click(review, "cmdnext");   // the only incorrect question: it is shown again
            // The queued Ok answers this message box.
            QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("You are at the last question")});
            QCOMPARE(shownAnswer(review, type), onScreen);
            QCOMPARE(tilesOnOffer(review, type), tilesFirst);
            click(review, "cmdEndExam");
            QVERIFY(!forms::isLoaded<frmExam>());
            QCOMPARE(everyTable(), beforeReview);
            QCOMPARE(shownGrade(), grade);
        }

        MsgBox::clear();
        // Here the exam has just ended, so cmdSave saves and reports it.
        click(grade, "cmdSave");
        QCOMPARE(texts(MsgBox::shown()), QStringList{QStringLiteral("Result Saved")});
        click(grade, "cmdClose");
        // QTRY waits for the closed grade window to be destroyed.
        QTRY_VERIFY(!forms::exists<frmGrade>());

        // A later exam empties every answer; the saved one comes back from its file.
        for (const QString &code : logic::typeCodes())
            logic::typeLogic(code)->resetAnswers();
        frmLogin *login = forms::get<frmLogin>();
        login->showForm();
        click(login, "cmdEnter");
        QVERIFY(forms::isLoaded<frmMode>());
        frmMode *mode = forms::get<frmMode>();
        // Clicked 6 pixels in, on the indicator of the option button.
        QTest::mouseClick(mode->optResults, Qt::LeftButton, {}, QPoint(6, mode->optResults->height() / 2));
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<frmResBrief>());
        frmResBrief *list = forms::get<frmResBrief>();
        // A single click selects the row first, then the double click opens its grade window.
        const QPoint firstRow = list->msgResults->visualItemRect(list->msgResults->item(0, 0)).center();
        QTest::mouseClick(list->msgResults->viewport(), Qt::LeftButton, {}, firstRow);
        QTest::mouseDClick(list->msgResults->viewport(), Qt::LeftButton, {}, firstRow);
        grade = shownGrade();
        QVERIFY(grade);
        QCOMPARE(figuresOf(grade), figures);   // the stored result is written as saved ("Fail" for "FAIL")
        QCOMPARE(backcolor::get(grade->rtfPass, 0), barColour);
        QCOMPARE(gridRows(grade->msgReview), grid);
        QCOMPARE(answerTables(), answers);

        // Review Questions: the same answer on screen, read-only; the candidate's
        // actions change nothing and nothing is written.
        const QStringList before = everyTable();
        QStringList shown, afterTrying, shownAgain, tilesFirst, tilesAgain;
        bool keyOffered = true, resetOffered = true;
        // The review from the saved-results list runs modally, so all checks happen in this
        // handler; the values are copied out and compared after the click returns.
        whenModal([&](QWidget *w) {
            auto *view = qobject_cast<frmExam *>(w);
            QVERIFY(view);
            QCOMPARE(view->strQuestType, type);
            // The key button and the reset button are read here to check that the view offers
            // neither.
            keyOffered = view->cmdShowAns->isEnabled();
            resetOffered = view->cmdReset->isVisible();
            shown = shownAnswer(view, type);
            tilesFirst = tilesOnOffer(view, type);
            tryToChange(view, bank, type, qid, kind);
            afterTrying = shownAnswer(view, type);
            click(view, "cmdnext");
            // The second question, answered with option 2, must show that option as chosen.
            QCOMPARE(chosenOnScreen(view), QList<int>{2});
            click(view, "cmdPrev");
            shownAgain = shownAnswer(view, type);
            tilesAgain = tilesOnOffer(view, type);
            click(view, "cmdEndExam");
        });
        // Opened from the saved-results list, cmdSave is the Review Questions button and opens the
        // modal view.
        click(grade, "cmdSave");
        QVERIFY(!keyOffered);
        QVERIFY(!resetOffered);
        QCOMPARE(shown, onScreen);
        QCOMPARE(afterTrying, onScreen);
        QCOMPARE(shownAgain, onScreen);
        // Coming back with Prev must not draw the tiles in a new order.
        QCOMPARE(tilesAgain, tilesFirst);   // the order drawn at the first visit stays
        QCOMPARE(everyTable(), before);
        QVERIFY(shownGrade());
        click(grade, "cmdClose");
        // Closing the reopened report returns to the saved-results list, which is still visible.
        QVERIFY(list->isVisible());
    }
};

QTEST_MAIN(TestResultRoundTrip)
#include "tst_resultroundtrip.moc"
