/*
 * Validates the table rows behind hot-spot (HS), tree-view (TW), simlet (SML), testlet (TL) and
 * router-simulation (SIM) questions. checkRichTables reads each table once through readTable, then
 * sends every question by type to one check function. That function selects the question's rows
 * with rowsOf and appends "file:line: what" messages to a shared list. Simlets and testlets share
 * checkSubQuestions, which a SubTables tells which tables and columns to read. Questions of other
 * types are not checked, and messages come out in question order.
 */
#include "app/bankchecks_rich.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace bank {

namespace {

// One row of a table source with the place it came from.
struct Row {
    QString where;   // "tables/X.tsv:N"
    QHash<QString, QString> cells;
    // Lower-cases the requested name to match the lower-cased header, so "Qid" and "QId" are the
    // same column; an absent cell reads as empty.
    QString value(const char *column) const { return cells.value(QString::fromLatin1(column).toLower()); }
    int number(const char *column) const { return value(column).toInt(); }
};

QList<Row> readTable(const QDir &bankDir, const QString &table)
{
    QList<Row> rows;
    QFile f(bankDir.filePath(QStringLiteral("tables/%1.tsv").arg(table)));
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return rows;
    QStringList columns;
    for (const QString &c : lines.first().split(QLatin1Char('\t')))
        columns << c.trimmed().toLower();
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        Row row;
        row.where = QStringLiteral("tables/%1.tsv:%2").arg(table).arg(i + 1);
        for (int c = 0; c < columns.size() && c < cells.size(); ++c)
            row.cells.insert(columns.at(c), cells.at(c));
        rows << row;
    }
    return rows;
}

// Scans every row for those whose column equals qid, keeping file order; an empty or non-numeric
// id reads as 0, so such rows match only question 0.
QList<Row> rowsOf(const QList<Row> &rows, int qid, const char *column = "Qid")
{
    QList<Row> out;
    for (const Row &r : rows)
        if (r.number(column) == qid)
            out << r;
    return out;
}

// The file and line of a question block, or of the table row that names it.
QString at(const Question &q) { return q.source + QStringLiteral(": question ") + QString::number(q.qid); }

bool pictureExists(const QString &root, const QString &relative)
{
    // Backslashes become slashes, so img\a.png resolves as img/a.png; an empty name never counts
    // as existing.
    const QString rel = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return !rel.isEmpty() && QFileInfo::exists(QDir(root).filePath(rel));
}

void checkHotSpot(const Question &q, const QList<Row> &imgCoord, const QString &pictureRoot, QStringList *errors)
{
    // CtlType is compared case-sensitively, and rows of other control types are ignored.
    const QList<Row> rows = rowsOf(imgCoord, q.qid, "QId");
    QList<Row> pictures, targets;
    for (const Row &r : rows) {
        if (r.value("CtlType") == QLatin1String("PictureBox"))
            pictures << r;
        else if (r.value("CtlType") == QLatin1String("Image"))
            targets << r;
    }
    if (pictures.size() != 1 || targets.size() != 1) {
        *errors << at(q) + QStringLiteral(": a hot-spot question needs exactly one PictureBox row and one Image row "
                                          "in tables/ImgCoord.tsv (has %1 and %2)")
                               .arg(pictures.size())
                               .arg(targets.size());
        // Returning here ensures that p and t below always refer to existing rows.
        return;
    }
    const Row &p = pictures.first();
    if (!pictureExists(pictureRoot, p.value("CtlPath")))
        *errors << p.where + QStringLiteral(": picture %1 not found").arg(p.value("CtlPath"));
    // Empty or non-numeric sizes read as 0 and are refused.
    if (p.number("CtlWidth") <= 0 || p.number("CtlHeight") <= 0)
        *errors << p.where + QStringLiteral(": the picture box needs a width and a height");
    const Row &t = targets.first();
    // Compares CtlLeft with CtlWidth and CtlTop with CtlHeight, which the message treats as the
    // target's right and bottom edges; equal values pass.
    if (t.value("CtlLeft").toDouble() > t.value("CtlWidth").toDouble() ||
        t.value("CtlTop").toDouble() > t.value("CtlHeight").toDouble())
        *errors << t.where + QStringLiteral(": the target's right and bottom edges lie before its left and top");
}

void checkTree(const Question &q, const QList<Row> &nodeQus, const QList<Row> &nodeAns, QStringList *errors)
{
    QSet<int> topLevel, secondLevel, seen;
    const QList<Row> nodes = rowsOf(nodeQus, q.qid);
    if (nodes.isEmpty())
        *errors << at(q) + QStringLiteral(": a tree-view question needs nodes in tables/NodeQus.tsv");
    // Nodes are taken in file order. A parent of 0 makes a top-level node, and a top-level parent
    // makes a second-level node. A second-level or not-yet-seen parent is refused, so parents must
    // come first. Example: the rows (1,0), (5,1), (7,5) refuse node 7.
    for (const Row &r : nodes) {
        const int id = r.number("Nodeid");
        const int parent = r.number("Parentnodeid");
        if (seen.contains(id))
            *errors << r.where + QStringLiteral(": node %1 used twice").arg(id);
        // A duplicate is reported but still placed, so its children are still accepted.
        seen.insert(id);
        if (parent == 0)
            topLevel.insert(id);
        else if (topLevel.contains(parent))
            secondLevel.insert(id);
        else if (secondLevel.contains(parent))
            *errors << r.where + QStringLiteral(": node %1 lies under node %2, which is not a top-level node").arg(id).arg(parent);
        else
            *errors << r.where + QStringLiteral(": node %1 comes before its parent %2 or has no parent").arg(id).arg(parent);
    }
    const QList<Row> items = rowsOf(nodeAns, q.qid);
    if (items.isEmpty())
        *errors << at(q) + QStringLiteral(": a tree-view question needs items in tables/NodeAns.tsv");
    QSet<int> itemIds;
    for (const Row &r : items) {
        // Items may link only to second-level nodes, and AnsId must differ between the items of
        // one question.
        if (!secondLevel.contains(r.number("LinkNodeid")))
            *errors << r.where + QStringLiteral(": LinkNodeid %1 names no second-level node").arg(r.number("LinkNodeid"));
        if (itemIds.contains(r.number("AnsId")))
            *errors << r.where + QStringLiteral(": item %1 used twice").arg(r.number("AnsId"));
        itemIds.insert(r.number("AnsId"));
    }
}

// Holds the table names, and the count and sub-type column names, for one kind of grouped
// question; the column names are looked up through Row::number and Row::value.
struct SubTables {
    QString main, subs, answers;
    const char *countColumn;
    const char *typeColumn;
};

void checkSubQuestions(const Question &q, const SubTables &t, const QList<Row> &mains, const QList<Row> &subs,
                       const QList<Row> &answers, const QString &pictureRoot, QStringList *errors)
{
    const QList<Row> main = rowsOf(mains, q.qid);
    if (main.size() != 1) {
        *errors << at(q) + QStringLiteral(": needs exactly one row in tables/%1.tsv (has %2)").arg(t.main).arg(main.size());
        return;
    }
    const Row &m = main.first();
    const int count = m.number(t.countColumn);
    const QList<Row> subRows = rowsOf(subs, q.qid);
    // A count outside 1..4 is reported on its own; only a count in range is compared with the
    // number of sub-question rows.
    if (count < 1 || count > 4)
        *errors << m.where + QStringLiteral(": %1 sub-questions: the count must lie in 1..4").arg(count);
    else if (count != subRows.size())
        *errors << m.where + QStringLiteral(": count %1 does not match the %2 sub-question rows in tables/%3.tsv")
                                 .arg(count)
                                 .arg(subRows.size())
                                 .arg(t.subs);
    // Only the testlet's main row carries a picture. NA means none, while an empty name is
    // refused.
    if (t.main == QLatin1String("Testlet_Scmqus")) {
        const QString picture = m.value("Exp_Path");
        if (picture != QLatin1String("NA") && !pictureExists(pictureRoot, picture))
            *errors << m.where + QStringLiteral(": picture %1 not found").arg(picture);
    }
    for (int k = 0; k < subRows.size(); ++k) {
        const Row &s = subRows.at(k);
        const int subQid = s.number("SubQid");
        // SubQid must run 1, 2, ... in file order; a row with a mismatched SubQid still gathers
        // its choices by its own SubQid.
        if (subQid != k + 1)
            *errors << s.where + QStringLiteral(": sub-question %1 where %2 was expected (numbered 1, 2, ... in order)")
                                     .arg(subQid)
                                     .arg(k + 1);
        const QString type = s.value(t.typeColumn);
        QList<Row> choices;
        // The question's answer rows are scanned afresh for each sub-question.
        for (const Row &a : rowsOf(answers, q.qid))
            if (a.number("SubQid") == subQid)
                choices << a;
        int keys = 0;
        for (const Row &a : choices)
            keys += a.number("CorrectAns") != 0 ? 1 : 0;
        if (type == QLatin1String("S")) {
            if (keys != 1)
                *errors << s.where + QStringLiteral(": a single-choice sub-question needs exactly one correct row in "
                                                    "tables/%1.tsv (has %2)")
                                         .arg(t.answers)
                                         .arg(keys);
        } else if (type == QLatin1String("M")) {
            if (keys < 1)
                *errors << s.where + QStringLiteral(": a multiple-choice sub-question needs a correct row in tables/%1.tsv")
                                         .arg(t.answers);
        } else {
            *errors << s.where + QStringLiteral(": sub-question type must be S or M");
        }
        // This check runs for every sub-question type, including refused ones.
        if (choices.size() < 2)
            *errors << s.where + QStringLiteral(": fewer than two choices");
    }
}

void checkSimulation(const Question &q, const QList<Row> &commands, const QList<Row> &confpath, QStringList *errors)
{
    int real = 0;
    // Rows whose Command is NA do not count, and at least one real command is needed.
    for (const Row &r : rowsOf(commands, q.qid, "QId"))
        real += r.value("Command") != QLatin1String("NA") ? 1 : 0;
    if (real == 0)
        *errors << at(q) + QStringLiteral(": a router simulation needs commands in tables/Simulator_commands.tsv");
    // Having no confpath row is accepted; more than one is refused.
    if (rowsOf(confpath, q.qid).size() > 1)
        *errors << at(q) + QStringLiteral(": more than one row in tables/Simulator_Confpath.tsv");
}

} // namespace

QStringList checkRichTables(const QString &bankDir, const QList<Question> &questions, const QString &pictureRoot)
{
    const QDir dir(bankDir);
    const auto table = [&dir](const char *name) { return readTable(dir, QString::fromLatin1(name)); };
    const QList<Row> imgCoord = table("ImgCoord"), nodeQus = table("NodeQus"), nodeAns = table("NodeAns"),
                     simMain = table("Simlet_Mqus"), simSubs = table("Simlet_SubQus"), simAns = table("Simlet_Ans"),
                     tlMain = table("Testlet_Scmqus"), tlSubs = table("Testlet_ScsubQus"), tlAns = table("Testlet_ScAns"),
                     commands = table("Simulator_commands"), confpath = table("Simulator_Confpath");
    const SubTables simlet{QStringLiteral("Simlet_Mqus"), QStringLiteral("Simlet_SubQus"), QStringLiteral("Simlet_Ans"),
                           "Noofqus", "SQtype"};
    const SubTables testlet{QStringLiteral("Testlet_Scmqus"), QStringLiteral("Testlet_ScsubQus"),
                            QStringLiteral("Testlet_ScAns"), "NoofQus", "subqtype"};
    QStringList errors;
    for (const Question &q : questions) {
        if (q.type == QLatin1String("HS"))
            checkHotSpot(q, imgCoord, pictureRoot, &errors);
        else if (q.type == QLatin1String("TW"))
            checkTree(q, nodeQus, nodeAns, &errors);
        else if (q.type == QLatin1String("SML"))
            checkSubQuestions(q, simlet, simMain, simSubs, simAns, pictureRoot, &errors);
        else if (q.type == QLatin1String("TL"))
            checkSubQuestions(q, testlet, tlMain, tlSubs, tlAns, pictureRoot, &errors);
        else if (q.type == QLatin1String("SIM"))
            checkSimulation(q, commands, confpath, &errors);
    }
    return errors;
}

} // namespace bank
