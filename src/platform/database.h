// The one database connection and the two operations the program uses on it:
// open a recordset on a statement, and execute a statement. Values are always bound.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace db {

// Raised by the default failure handler (tests keep it; the program replaces it
// with one that reports the failure and ends the process).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

using FailureHandler = std::function<void(const QString &message)>;
// Called when a statement fails. The handler must not return normally in the
// program; the default throws DbError.
void setFailureHandler(FailureHandler handler);
[[noreturn]] void fail(const QString &message);

// Why a bank could not be opened.
enum class OpenError { None, Missing, NotADatabase, MissingTable, Busy, ReadOnly, Other };

struct OpenResult {
    OpenError error = OpenError::None;
    QString detail;   // what went wrong, for the message
    bool ok() const { return error == OpenError::None; }
};

// Opens the existing SQLite file at `path` as the program's one connection.
// Never creates a file. When `requiredTables` is not empty, each must exist.
// With `needWrite`, a trial write (rolled back) proves that the file and its
// folder can be written; a bank another program holds locked is reported as
// Busy once the wait for it has run out.
OpenResult open(const QString &path, const QStringList &requiredTables = {}, bool needWrite = false);
// How long a statement waits for a bank that another program holds locked.
void setBusyTimeout(int milliseconds);
int busyTimeout();
void close();
bool isOpen();
QSqlDatabase connection();
QString connectionPath();

// A snapshot of the rows of one query, walked like a cursor.
class Recordset {
public:
    Recordset() = default;
    explicit Recordset(const QString &sql, const QVariantList &values = {});

    bool eof() const { return m_pos >= m_rows.size() || m_pos < 0; }
    bool bof() const { return m_pos < 0 || m_rows.isEmpty(); }
    void moveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = m_rows.isEmpty() ? 0 : int(m_rows.size()) - 1; }
    void move(int n) { m_pos = qBound(-1, m_pos + n, int(m_rows.size())); }
    int recordCount() const { return int(m_rows.size()); }
    int position() const { return m_pos; }
    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int column) const { return m_names.value(column); }

    // Field of the current row by position (0 = first selected column) or by
    // name, compared without regard to case. Reading past the rows is a failure.
    QVariant field(int column) const;
    QVariant field(const QString &name) const;
    int intField(int column) const { return field(column).toInt(); }
    int intField(const QString &name) const { return field(name).toInt(); }
    QString textField(int column) const { return field(column).toString(); }
    QString textField(const QString &name) const { return field(name).toString(); }

    void close() { m_rows.clear(); m_pos = 0; }

private:
    QStringList m_names;
    QVector<QVariantList> m_rows;
    int m_pos = 0;
};

// Executes one statement; returns the number of rows it changed.
int execute(const QString &sql, const QVariantList &values = {});

// Column 0 of every row as integers, read straight from the statement (for
// long lists such as every question id of a bank).
QVector<int> intColumn(const QString &sql, const QVariantList &values = {});

// First column of the first row, e.g. of a count(*) query.
QVariant scalar(const QString &sql, const QVariantList &values = {});

// Groups statements into one transaction. Nested guards join the outer one;
// a guard that is destroyed without commit() rolls the whole transaction back.
class Transaction {
public:
    Transaction();
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    bool m_done = false;
};

// Statements of a schema file: separated by lines holding only ';'.
QStringList splitSchema(const QString &text);
// Names of the tables a schema creates, in order.
QStringList schemaTables(const QString &text);
// The program's schema, built into the program.
QString builtInSchema();
// Applies every statement of a schema to the open connection, in one transaction.
void applySchema(const QString &text);

} // namespace db
