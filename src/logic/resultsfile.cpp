/*
 * Writes and restores the results file of an exam. writeResultsFile walks QuestIds in exam order
 * and writes a "qid : " line, a "qtype : " line and the block that the question type's TypeLogic
 * adds, then saves through QSaveFile. restoreResultsFile decodes and parses the whole file first,
 * and each block is checked by its type's checkResults before any table is touched. Inside one
 * transaction it then empties the exam state, reinserts the questions, hands each block back to
 * its type, and rescores only after every block is restored. Both call registerBuiltInTypeLogic
 * first so that typeLogic lookups find the built-in types.
 */
#include "logic/resultsfile.h"

#include "logic/typelogic.h"
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QRegularExpression>
#include <QStringDecoder>
#include <limits>
#include <optional>

namespace logic {

namespace {

// The labels include the blank after the colon, which splitLine keeps in the label, so "qid : 7"
// compares equal here with label "qid : " and value "7".
const QString kQidLabel = QStringLiteral("qid : ");
const QString kTypeLabel = QStringLiteral("qtype : ");

// One question of a results file: its two lines and its block.
struct FileQuestion {
    qint32 qid = 0;
    QString type;
    // The lines after the type line up to the next qid line, each with its file line number for
    // error messages.
    QList<ResultsLine> block;
};

// A file line holds no line break or other control character but the tab.
bool isControl(QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); }

// Turns each control character except the tab into a blank, so a value can never break the line
// structure. For example, "a\r\nb" becomes "a  b", which parse then accepts.
QString oneLine(QString value)
{
    for (QChar &c : value)
        if (isControl(c))
            c = QLatin1Char(' ');
    return value;
}

// Windows-1252, the code page earlier versions of the program wrote in.
QString fromWindows1252(const QByteArray &bytes)
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    // Bytes 0x80 to 0x9F go through the table, and every other byte becomes the code point of the
    // same value.
    for (const char b : bytes) {
        const uchar u = uchar(b);
        text.append(QChar(u >= 0x80 && u < 0xA0 ? high[u - 0x80] : char16_t(u)));
    }
    return text;
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A single invalid UTF-8 sequence anywhere sends the whole file to the fallback, so one file
    // is never decoded half one way and half the other.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

// Splits a line into its label and its value: the label runs to the first colon,
// and takes the blank after it when a blank stands before it (" : ").
bool splitLine(const QString &line, ResultsLine *out)
{
    // A missing colon, or one at position 0, means no label. "x:5" splits into "x:" and "5", while
    // "a :b" fails because a blank before the colon demands one after it.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    qsizetype end = colon + 1;
    if (line.at(colon - 1) == QLatin1Char(' ')) {
        if (end >= line.size() || line.at(end) != QLatin1Char(' '))
            return false;
        ++end;
    }
    out->label = line.left(end);
    out->value = line.mid(end);
    return true;
}

std::optional<qint32> parseId(const QString &text)
{
    // At most 10 digits keeps toLongLong from overflowing, and the range check then rejects values
    // such as 2147483648. Empty text fails the pattern.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]{1,10}$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const qlonglong v = text.toLongLong();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

struct ParseError {
    int line = 0;
    QString text;
    QString reason;
};

// Reads and checks the whole file; the questions in file order, or the first bad line.
std::optional<ParseError> parse(const QString &text, QList<FileQuestion> *questions)
{
    // A file ending in a line break yields an empty last element, which is dropped. An empty file
    // therefore has no lines and parses as an exam without questions.
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool terminated = lines.last().isEmpty();
    if (terminated)
        lines.removeLast();
    QSet<qint32> seen;
    enum class Expect { Qid, Type, Block } expect = Expect::Qid;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        auto bad = [&](const QString &reason) { return ParseError{i + 1, line, reason}; };
        // Without a final line break the last line is rejected even when it is complete.
        if (!terminated && i == lines.size() - 1)
            return bad(QStringLiteral("the line is cut off"));
        // Dropping one trailing CR accepts both CR LF and LF endings. A CR anywhere else fails the
        // check below.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const QChar c : std::as_const(line))
            if (isControl(c))
                return bad(QStringLiteral("it holds a control character"));
        ResultsLine parsed;
        parsed.lineNumber = i + 1;
        if (!splitLine(line, &parsed))
            return bad(QStringLiteral("it has no label"));
        // A qid line may start the file or follow a block, but not come right after another qid
        // line. Each id may appear only once.
        if (parsed.label == kQidLabel) {
            if (expect == Expect::Type)
                return bad(QStringLiteral("\"%1\" is expected here").arg(kTypeLabel));
            const std::optional<qint32> qid = parseId(parsed.value);
            if (!qid)
                return bad(QStringLiteral("a question id is expected"));
            if (seen.contains(*qid))
                return bad(QStringLiteral("the question is listed twice"));
            seen.insert(*qid);
            questions->append({*qid, QString(), {}});
            expect = Expect::Type;
        } else if (expect == Expect::Qid) {
            return bad(QStringLiteral("\"%1\" is expected here").arg(kQidLabel));
        } else if (expect == Expect::Type) {
            if (parsed.label != kTypeLabel)
                return bad(QStringLiteral("\"%1\" is expected here").arg(kTypeLabel));
            questions->last().type = parsed.value;
            expect = Expect::Block;
        } else {
            // Block lines take any label here; their type checks them in the second pass.
            questions->last().block.append(parsed);
        }
    }
    // The file ended right after a qid line. lines is not empty here, since a qid line was read.
    if (expect == Expect::Type)
        return ParseError{int(lines.size()), lines.last(), QStringLiteral("the question's type is missing")};

    // This runs only once the whole structure is read, so a structural error further down the file
    // is reported before any type's complaint. check.badLine indexes into the block.
    for (const FileQuestion &q : std::as_const(*questions)) {
        const TypeLogic *logic = typeLogic(q.type);
        if (!logic) {
            // writeResultsFile writes no block for a type without logic, so any block lines under
            // such a type are reported as damage.
            if (!q.block.isEmpty())
                return ParseError{q.block.first().lineNumber, q.block.first().label + q.block.first().value,
                                  QStringLiteral("a question of type \"%1\" holds no answer lines").arg(q.type)};
            continue;
        }
        const ResultsCheck check = logic->checkResults(q.block);
        if (!check.ok()) {
            const ResultsLine &at = q.block.at(check.badLine);
            return ParseError{at.lineNumber, at.label + at.value, check.reason};
        }
    }
    return std::nullopt;
}

QString clipped(const QString &text)
{
    // Longer text is cut to 57 characters plus "...", 60 in all.
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

} // namespace

bool writeResultsFile(const QString &path, QString *error)
{
    registerBuiltInTypeLogic();
    auto failed = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("The results file \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    QByteArray data;
    try {
        QList<ResultsLine> lines;
        // The inner join leaves out QuestIds rows whose question is missing from Questions, so
        // they are not written. Ties in Index keep insertion order through rowid.
        for (db::Recordset rs(QStringLiteral("SELECT qi.QId, q.QType FROM QuestIds qi INNER JOIN Questions q ON qi.QId = q.QId "
                                             "ORDER BY qi.\"Index\", qi.rowid"));
             !rs.eof(); rs.moveNext()) {
            const qint32 qid = qint32(rs.field(0).toLongLong());
            const QString type = rs.field(1).toString();
            // Line number 0: these lines are not read from a file.
            lines.append({kQidLabel, QString::number(qid), 0});
            lines.append({kTypeLabel, type, 0});
            if (const TypeLogic *logic = typeLogic(type))
                logic->writeResults(qid, lines);
        }
        for (const ResultsLine &line : std::as_const(lines)) {
            // Every line, the last included, ends in CR LF, which is the terminated form that
            // parse requires.
            data += (line.label + oneLine(line.value)).toUtf8();
            data += "\r\n";
        }
    } catch (const db::DbError &e) {
        // A database error stops before the file is touched.
        return failed(QString::fromStdString(e.what()));
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("its folder could not be created."));
    QSaveFile file(path);
    // Without a successful commit QSaveFile discards its temporary file, so a short write or a
    // failed commit leaves any earlier file at path unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return failed(file.errorString());
    return true;
}

bool restoreResultsFile(const QString &path, QString *error)
{
    registerBuiltInTypeLogic();
    const QString shown = QDir::toNativeSeparators(path);
    auto failed = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QFile file(path);
    // Gives a separate "not found" message, which also covers a path that names a folder.
    if (!QFileInfo(path).isFile())
        return failed(QStringLiteral("The results file \"%1\" was not found.").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The results file \"%1\" could not be read: %2").arg(shown, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("The results file \"%1\" could not be read: %2").arg(shown, file.errorString()));
    file.close();

    QList<FileQuestion> questions;
    // Parsing finishes before the first database statement, so a damaged file changes nothing.
    if (const std::optional<ParseError> bad = parse(decode(bytes), &questions))
        return failed(QStringLiteral("The results file \"%1\" is damaged at line %2 (\"%3\"): %4.")
                          .arg(shown)
                          .arg(bad->line)
                          .arg(clipped(bad->text), bad->reason));

    try {
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM QuestIds"));
        db::execute(QStringLiteral("DELETE FROM AnsIds"));
        // Answers of every registered type are reset, not only those of types in the file. This
        // keeps answers to questions missing from the file from staying behind.
        for (const QString &code : typeCodes())
            typeLogic(code)->resetAnswers();
        int index = 0;
        for (const FileQuestion &q : std::as_const(questions)) {
            // Index is renumbered 1, 2, 3 and so on in file order, whatever the questions held
            // before.
            db::execute(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {++index, q.qid});
            if (const TypeLogic *logic = typeLogic(q.type))
                logic->restoreResults(q.qid, q.block);
        }
        // Rescoring waits until every question's block has been restored.
        for (const FileQuestion &q : std::as_const(questions))
            if (const TypeLogic *logic = typeLogic(q.type))
                logic->rescore(q.qid);
        // A DbError thrown in any step above skips this commit.
        tx.commit();
    } catch (const db::DbError &e) {
        return failed(QStringLiteral("The results file \"%1\" could not be restored: %2").arg(shown, QString::fromStdString(e.what())));
    }
    return true;
}

} // namespace logic
