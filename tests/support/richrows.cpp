/*
 * Builds a bank holding questions of each type with their per-type rows, writes answers for them
 * straight into the selection tables, and dumps those tables as text for comparison. Every builder
 * goes through question(), which records the type code in m_types. answer() looks the type up
 * there to pick the tables it fills, so it only acts on questions made by the same RichRows.
 * m_nextIndex is shared by matching() and simulation(), which both number their rows by a global
 * Index. answerTables() reads back what answer() writes, including the sub-question scores after
 * rescoring.
 */
#include "support/richrows.h"

#include "logic/subquestions.h"
#include "platform/database.h"

#include <QSqlRecord>

namespace testing {

// The question gets the text "<type> question" and no choices; the type's own rows are added by
// the caller.
int RichRows::question(const QString &type, int category)
{
    const int qid = m_bank.addQuestion(QStringLiteral("%1 question").arg(type), type, category, {});
    m_types.insert(qid, type);
    return qid;
}

// Choice One is a key for both types; Two is a key only for M. answer() relies on this stored
// order.
int RichRows::choice(const QString &type, int category)
{
    const bool multiple = type == QLatin1String("M");
    const int qid = m_bank.addQuestion(QStringLiteral("%1 question").arg(type), type, category,
                                       {{QStringLiteral("One"), true},
                                        {QStringLiteral("Two"), multiple},
                                        {QStringLiteral("Three"), false},
                                        {QStringLiteral("Four"), false}});
    m_types.insert(qid, type);
    return qid;
}

// Each row takes the next m_nextIndex, which simulation() also advances, so Index values do not
// repeat across questions built by this object. Item k is paired with Match k.
int RichRows::matching(int category, int rows)
{
    const int qid = question(QStringLiteral("D"), category);
    for (int i = 0; i < rows; ++i, ++m_nextIndex)
        m_bank.exec(QStringLiteral("INSERT INTO DragNDrop (\"Index\", QId, Question, Answer) VALUES (?, ?, ?, ?)"),
                    {m_nextIndex, qid, QStringLiteral("Item %1").arg(i + 1), QStringLiteral("Match %1").arg(i + 1)});
    return qid;
}

// Tiles 1..places belong on places 1..places, and the rest are distractors with Dispcoranssrno 0.
// Example: places 2 and distractors 1 give tiles 1 and 2 on places 1 and 2, and tile 3 as the
// distractor. Any type but DT goes to DragDropType1.
int RichRows::drop(const QString &type, int category, int places, int distractors)
{
    const int qid = question(type, category);
    const QString table = type == QLatin1String("DT") ? QStringLiteral("dragdroptype") : QStringLiteral("DragDropType1");
    for (int k = 1; k <= places + distractors; ++k)
        m_bank.exec(QStringLiteral("INSERT INTO %1 (QID, AnsSrNo, Answer, Dispcoranssrno, AnsCtlVisible) "
                                   "VALUES (?, ?, ?, ?, 1)")
                        .arg(table),
                    {qid, k, QStringLiteral("Tile %1").arg(k), k <= places ? k : 0});
    return qid;
}

int RichRows::fill(const QString &type, const QStringList &expected, int category)
{
    const int qid = question(type, category);
    // Only F1 uses FillNBlankType1; any other type goes to FillNBlankType2, with its own
    // visibility column.
    const bool text = type == QLatin1String("F1");
    const QString sql = text ? QStringLiteral("INSERT INTO FillNBlankType1 (QId, AnsSrNo, Answer, AnsCtlVisible) VALUES (?, ?, ?, ?)")
                             : QStringLiteral("INSERT INTO FillNBlankType2 (QId, AnsSrNo, Answer, CtlVisible) VALUES (?, ?, ?, ?)");
    for (int k = 0; k < expected.size(); ++k)
        m_bank.exec(sql, {qid, k + 1, expected.at(k), 1});
    // A last, invisible row follows the expected answers. Example: {alpha, beta} give visible rows
    // 1 and 2 and hidden row 3, which answer() skips because it fills only visible boxes.
    m_bank.exec(sql, {qid, int(expected.size()) + 1, QStringLiteral("hidden"), 0});
    return qid;
}

int RichRows::hotSpot(const QRectF &target, int category)
{
    const int qid = question(QStringLiteral("HS"), category);
    m_bank.exec(QStringLiteral("INSERT INTO ImgCoord (QId, CtlType, CtlPath, CtlWidth, CtlHeight) "
                               "VALUES (?, 'PictureBox', 'hs.png', 6000, 4000)"),
                {qid});
    // The Width and Height columns receive the rectangle's right and bottom edges, not its size.
    // Example: the rectangle from (100, 100) to (900, 700) stores 100, 100, 900 and 700.
    m_bank.exec(QStringLiteral("INSERT INTO ImgCoord (QId, CtlType, CtlLeft, CtlTop, CtlWidth, CtlHeight) "
                               "VALUES (?, 'Image', ?, ?, ?, ?)"),
                {qid, target.left(), target.top(), target.right(), target.bottom()});
    return qid;
}

int RichRows::treeView(const QList<int> &nodeOfItem, int category)
{
    const int qid = question(QStringLiteral("TW"), category);
    // Node 1 is the root, with parent 0. Each distinct node of nodeOfItem becomes a child of the
    // root in first-seen order, and item k (AnsId k) links to nodeOfItem[k-1].
    m_bank.exec(QStringLiteral("INSERT INTO NodeQus (Qid, Nodeid, Parentnodeid, NodeName) VALUES (?, 1, 0, 'Root')"), {qid});
    QList<int> nodes;
    // Duplicates are dropped so no node row is written twice. Example: {2, 2, 3} makes nodes 2 and
    // 3, puts items 1 and 2 under node 2 and puts item 3 under node 3.
    for (int node : nodeOfItem)
        if (!nodes.contains(node))
            nodes << node;
    for (int node : nodes)
        m_bank.exec(QStringLiteral("INSERT INTO NodeQus (Qid, Nodeid, Parentnodeid, NodeName) VALUES (?, ?, 1, ?)"),
                    {qid, node, QStringLiteral("Node %1").arg(node)});
    for (int i = 0; i < nodeOfItem.size(); ++i)
        m_bank.exec(QStringLiteral("INSERT INTO NodeAns (Qid, AnsId, NodeAnswer, LinkNodeid) VALUES (?, ?, ?, ?)"),
                    {qid, i + 1, QStringLiteral("Item %1").arg(i + 1), nodeOfItem.at(i)});
    return qid;
}

int RichRows::subQuestions(const QString &type, int subs, int category, int count)
{
    const int qid = question(type, category);
    const bool simlet = type == QLatin1String("SML");
    // count -2 stands for the number of sub-questions, and -1 writes no master row at all. Any
    // other value is stored as given, even if it differs from subs.
    if (count == -2)
        count = subs;
    if (count != -1)
        m_bank.exec(simlet ? QStringLiteral("INSERT INTO Simlet_Mqus (Qid, QName, Noofqus) VALUES (?, 'Simlet', ?)")
                           : QStringLiteral("INSERT INTO Testlet_Scmqus (Qid, ScQName, NoofQus) VALUES (?, 'Testlet', ?)"),
                    {qid, count});
    for (int s = 1; s <= subs; ++s) {
        // Odd sub-questions are single choice (S) and even ones multiple (M). Each has three
        // choices: choice 1 is a key, choice 2 is a key only under M, and choice 3 never is.
        // Example: subs 2 give sub 1 the key {1} and sub 2 the keys {1, 2}.
        const QString kind = s % 2 ? QStringLiteral("S") : QStringLiteral("M");
        m_bank.exec(simlet ? QStringLiteral("INSERT INTO Simlet_SubQus (Qid, SubQid, SubQname, SQtype) VALUES (?, ?, 'Sub', ?)")
                           : QStringLiteral("INSERT INTO Testlet_ScsubQus (Qid, SubQid, SubQname, subqtype) VALUES (?, ?, 'Sub', ?)"),
                    {qid, s, kind});
        for (int a = 1; a <= 3; ++a)
            m_bank.exec(QStringLiteral("INSERT INTO %1 (Qid, SubQid, AnsId, Answer, CorrectAns) VALUES (?, ?, ?, ?, ?)")
                            .arg(simlet ? QStringLiteral("Simlet_Ans") : QStringLiteral("Testlet_ScAns")),
                        {qid, s, a, QStringLiteral("Choice %1").arg(a), (a == 1 || (a == 2 && kind == QLatin1String("M"))) ? 1 : 0});
    }
    return qid;
}

int RichRows::simulation(int commands, int naRows, int category)
{
    const int qid = question(QStringLiteral("SIM"), category);
    // The first `commands` rows hold real commands and the rest hold the text NA, which answer()
    // leaves out. Every row takes its Index from the shared m_nextIndex.
    for (int i = 0; i < commands + naRows; ++i, ++m_nextIndex)
        m_bank.exec(QStringLiteral("INSERT INTO Simulator_commands (\"Index\", QId, Command, DevName) VALUES (?, ?, ?, 'R1')"),
                    {m_nextIndex, qid, i < commands ? QStringLiteral("show run %1").arg(i) : QStringLiteral("NA")});
    m_bank.exec(QStringLiteral("INSERT INTO Simulator_Confpath (Qid, Simuqname, Exp_Conf) VALUES (?, 'Simulation', 'NA')"), {qid});
    return qid;
}

QList<int> RichRows::everyType(int category)
{
    // One transaction covers all twelve questions. A braced list is evaluated left to right, so
    // the QIds come back in this order, and the matching rows get their Index before the
    // simulation commands.
    db::Transaction tx;
    const QList<int> qids{choice(QStringLiteral("S"), category),
            choice(QStringLiteral("M"), category),
            matching(category),
            drop(QStringLiteral("DT"), category),
            drop(QStringLiteral("DT1"), category),
            fill(QStringLiteral("F1"), {QStringLiteral("alpha"), QStringLiteral("beta")}, category),
            fill(QStringLiteral("F2"), {QStringLiteral("gamma"), QStringLiteral("delta")}, category),
            hotSpot(QRectF(QPointF(100, 100), QPointF(900, 700)), category),
            treeView({2, 2, 3}, category),
            subQuestions(QStringLiteral("SML"), 2, category),
            subQuestions(QStringLiteral("TL"), 2, category),
            simulation(2, 1, category)};
    tx.commit();
    return qids;
}

void RichRows::answer(int qid, Answer how)
{
    // A QId this object did not create has an empty type, matches no branch and commits an empty
    // transaction. Answer::None writes nothing and opens no transaction.
    const QString type = m_types.value(qid);
    if (how == Answer::None)
        return;
    db::Transaction tx;
    const bool right = how == Answer::Right;
    const bool partial = how == Answer::Partial;
    if (type == QLatin1String("S") || type == QLatin1String("M")) {
        // Choices in stored order: 1 and (for M) 2 are right, 3 and 4 wrong.
        const QList<int> ids = m_bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qid});
        QList<int> chosen;
        if (right)
            chosen = type == QLatin1String("M") ? QList<int>{ids[0], ids[1]} : QList<int>{ids[0]};
        else if (partial)   // M: one key answer missing; S: the key answer and a wrong one
            chosen = type == QLatin1String("M") ? QList<int>{ids[0]} : QList<int>{ids[0], ids[2]};
        else   // M: the key and a wrong one besides; S: a wrong one
            chosen = type == QLatin1String("M") ? QList<int>{ids[0], ids[1], ids[3]} : QList<int>{ids[2]};
        for (int a : chosen)
            m_bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)"), {qid, a});
    } else if (type == QLatin1String("D")) {
        // Right selects each row's own Index. Wrong shifts every selection to the next row, with
        // the last row taking the first. Partial keeps only the first row. AnsRand holds the Index
        // list reversed. Example: rows {10, 11, 12} give Wrong selections 11, 12, 10 and AnsRand
        // 12, 11, 10; a single row under Wrong selects itself.
        const QList<int> rows = m_bank.ints(QStringLiteral("SELECT \"Index\" FROM DragNDrop WHERE QId = ? ORDER BY \"Index\""), {qid});
        for (int i = 0; i < rows.size(); ++i) {
            int sel = rows[i];
            if (how == Answer::Wrong)
                sel = rows[(i + 1) % rows.size()];
            else if (partial && i > 0)
                sel = 0;
            m_bank.exec(QStringLiteral("UPDATE DragNDrop SET AnsSel = ?, AnsRand = ? WHERE \"Index\" = ?"),
                        {sel, rows[rows.size() - 1 - i], rows[i]});
        }
    } else if (type == QLatin1String("DT") || type == QLatin1String("DT1")) {
        const QString table = type == QLatin1String("DT") ? QStringLiteral("dragdroptype") : QStringLiteral("DragDropType1");
        // Only tiles that have a place are updated. distractor is the highest AnsSrNo, the last
        // tile, which is a distractor whenever drop() added any. Example: places 2 and distractors
        // 1 give places {1, 2}, distractor 3 and AnsRnd 3 and 2; Wrong puts tile 3 on place 1 and
        // leaves tile 2 on place 2.
        const QList<int> places = m_bank.ints(QStringLiteral("SELECT AnsSrNo FROM %1 WHERE QID = ? AND Dispcoranssrno <> 0 "
                                                             "ORDER BY AnsSrNo").arg(table), {qid});
        const int distractor = m_bank.ints(QStringLiteral("SELECT max(AnsSrNo) FROM %1 WHERE QID = ?").arg(table), {qid}).value(0);
        for (int k : places) {
            int sel = k;
            if (how == Answer::Wrong && k == places.first())
                sel = distractor;
            else if (partial && k != places.first())
                sel = 0;
            m_bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = ?, AnsRnd = ? WHERE QID = ? AND AnsSrNo = ?").arg(table),
                        {sel, distractor + 1 - k, qid, k});
        }
    } else if (type == QLatin1String("F1") || type == QLatin1String("F2")) {
        const QString table = type == QLatin1String("F1") ? QStringLiteral("FillNBlankType1") : QStringLiteral("FillNBlankType2");
        const QString visible = type == QLatin1String("F1") ? QStringLiteral("AnsCtlVisible") : QStringLiteral("CtlVisible");
        // Only visible boxes are filled, so the hidden row from fill() keeps the AnsSel it was
        // inserted with.
        const QList<int> boxes = m_bank.ints(QStringLiteral("SELECT AnsSrNo FROM %1 WHERE QId = ? AND %2 = 1 ORDER BY AnsSrNo")
                                                 .arg(table, visible), {qid});
        for (int k : boxes) {
            // Right entries are typed in other letter case.
            QString entry = m_bank.texts(QStringLiteral("SELECT Answer FROM %1 WHERE QId = ? AND AnsSrNo = ?").arg(table), {qid, k})
                                .value(0)
                                .toUpper();
            // Wrong replaces only the first box, and partial keeps the first box and blanks the
            // others. Example: alpha and beta give ALPHA and BETA when right, and ALPHA plus an
            // empty entry when partial.
            if (how == Answer::Wrong && k == boxes.first())
                entry = QStringLiteral("wrong: it's mine ");
            else if (partial && k != boxes.first())
                entry = QString();
            // A null QString would bind as SQL NULL, so a blank is written as an empty string.
            // answerTables() quotes AnsSel and so tells the two apart.
            m_bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = ? WHERE QId = ? AND AnsSrNo = ?").arg(table),
                        {entry.isNull() ? QStringLiteral("") : entry, qid, k});
        }
    } else if (type == QLatin1String("HS")) {
        db::Recordset target(QStringLiteral("SELECT CtlLeft, CtlTop FROM ImgCoord WHERE QId = ? AND CtlType = 'Image'"), {qid});
        // The icon is placed relative to the target's top-left corner: 10.5 right and 20.25 down
        // when right, otherwise 1 left of the target. Partial counts as not right here and gets
        // AnsCor 0. Example: a target at (100, 100) gives left 110.5 and top 120.25 when right,
        // and left 99 otherwise.
        const double left = target.field(0).toDouble() + (right ? 10.5 : -1.0);
        const double top = target.field(1).toDouble() + 20.25;
        m_bank.exec(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, QId, CtlPath, "
                                   "AnsCor) VALUES ('Pichsicon', 'PictureBox', ?, ?, 360, 360, ?, 'Imageicon.jpg', ?)"),
                    {top, left, qid, right ? 1 : 0});
    } else if (type == QLatin1String("TW")) {
        db::Recordset key(QStringLiteral("SELECT AnsId, LinkNodeid FROM NodeAns WHERE Qid = ? ORDER BY AnsId"), {qid});
        // Every key link is written once, and partial leaves out the first item. Example: nodes
        // {2, 2, 3} give (2, 1), (2, 2) and (3, 3) when right, and the same without (2, 1) when
        // partial.
        bool firstRow = true;
        for (; !key.eof(); key.moveNext(), firstRow = false) {
            if (partial && firstRow)
                continue;
            m_bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, ?, ?)"),
                        {qid, key.field(1), key.field(0)});
        }
        if (how == Answer::Wrong)   // an item placed under a second node as well
            m_bank.exec(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, 1, 1)"), {qid});
    } else if (type == QLatin1String("SML") || type == QLatin1String("TL")) {
        const bool simlet = type == QLatin1String("SML");
        const QString answers = simlet ? QStringLiteral("Simlet_Ans") : QStringLiteral("Testlet_ScAns");
        // Sub-questions are read from the answers table. Right ticks the key in every
        // sub-question, while partial ticks it only in the first. AnsSel holds a ticked choice's
        // AnsId and 0 otherwise. Example: sub 2 (M) gives AnsSel 1, 2, 0 when right and 0, 0, 3
        // when wrong.
        const QList<int> subs = m_bank.ints(QStringLiteral("SELECT DISTINCT SubQid FROM %1 WHERE Qid = ? ORDER BY SubQid").arg(answers), {qid});
        for (int s : subs) {
            const bool subRight = right || (partial && s == subs.first());
            // Right: the key ticks; wrong: the last (wrong) choice alone.
            m_bank.exec(QStringLiteral("UPDATE %1 SET AnsSel = CASE WHEN %2 THEN AnsId ELSE 0 END WHERE Qid = ? AND SubQid = ?")
                            .arg(answers, subRight ? QStringLiteral("CorrectAns = 1") : QStringLiteral("AnsId = 3")),
                        {qid, s});
        }
        // Rescoring runs after every selection of the question is written, inside the same
        // transaction.
        logic::rescoreSubQuestions(simlet ? logic::SubQuestionKind::Simlet : logic::SubQuestionKind::Testlet, qid);
    } else if (type == QLatin1String("SIM")) {
        // NA rows are excluded. Right marks every command as typed, while partial and wrong both
        // mark only the first. The two therefore give the same rows, and with a single command
        // they also match right.
        const QList<int> commands = m_bank.ints(QStringLiteral("SELECT \"Index\" FROM Simulator_commands WHERE QId = ? "
                                                               "AND Command <> 'NA' ORDER BY \"Index\""), {qid});
        for (int i = 0; i < commands.size(); ++i)
            if (right || (partial && i == 0) || (how == Answer::Wrong && i == 0))
                m_bank.exec(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1 WHERE \"Index\" = ? AND QId = ?"),
                            {commands[i], qid});
    }
    tx.commit();
}

QStringList answerTables()
{
    // The queries are fixed and built once. Each result row becomes a line whose first cell names
    // its table, with cells joined by | and NULL shown as <null>; quote() turns NULL, empty and
    // text AnsSel into distinct cells. Example: a QuestIds row with Index 1 and QId 5 becomes
    // QuestIds|1|5.
    static const QStringList queries{
        QStringLiteral("SELECT 'QuestIds', \"Index\", QId FROM QuestIds ORDER BY \"Index\""),
        QStringLiteral("SELECT 'AnsIds', \"Index\", AnsId, Qid FROM AnsIds ORDER BY \"Index\""),
        QStringLiteral("SELECT 'AnsSelected', QId, Answer FROM AnsSelected ORDER BY QId, Answer"),
        QStringLiteral("SELECT 'DragNDrop', \"Index\", AnsRand, AnsSel FROM DragNDrop ORDER BY \"Index\""),
        QStringLiteral("SELECT 'dragdroptype', QID, AnsSrNo, AnsRnd, AnsSel FROM dragdroptype ORDER BY QID, AnsSrNo"),
        QStringLiteral("SELECT 'DragDropType1', QID, AnsSrNo, AnsRnd, AnsSel FROM DragDropType1 ORDER BY QID, AnsSrNo"),
        QStringLiteral("SELECT 'FillNBlankType1', QId, AnsSrNo, quote(AnsSel) FROM FillNBlankType1 ORDER BY QId, AnsSrNo"),
        QStringLiteral("SELECT 'FillNBlankType2', QId, AnsSrNo, quote(AnsSel) FROM FillNBlankType2 ORDER BY QId, AnsSrNo"),
        QStringLiteral("SELECT 'HsIconCoord', QId, CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, CtlPath, AnsCor "
                       "FROM HsIconCoord ORDER BY QId"),
        QStringLiteral("SELECT 'TvwAnsSelected', Qid, LinkNodeid, AnsId FROM TvwAnsSelected ORDER BY Qid, LinkNodeid, AnsId"),
        QStringLiteral("SELECT 'Simlet_Ans', Qid, SubQid, AnsId, AnsSel FROM Simlet_Ans ORDER BY Qid, SubQid, AnsId"),
        QStringLiteral("SELECT 'Simlet_SubQus', Qid, SubQid, Score FROM Simlet_SubQus ORDER BY Qid, SubQid"),
        QStringLiteral("SELECT 'Testlet_ScAns', Qid, SubQid, AnsId, AnsSel FROM Testlet_ScAns ORDER BY Qid, SubQid, AnsId"),
        QStringLiteral("SELECT 'Testlet_ScsubQus', Qid, SubQid, score FROM Testlet_ScsubQus ORDER BY Qid, SubQid"),
        QStringLiteral("SELECT 'Simulator_commands', QId, \"Index\", CmdTyped FROM Simulator_commands ORDER BY \"Index\""),
    };
    QStringList lines;
    // Every query is ordered, so two dumps of the same state give the same lines in the same
    // order.
    for (const QString &sql : queries) {
        for (db::Recordset rs(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << (rs.field(c).isNull() ? QStringLiteral("<null>") : rs.field(c).toString());
            lines << cells.join(QLatin1Char('|'));
        }
    }
    return lines;
}

} // namespace testing
