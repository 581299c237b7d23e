/*
 * Checks, parses and writes the results-file blocks of the types built on RecordLogic.
 * checkRecords walks a block in steps of the field count and checks, for each record, the labels,
 * the kind of each value, the record limit, the type's validate function and duplicate keys. It
 * stops at the first problem and reports its line offset. recordsOf then cuts a checked block into
 * Records, and the parse helpers turn their texts into numbers. integerText, realText, plainText
 * and appendRecord produce the same texts when results are written.
 */
#include "logic/types/resultsrecords.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <limits>

namespace logic::types {

namespace {

// Accepts one optional sign followed by at least one ASCII digit: "+12" passes, while "-", "" and
// "1.0" fail.
bool isWholeNumber(const QString &text)
{
    int i = (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

// Returns an empty text when the value suits the field's kind, otherwise the reason shown to the
// user.
QString fieldProblem(const Field &field, const QString &value)
{
    switch (field.kind) {
    case FieldKind::Text:
        return {};
    case FieldKind::IntegerOrEmpty:
        if (value.isEmpty())
            return {};
        // A non-empty IntegerOrEmpty value must be a whole number, the same as an Integer field.
        [[fallthrough]];
    case FieldKind::Integer:
        return parseInt32(value) ? QString() : QStringLiteral("a whole number is expected");
    case FieldKind::Real:
        return parseReal(value) ? QString() : QStringLiteral("a number is expected");
    }
    return {};
}

} // namespace

std::optional<qint32> parseInt32(const QString &text)
{
    // The 12-character cap fits a sign plus up to eleven digits, so toLongLong cannot overflow,
    // and the range check below then rejects values such as "2147483648".
    if (!isWholeNumber(text) || text.size() > 12)
        return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

std::optional<double> parseReal(const QString &text)
{
    // Empty texts, texts longer than 40 characters and texts with surrounding whitespace are
    // refused before any parsing.
    if (text.isEmpty() || text.size() > 40 || text.trimmed() != text)
        return std::nullopt;
    // A C locale with group separators rejected is built once, so "1,000" fails and only '.' is
    // read as the decimal point, whatever the system locale is.
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double v = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Text that is empty or not a valid 32-bit number both give 0.
qint32 intValue(const QString &text) { return parseInt32(text).value_or(0); }

QVariant intOrNull(const QString &text)
{
    // A null QVariant of type Int lets the database bind NULL rather than 0.
    if (text.isEmpty())
        return QVariant(QMetaType(QMetaType::Int));
    return intValue(text);
}

QString integerText(const QVariant &value)
{
    if (value.isNull())
        return {};
    return QString::number(value.toLongLong());
}

QString realText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // The shortest precision reads back to the same double, so a value of 0.1 is written as "0.1".
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

QString plainText(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

ResultsCheck checkRecords(const QList<ResultsLine> &block, const RecordRules &rules)
{
    const int width = int(rules.fields.size());
    QHash<QString, int> seen;
    int records = 0;
    // A record cut short by the end of the block is reported at the first line it lacks.
    for (int start = 0; start < block.size(); start += width) {
        Record values;
        for (int f = 0; f < width; ++f) {
            const int at = start + f;
            if (at >= block.size())
                return ResultsCheck::at(start, QStringLiteral("the answer ends before its last line \"%1\"")
                                                   .arg(rules.fields.at(f).label));
            const Field &field = rules.fields.at(f);
            if (block.at(at).label != field.label)
                return ResultsCheck::at(at, QStringLiteral("\"%1\" is expected here").arg(field.label));
            const QString problem = fieldProblem(field, block.at(at).value);
            if (!problem.isEmpty())
                return ResultsCheck::at(at, problem);
            values << block.at(at).value;
        }
        // Records are counted only when there is a limit: with maxRecords 1, the second record
        // fails at its first line.
        if (rules.maxRecords >= 0 && ++records > rules.maxRecords)
            return ResultsCheck::at(start, QStringLiteral("the question holds more answers than it can"));
        if (rules.validate) {
            const auto [field, problem] = rules.validate(values);
            if (!problem.isEmpty())
                return ResultsCheck::at(start + field, problem);
        }
        if (rules.key) {
            const QString key = rules.key(values);
            if (seen.contains(key))
                return ResultsCheck::at(start, QStringLiteral("the same answer is listed twice"));
            // Only the presence of a key matters here; the stored start is never read.
            seen.insert(key, start);
        }
    }
    return ResultsCheck::fine();
}

QList<Record> recordsOf(const QList<ResultsLine> &block, const RecordRules &rules)
{
    const int width = int(rules.fields.size());
    QList<Record> records;
    // Lines after the last whole record are dropped, so this relies on checkRecords having passed.
    for (int start = 0; start + width <= block.size(); start += width) {
        Record values;
        for (int f = 0; f < width; ++f)
            values << block.at(start + f).value;
        records << values;
    }
    return records;
}

void appendRecord(QList<ResultsLine> &out, const QList<Field> &fields, const QStringList &values)
{
    for (int f = 0; f < fields.size(); ++f)
        out.append({fields.at(f).label, values.value(f), 0});
}

} // namespace logic::types
