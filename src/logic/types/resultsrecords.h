// Blocks of the results file made of fixed records (the same labels in the same
// order, again and again): checking them, and the number texts in them.
#pragma once

#include "logic/typelogic.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace logic::types {

enum class FieldKind {
    Integer,          // a 32-bit whole number
    IntegerOrEmpty,   // the same, or nothing (a Null column)
    Text,             // anything to the end of the line
    Real,             // a finite decimal number
};

struct Field {
    QString label;
    FieldKind kind;
};

// The values of one record, in the order of its fields.
using Record = QStringList;

struct RecordRules {
    QList<Field> fields;
    // Identity of a record within its question: two records with the same key are
    // a damaged block. Empty: records need not differ.
    std::function<QString(const Record &)> key;
    // Further sense of a record's values: an empty reason when sound, else the
    // field it is about and the reason.
    std::function<std::pair<int, QString>(const Record &)> validate;
    // Most records a question can hold (-1: no limit).
    int maxRecords = -1;
};

// Checks that `block` is whole records of `rules`, each well-formed.
ResultsCheck checkRecords(const QList<ResultsLine> &block, const RecordRules &rules);
// The values of the records of a checked block.
QList<Record> recordsOf(const QList<ResultsLine> &block, const RecordRules &rules);

std::optional<qint32> parseInt32(const QString &text);
std::optional<double> parseReal(const QString &text);
// A whole-number value of a record, 0 for an empty one.
qint32 intValue(const QString &text);
// A whole-number value, or Null for an empty one.
QVariant intOrNull(const QString &text);

// The text a column's value is written as: nothing for Null, whole numbers in
// decimal, real numbers in the shortest form that reads back to the same value.
QString integerText(const QVariant &value);
QString realText(const QVariant &value);
QString plainText(const QVariant &value);

// Appends one line per field of one record.
void appendRecord(QList<ResultsLine> &out, const QList<Field> &fields, const QStringList &values);

} // namespace logic::types

namespace logic::types {

// A type whose results block is a run of fixed records.
class RecordLogic : public TypeLogic {
public:
    ResultsCheck checkResults(const QList<ResultsLine> &block) const override { return checkRecords(block, rules()); }

protected:
    virtual const RecordRules &rules() const = 0;
    QList<Record> records(const QList<ResultsLine> &block) const { return recordsOf(block, rules()); }
};

} // namespace logic::types
