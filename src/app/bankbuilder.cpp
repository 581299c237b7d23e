#include "app/bankbuilder.h"
#include "app/bankchecks_dragfill.h"

#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

namespace bank {
namespace {

// Joins the paragraphs of a stored text, and replaces every literal \n escape in table cells.
const QString kCrLf = QStringLiteral("\r\n");

// On failure it records the path in the error list and returns an empty string, so the caller
// carries on with no lines. Before any writing starts, build checks the list and stops.
QString readText(const QString &path, QStringList *errors)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *errors << QStringLiteral("%1: cannot be read").arg(path);
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// Source lines of one text: lines run on into one paragraph, joined by a blank; an
// empty line starts a new line of the stored text.
QString joinLines(const QStringList &parts)
{
    // Starts with one empty paragraph so that the first non-blank line fills it. For example, "a",
    // "b", "", "c" gives "a b\r\nc", and "a", "", "", "c" gives "a\r\n\r\nc", because the second
    // blank line opens a paragraph that is still empty when "c" arrives.
    QStringList paragraphs{QString()};
    for (const QString &part : parts) {
        const QString line = part.trimmed();
        if (line.isEmpty())
            paragraphs << QString();
        else if (paragraphs.last().isEmpty())
            paragraphs.last() = line;
        else
            paragraphs.last() += QLatin1Char(' ') + line;
    }
    return paragraphs.join(kCrLf);
}

// Accepts both CRLF and LF sources. A trailing newline yields one final empty element, so "a\n"
// gives "a" and "".
QStringList lines(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

} // namespace

// Each block of lines between blank lines becomes one question. Its source is the file and line of
// its first non-comment line, as in "questions/net.txt:14". The keyword is the text before the
// first space, and the value is everything after that space, untrimmed.
QList<Question> parseQuestions(const QString &text, const QString &fileName, QStringList *errors)
{
    QList<Question> out;
    Question current;
    bool open = false;
    const QStringList all = lines(text);
    // Appends the current question only when a keyword line has opened it, so runs of blank lines
    // or blocks made only of comments add nothing.
    auto finish = [&] {
        if (open)
            out << current;
        current = Question();
        open = false;
    };
    for (int i = 0; i < all.size(); ++i) {
        const QString line = all.at(i);
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(i + 1);
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        // A comment line is skipped without closing the block. Only a '#' in the first column
        // counts, because the check runs on the untrimmed line.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (!open) {
            open = true;
            current.source = where;
        }
        const int space = line.indexOf(QLatin1Char(' '));
        const QString key = space < 0 ? line : line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1);
        bool ok = true;
        // A repeated QID, CAT, TYPE, LEVEL or EXHIBIT line overwrites the earlier one, while TEXT,
        // EXPLAIN and choice lines accumulate. A bare "TEXT" adds an empty line, which joinLines
        // turns into a paragraph break.
        if (key == QLatin1String("QID"))
            current.qid = value.toInt(&ok);
        else if (key == QLatin1String("CAT"))
            current.category = value.toInt(&ok);
        else if (key == QLatin1String("TYPE"))
            current.type = value.trimmed();
        else if (key == QLatin1String("LEVEL"))
            current.level = value.trimmed();
        else if (key == QLatin1String("EXHIBIT"))
            current.exhibit = value.trimmed();
        else if (key == QLatin1String("TEXT"))
            current.text << value;
        else if (key == QLatin1String("EXPLAIN"))
            current.explanation << value;
        else if (key == QLatin1String("+") || key == QLatin1String("-"))
            current.choices << Choice{value, key == QLatin1String("+")};
        else
            errors->append(QStringLiteral("%1: unknown keyword \"%2\"").arg(where, key));
        // Only QID and CAT parse numbers, so only they can clear ok. A failed parse also leaves
        // the field at 0, which validate then reports as an out-of-range QID or an unknown
        // category.
        if (!ok)
            errors->append(QStringLiteral("%1: \"%2\" is not a number").arg(where, value));
    }
    // Closes the last block of a file that does not end with a blank line.
    finish();
    return out;
}

// Checks all questions together, so duplicate QIDs are caught across files. A QID used three times
// is reported twice, because only repeats after the first are flagged.
QStringList validate(const QList<Question> &questions, const QList<int> &categories, const QString &pictureRoot)
{
    QStringList errors;
    QSet<int> seen;
    for (const Question &q : questions) {
        const QString at = q.source + QStringLiteral(": question ") + QString::number(q.qid);
        if (q.qid <= 0 || q.qid > 32767)
            errors << at + QStringLiteral(": QID must lie in 1..32767");
        if (seen.contains(q.qid))
            errors << at + QStringLiteral(": QID used twice");
        seen.insert(q.qid);
        if (!categories.contains(q.category))
            errors << at + QStringLiteral(": unknown category %1").arg(q.category);
        if (!QStringList{QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("E")}.contains(q.level))
            errors << at + QStringLiteral(": LEVEL must be B, I or E");
        if (q.text.isEmpty())
            errors << at + QStringLiteral(": no TEXT");
        int keys = 0;
        for (const Choice &c : q.choices) {
            if (c.text.trimmed().isEmpty())
                errors << at + QStringLiteral(": empty choice");
            keys += c.correct ? 1 : 0;
        }
        // The key-count rules apply only to types S and M. Questions of any other type pass these
        // two checks whatever their choices.
        if (q.type == QLatin1String("S") && keys != 1)
            errors << at + QStringLiteral(": a single-choice question needs exactly one key");
        else if (q.type == QLatin1String("M") && keys < 2)
            errors << at + QStringLiteral(": a multiple-choice question needs at least two keys");
        if ((q.type == QLatin1String("S") || q.type == QLatin1String("M")) && q.choices.size() < 2)
            errors << at + QStringLiteral(": fewer than two choices");
        // "NA" means there is no exhibit. Any other value is a path relative to pictureRoot.
        if (q.exhibit != QLatin1String("NA") && !QFileInfo::exists(QDir(pictureRoot).filePath(q.exhibit)))
            errors << at + QStringLiteral(": exhibit %1 not found").arg(q.exhibit);
    }
    return errors;
}

namespace {

// Splits each line at the first '=', so a value may itself contain '='. A later duplicate key
// replaces the earlier one. User lines are not stored as keys; they are collected in file order as
// "Uname | Name" pairs, split at the first bar.
QHash<QString, QString> readConfig(const QString &text, QList<QPair<QString, QString>> *users)
{
    QHash<QString, QString> values;
    for (const QString &line : lines(text)) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("User")) {
            const int bar = value.indexOf(QLatin1Char('|'));
            users->append({value.left(bar).trimmed(), value.mid(bar + 1).trimmed()});
        } else {
            values.insert(key, value);
        }
    }
    return values;
}

// The table name comes from the file name, and the first row gives the column names. Every other
// row becomes one parameterised INSERT, so the cells never enter the SQL text.
void loadTable(const QString &table, const QString &text, QStringList *errors)
{
    const QStringList rows = lines(text);
    if (rows.isEmpty())
        return;
    const QStringList columns = rows.first().split(QLatin1Char('\t'));
    QStringList quoted;
    for (const QString &c : columns)
        quoted << QLatin1Char('"') + c.trimmed() + QLatin1Char('"');
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    for (int i = 1; i < rows.size(); ++i) {
        if (rows.at(i).isEmpty() || rows.at(i).startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = rows.at(i).split(QLatin1Char('\t'));
        // A row with the wrong number of cells is reported against its line in the file and
        // skipped, and the remaining rows still load.
        if (cells.size() != columns.size()) {
            errors->append(QStringLiteral("tables/%1.tsv:%2: %3 values for %4 columns")
                               .arg(table).arg(i + 1).arg(cells.size()).arg(columns.size()));
            continue;
        }
        QVariantList values;
        for (QString cell : cells) {
            // The two-character cell \N stores NULL, as in tab-separated dumps.
            if (cell == QLatin1String("\\N")) {
                values << QVariant();
                continue;
            }
            cell.replace(QStringLiteral("\\n"), kCrLf);
            bool isNumber = false;
            // A cell that parses fully as an integer is bound as a number, anything else as text.
            // For example, "42" binds as 42, while "4.2" and "042a" bind as strings.
            const qlonglong n = cell.toLongLong(&isNumber);
            values << (isNumber ? QVariant(n) : QVariant(cell));
        }
        db::execute(sql, values);
    }
}

} // namespace

Result build(const QString &schemaText, const QString &bankDir, const QString &pictureRoot, const QString &outFile)
{
    Result result;
    const QDir dir(bankDir);

    // Categories
    QList<QPair<int, QString>> categories;
    // Each category line is "id|name". An id that is not a number becomes 0.
    for (const QString &line : lines(readText(dir.filePath(QStringLiteral("categories.txt")), &result.errors))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        categories << qMakePair(line.left(bar).trimmed().toInt(), line.mid(bar + 1).trimmed());
    }
    QList<int> categoryIds;
    for (const auto &c : categories)
        categoryIds << c.first;

    // Configuration and accounts
    QList<QPair<QString, QString>> users;
    const QHash<QString, QString> config = readConfig(readText(dir.filePath(QStringLiteral("config.txt")), &result.errors), &users);

    // Questions
    QList<Question> questions;
    const QDir qdir(dir.filePath(QStringLiteral("questions")));
    for (const QString &name : qdir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        questions += parseQuestions(readText(qdir.filePath(name), &result.errors), QStringLiteral("questions/") + name,
                                    &result.errors);
    // Sorting by QID makes the Questions and Answers inserts run in QID order whatever the file
    // names are.
    std::sort(questions.begin(), questions.end(), [](const Question &a, const Question &b) { return a.qid < b.qid; });
    result.errors += validate(questions, categoryIds, pictureRoot);
    result.errors += checkDragFill(questions, bankDir, pictureRoot);
    // Stopping here means no file is created or removed when the sources have errors.
    if (!result.errors.isEmpty())
        return result;

    const QString temp = outFile + QStringLiteral(".building");
    // Removes a leftover temp file from an earlier failed run, then creates an empty one. A target
    // folder that cannot be written is therefore reported before the database is opened.
    QFile::remove(temp);
    {
        QFile create(temp);
        if (!create.open(QIODevice::WriteOnly)) {
            result.errors << QStringLiteral("%1: cannot be written").arg(temp);
            return result;
        }
    }
    const db::OpenResult opened = db::open(temp);
    if (!opened.ok()) {
        result.errors << QStringLiteral("%1: %2").arg(temp, opened.detail);
        return result;
    }
    try {
        db::applySchema(schemaText);
        db::Transaction tx;
        for (const auto &c : categories)
            db::execute(QStringLiteral("INSERT INTO Categories (\"Index\", CatName) VALUES (?, ?)"), {c.first, c.second});
        // Answer indexes run from 1 across the whole bank, not per question. For example, two
        // questions with four choices each get indexes 1 to 8.
        int answerIndex = 0;
        for (const Question &q : questions) {
            db::execute(QStringLiteral("INSERT INTO Questions (QId, CatInd, QName, QType, DiffLevel, ExhibitPath, Expln) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {q.qid, q.category, joinLines(q.text), q.type, q.level, q.exhibit,
                         q.explanation.isEmpty() ? QStringLiteral("NA") : joinLines(q.explanation)});
            for (const Choice &c : q.choices)
                db::execute(QStringLiteral("INSERT INTO Answers (\"Index\", QId, Answer, CorrectAns) VALUES (?, ?, ?, ?)"),
                            {++answerIndex, q.qid, c.text, c.correct ? 1 : 0});
        }
        for (const auto &u : users)
            db::execute(QStringLiteral("INSERT INTO User (Uname, Name, Email, Phone) VALUES (?, ?, 'NA', 'NA')"),
                        {u.first, u.second});

        // Each column takes the config value of the same name. A key missing from config.txt gives
        // an empty string.
        static const char *const columns[] = {"ExamName", "Etype", "NofQues", "PassPercentage", "MaxScore", "MaxTime",
                                              "LearnMode", "ExamMode", "SimulatorMode", "BeginScore", "IntScore",
                                              "ExpScore", "Previous", "Review"};
        QStringList names, defNames, marks;
        QVariantList values;
        for (const char *c : columns) {
            names << QString::fromLatin1(c);
            defNames << QString::fromLatin1(c) + QStringLiteral("Def");
            marks << QStringLiteral("?");
            values << config.value(QString::fromLatin1(c));
        }
        // One exam for every full 90 questions, rounded down. For example, 275 questions give 3,
        // and 89 give 0.
        const int exams = int(questions.size()) / 90;
        db::execute(QStringLiteral("INSERT INTO AdminConfig (\"Index\", %1, Exams) VALUES (1, %2, ?)")
                        .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    values + QVariantList{exams});
        // The defaults table starts with the same values as the live settings, stored under the
        // "Def" column names.
        db::execute(QStringLiteral("INSERT INTO AdminDef (\"Index\", %1, ExamsDef) VALUES (1, %2, ?)")
                        .arg(defNames.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    values + QVariantList{exams});
        db::execute(QStringLiteral("INSERT INTO user_font (font_size) VALUES (?)"),
                    {config.value(QStringLiteral("FontSize"), QStringLiteral("12")).toInt()});

        const QDir tdir(dir.filePath(QStringLiteral("tables")));
        // Tables load after the generated rows, in file-name order.
        for (const QString &name : tdir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
            loadTable(QFileInfo(name).completeBaseName(), readText(tdir.filePath(name), &result.errors), &result.errors);
        // Row errors in the tables still fail the build. The transaction is never committed, and
        // the temp file is removed.
        if (!result.errors.isEmpty()) {
            db::close();
            QFile::remove(temp);
            return result;
        }
        tx.commit();
    } catch (const db::DbError &e) {
        result.errors << QString::fromStdString(e.what());
        db::close();
        QFile::remove(temp);
        return result;
    }
    db::close();
    // QFile::rename does not overwrite an existing file, so the old bank must be removed first.
    QFile::remove(outFile);
    if (!QFile::rename(temp, outFile)) {
        result.errors << QStringLiteral("%1: cannot be replaced").arg(outFile);
        return result;
    }
    result.ok = true;
    result.questions = int(questions.size());
    return result;
}

} // namespace bank
