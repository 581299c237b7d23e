/*
 * Writes the bank rows of hot-spot, tree-view, simlet, testlet and router-simulation questions,
 * each on top of a Questions row from `TestDb::addQuestion`. It also dumps the answer tables as
 * text lines so a test can compare them before and after a step. `PanelStand` builds one question
 * panel into a bare widget and drives it the way the exam window does: set the session flags, hide
 * frames, display, and later save and clear.
 */
#include "support/richrowsB.h"

#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "platform/units.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace testing {

// The target is written as a second ImgCoord row whose CtlWidth and CtlHeight hold `right()` and
// `bottom()`, QRect's inclusive edges. For QRect(10, 20, 100, 50) that gives left 10, top 20,
// right 109, bottom 69.
int addHotSpot(TestDb &bank, const QString &text, const QString &path, QSize picPx, QRect e, bool writeFile)
{
    const int qid = bank.addQuestion(text, QStringLiteral("HS"), 1, {});
    if (!path.isEmpty() && writeFile) {
        // Backslashes become slashes only for the file written to disk; the ImgCoord row keeps
        // `path` as given. For example, "pics\hs.bmp" is written to <folder>/pics/hs.bmp.
        const QString file = bank.folder() + QLatin1Char('/') + QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Creates any subfolders in `path` so that the image can be saved there.
        QDir().mkpath(QFileInfo(file).path());
        QImage image(picPx, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(file);
    }
    bank.exec(QStringLiteral("INSERT INTO ImgCoord (QId, CtlType, CtlPath, CtlWidth, CtlHeight) VALUES (?, 'PictureBox', ?, ?, ?)"),
              {qid, path, twips::fromPx(picPx.width()), twips::fromPx(picPx.height())});
    bank.exec(QStringLiteral("INSERT INTO ImgCoord (QId, CtlType, CtlPath, CtlLeft, CtlTop, CtlWidth, CtlHeight) "
                             "VALUES (?, 'Image', 'NA', ?, ?, ?, ?)"),
              {qid, e.left(), e.top(), e.right(), e.bottom()});
    return qid;
}

int addTree(TestDb &bank, const QString &text, const QList<Node> &nodes, const QList<Item> &items)
{
    const int qid = bank.addQuestion(text, QStringLiteral("TW"), 1, {});
    for (const Node &n : nodes)
        bank.exec(QStringLiteral("INSERT INTO NodeQus (Qid, Nodeid, Parentnodeid, NodeName) VALUES (?, ?, ?, ?)"),
                  {qid, n.id, n.parent, n.name});
    for (const Item &i : items)
        bank.exec(QStringLiteral("INSERT INTO NodeAns (Qid, AnsId, NodeAnswer, LinkNodeid) VALUES (?, ?, ?, ?)"),
                  {qid, i.id, i.text, i.link});
    return qid;
}

namespace {
// Simlet_Ans and Testlet_ScAns share this column layout. Rows follow sub-question order, then
// choice order, with `correct` stored as 1 or 0.
void addChoices(TestDb &bank, const QString &table, int qid, const QList<SubQuestion> &subs)
{
    for (const SubQuestion &s : subs)
        for (const Choice &c : s.choices)
            bank.exec(QStringLiteral("INSERT INTO %1 (Qid, SubQid, AnsId, Answer, CorrectAns) VALUES (?, ?, ?, ?, ?)").arg(table),
                      {qid, s.subQid, c.ansId, c.text, c.correct ? 1 : 0});
}
} // namespace

int addSimlet(TestDb &bank, const QString &text, const QList<SubQuestion> &subs, int noOfQus)
{
    // The Questions row always has the name "Simlet"; the caller's `text` goes into
    // Simlet_Mqus.QName instead.
    const int qid = bank.addQuestion(QStringLiteral("Simlet"), QStringLiteral("SML"), 1, {});
    // A negative `noOfQus` counts the sub-questions given, so three subs with the default -1 store
    // 3. Zero or a positive value is stored as is, which lets a test set a count that differs from
    // the rows.
    bank.exec(QStringLiteral("INSERT INTO Simlet_Mqus (Qid, QName, Exp_Conf, Noofqus) VALUES (?, ?, 'NA', ?)"),
              {qid, text, noOfQus < 0 ? int(subs.size()) : noOfQus});
    for (const SubQuestion &s : subs)
        bank.exec(QStringLiteral("INSERT INTO Simlet_SubQus (Qid, SubQid, SubQname, SQtype) VALUES (?, ?, ?, ?)"),
                  {qid, s.subQid, s.text, s.type});
    addChoices(bank, QStringLiteral("Simlet_Ans"), qid, subs);
    return qid;
}

int addTestlet(TestDb &bank, const QString &scenario, const QList<SubQuestion> &subs, const QString &picture, int noOfQus)
{
    const int qid = bank.addQuestion(QStringLiteral("Testlet"), QStringLiteral("TL"), 1, {});
    // Negative `noOfQus` is replaced by the number of subs, as in `addSimlet`.
    bank.exec(QStringLiteral("INSERT INTO Testlet_Scmqus (Qid, ScQName, NoofQus, Exp_Path) VALUES (?, ?, ?, ?)"),
              {qid, scenario, noOfQus < 0 ? int(subs.size()) : noOfQus, picture});
    for (const SubQuestion &s : subs)
        bank.exec(QStringLiteral("INSERT INTO Testlet_ScsubQus (SubQid, SubQname, subqtype, Qid) VALUES (?, ?, ?, ?)"),
                  {s.subQid, s.text, s.type, qid});
    addChoices(bank, QStringLiteral("Testlet_ScAns"), qid, subs);
    return qid;
}

int addSimulation(TestDb &bank, const QString &text, const QString &simuText, const QList<Command> &commands)
{
    const int qid = bank.addQuestion(text, QStringLiteral("SIM"), 1, {});
    if (!simuText.isEmpty())
        bank.exec(QStringLiteral("INSERT INTO Simulator_Confpath (Qid, Simuqname, Exp_Conf) VALUES (?, ?, 'NA')"),
                  {qid, simuText});
    for (const Command &c : commands)
        bank.exec(QStringLiteral("INSERT INTO Simulator_commands (\"Index\", QId, Command, CmdPmt, DevName, Response, "
                                 "CmdVal1, CmdVal2, CmdVal3, CmdVal4) VALUES (?, ?, ?, ?, ?, ?, 'NA', 'NA', 'NA', 'NA')"),
                  {c.index, qid, c.command, c.prompt, c.device, c.response});
    return qid;
}

QStringList answerState()
{
    QStringList out;
    for (const char *table : {"QuestIds", "HsIconCoord", "TvwAnsSelected", "Simlet_Ans", "Simlet_SubQus", "Testlet_ScAns",
                              "Testlet_ScsubQus", "Simulator_commands"}) {
        const QString name = QString::fromLatin1(table);
        // `ORDER BY rowid` lists rows in insertion order, so two dumps of unchanged tables are
        // equal line for line. Each line reads "Table:cell|cell|...".
        for (db::Recordset rs(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name)); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.field(c).toString();
            out << name + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

PanelStand::PanelStand(const QString &code)
{
    // Both registries are filled before `createPanel`, which looks the panel up by `code`.
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();
    area.resize(twips::toPx(12135), twips::toPx(7200));
    panel = questiontypes::createPanel(code);
    Q_ASSERT(panel);
    // The panel is built into `area` with this object as its host, so `setShowAnswerOff` and
    // `isShowAnswerOn` go through `showAnswerOn`.
    panel->build(&area, this);
    area.show();
}

PanelStand::~PanelStand() = default;

questiontypes::QuestionView PanelStand::view(int qid) const
{
    // The flags are read from the session, not passed in, so `show` must set them before it calls
    // this.
    questiontypes::QuestionView v;
    v.qid = qid;
    v.savedResult = logic::session().gblnSavedRes != 0;
    v.gradeReview = logic::session().gblnRevGradeIncorrect != 0;
    return v;
}

void PanelStand::show(int qid, bool savedResult, bool gradeReview)
{
    logic::session().gblnSavedRes = savedResult ? logic::kTrue : logic::kFalse;
    logic::session().gblnRevGradeIncorrect = gradeReview ? logic::kTrue : logic::kFalse;
    logic::session().gintCurQId = qid;
    // Frames are hidden before `display`, which is the order the exam window uses for a new
    // question.
    panel->hideFrames();
    panel->display(view(qid));
}

void PanelStand::leave()
{
    panel->resetScroll(questiontypes::ScrollReset::Move);
    // In a result view nothing is stored. Saving comes before `clear`, because clearing first
    // would store an emptied panel.
    if (!logic::session().isResultView())
        panel->save();
    panel->clear();
}

} // namespace testing
