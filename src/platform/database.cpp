/*
 * Keeps the program's single named SQLite connection in module state and sends every statement
 * through one cache of prepared queries. open checks the file, its tables and, on request, that it
 * can be written before it keeps the connection; close drops the cache, the connection and the
 * transaction counters. execute, intColumn, scalar and Recordset all go through run, which binds
 * values by position and reports errors through fail; each one finishes its query before
 * returning. Transaction guards share a depth counter and a failure flag, so only the outermost
 * guard begins, commits or rolls back.
 */
#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace db {
namespace {

// Qt's connection registry holds the connection under this name, and every lookup here uses it;
// open calls close first, so only one connection exists at a time.
const char *const kConnection = "quizmere";
// Empty until setFailureHandler is called, and fail then only throws.
FailureHandler g_failure;
QString g_path;
// Number of Transaction guards alive. g_txFailed records that a failure, or a guard dropped
// without commit, happened since the outermost guard began, and that makes the outermost commit
// roll back instead.
int g_txDepth = 0;
bool g_txFailed = false;
// Given to the driver as its busy timeout when a connection opens, so a change affects only later
// opens.
int g_busyTimeoutMs = 5000;

// SQLite's primary result code behind a failed statement (the low byte of an extended code).
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // A code that is not numeric gives -1, which never counts as busy; an extended code of 517
    // gives 517 & 0xff = 5.
    return ok ? (code & 0xff) : -1;
}

bool isBusy(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == 5 /* SQLITE_BUSY */ || code == 6 /* SQLITE_LOCKED */;
}

// Writes the header cookie back unchanged inside a transaction that is rolled
// back: this needs the file and a journal beside it, so it fails where the
// program's first real write would.
OpenResult tryWrite(QSqlDatabase &conn)
{
    OpenResult result;
    QSqlQuery q(conn);
    auto failed = [&](const QSqlQuery &query) {
        result.error = isBusy(query.lastError()) ? OpenError::Busy : OpenError::ReadOnly;
        result.detail = query.lastError().databaseText();
    };
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so a lock another program holds shows up
    // here as busy.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failed(q);
        return result;
    }
    int version = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    // Ends the reading statement before the same query object runs the write.
    q.finish();
    // A pragma takes no bound value; this is the number just read.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        failed(q);
    // Rolled back whether or not the write succeeded, so the file is left as it was; the result of
    // the rollback itself is not checked.
    QSqlQuery(conn).exec(QStringLiteral("ROLLBACK"));
    return result;
}

// Statements stay prepared for the life of the connection, one per text, so a
// statement the windows run again and again is compiled once.
QHash<QString, QSqlQuery> g_statements;
constexpr int kMaxStatements = 500;

QSqlQuery &prepared(const QString &sql)
{
    auto it = g_statements.find(sql);
    if (it != g_statements.end())
        return it.value();
    // Once 500 texts are cached, the whole cache is emptied before the new statement is added,
    // which keeps the number of prepared statements bounded.
    if (g_statements.size() >= kMaxStatements)
        g_statements.clear();
    QSqlQuery query(connection());
    // Forward-only, since callers walk the rows once.
    query.setForwardOnly(true);
    // fail does not return, so a statement that cannot be prepared is never cached.
    if (!query.prepare(sql))
        fail(QStringLiteral("%1\nStatement: %2").arg(query.lastError().text(), sql));
    return g_statements.insert(sql, query).value();
}

// Runs a statement; the caller reads its rows, then calls finish() so that no
// statement stays open across a commit.
QSqlQuery &run(const QString &sql, const QVariantList &values)
{
    if (!connection().isOpen())
        fail(QStringLiteral("The database is not open."));
    QSqlQuery &query = prepared(sql);
    // Values bind by position: values[0] goes to the first placeholder.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        const QString error = query.lastError().text();
        // Finished before fail, which does not return, so the failed statement does not stay open.
        query.finish();
        fail(QStringLiteral("%1\nStatement: %2").arg(error, sql));
    }
    return query;
}

} // namespace

void setFailureHandler(FailureHandler handler) { g_failure = std::move(handler); }

void fail(const QString &message)
{
    // A failure inside any guard marks the whole transaction, so the outermost commit rolls back
    // even if a caller caught the error.
    if (g_txDepth > 0)
        g_txFailed = true;
    if (g_failure)
        g_failure(message);
    throw DbError(message);
}

// A negative value becomes 0.
void setBusyTimeout(int milliseconds) { g_busyTimeoutMs = qMax(0, milliseconds); }
int busyTimeout() { return g_busyTimeoutMs; }

OpenResult open(const QString &path, const QStringList &requiredTables, bool needWrite)
{
    // Drops any earlier connection and its cached statements first.
    close();
    OpenResult result;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result.error = OpenError::Missing;
        result.detail = QStringLiteral("The file does not exist.");
        return result;
    }
    {
        // The enclosing block ends the conn and probe handles before close() below removes the
        // connection, which Qt's removeDatabase expects.
        QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kConnection));
        // A URI with mode=rw opens an existing file only; SQLite never creates one here.
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        uri.setQuery(QStringLiteral("mode=rw"));
        conn.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        // QSQLITE_OPEN_URI makes the driver read the mode=rw query; the busy timeout is the
        // current g_busyTimeoutMs.
        conn.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs));
        if (!conn.open()) {
            result.error = OpenError::Other;
            result.detail = conn.lastError().text();
        } else {
            // SQLite reads the header lazily: the first query tells whether this is a database.
            QSqlQuery probe(conn);
            if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                // A lock held past the wait is not a damaged file.
                result.error = isBusy(probe.lastError()) ? OpenError::Busy : OpenError::NotADatabase;
                result.detail = probe.lastError().databaseText();
            } else {
                QStringList present;
                while (probe.next())
                    present << probe.value(0).toString().toLower();
                for (const QString &table : requiredTables) {
                    if (!present.contains(table.toLower())) {
                        result.error = OpenError::MissingTable;
                        // Only the first missing table is reported.
                        result.detail = table;
                        break;
                    }
                }
                probe.finish();
                // The trial write runs only once every required table is present.
                if (result.ok() && needWrite)
                    result = tryWrite(conn);
            }
        }
    }
    if (!result.ok()) {
        // A failed open removes the connection again, so isOpen() is false and connectionPath() is
        // empty.
        close();
        return result;
    }
    g_path = info.absoluteFilePath();
    return result;
}

void close()
{
    // Cached queries use the connection, so they go before it closes.
    g_statements.clear();
    {
        QSqlDatabase conn = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
        if (conn.isValid())
            conn.close();
    }
    if (QSqlDatabase::contains(QString::fromLatin1(kConnection)))
        QSqlDatabase::removeDatabase(QString::fromLatin1(kConnection));
    g_path.clear();
    // Any open transaction is forgotten along with the connection.
    g_txDepth = 0;
    g_txFailed = false;
}

bool isOpen()
{
    return QSqlDatabase::contains(QString::fromLatin1(kConnection))
        && QSqlDatabase::database(QString::fromLatin1(kConnection), false).isOpen();
}

QSqlDatabase connection() { return QSqlDatabase::database(QString::fromLatin1(kConnection), false); }

QString connectionPath() { return g_path; }

Recordset::Recordset(const QString &sql, const QVariantList &values)
{
    // Every row is copied into memory and the statement is finished, so the snapshot outlives
    // later statements and commits.
    QSqlQuery &query = run(sql, values);
    const QSqlRecord record = query.record();
    // Names come from the record, so fieldCount and fieldName work even when there are no rows.
    for (int i = 0; i < record.count(); ++i)
        m_names << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        m_rows << row;
    }
    query.finish();
}

QVariant Recordset::field(int column) const
{
    // eof also covers position -1, reached through movePrevious.
    if (eof())
        fail(QStringLiteral("No current record."));
    if (column < 0 || column >= m_names.size())
        fail(QStringLiteral("Item not found in this collection (column %1).").arg(column));
    return m_rows.at(m_pos).at(column);
}

QVariant Recordset::field(const QString &name) const
{
    // The first column whose name matches wins, so when two columns share a name the earlier one
    // is read.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return field(i);
    fail(QStringLiteral("Item not found in this collection (field %1).").arg(name));
}

int execute(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = run(sql, values);
    // Read before finish.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

QVector<int> intColumn(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = run(sql, values);
    QVector<int> out;
    while (query.next())
        out.append(query.value(0).toInt());
    query.finish();
    return out;
}

QVariant scalar(const QString &sql, const QVariantList &values)
{
    Recordset rs(sql, values);
    // No rows gives a null QVariant; a count(*) query always returns one row.
    return rs.eof() ? QVariant() : rs.field(0);
}

Transaction::Transaction()
{
    // Only the guard that takes the depth from 0 to 1 begins the transaction and clears the
    // failure flag; nested guards only count.
    if (g_txDepth++ == 0) {
        g_txFailed = false;
        if (!connection().transaction())
            fail(QStringLiteral("Could not begin a transaction: %1").arg(connection().lastError().text()));
    }
}

Transaction::~Transaction()
{
    // An uncommitted guard marks the transaction failed, and only the last guard to go rolls back:
    // when an inner guard is destroyed without commit, the outer guard rolls back at its commit.
    if (!m_done) {
        g_txFailed = true;
        if (--g_txDepth == 0 && isOpen())
            connection().rollback();
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    // m_done is set before anything can fail, so the destructor does not count this guard twice
    // and a second commit does nothing.
    m_done = true;
    // With an outer and an inner guard the depth is 2: the inner commit makes it 1 and returns,
    // and the outer commit makes it 0 and commits.
    if (--g_txDepth > 0)
        return;
    if (g_txFailed) {
        connection().rollback();
        fail(QStringLiteral("A change was rolled back after an earlier failure."));
    }
    if (!connection().commit())
        fail(QStringLiteral("Could not commit: %1").arg(connection().lastError().text()));
}

QStringList splitSchema(const QString &text)
{
    QStringList statements;
    QString current;
    // The lines "CREATE TABLE a(x)", ";", "-- note", "CREATE TABLE b(y)" give two statements; the
    // last one needs no closing ';'.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed() == QLatin1String(";")) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
        } else if (!line.trimmed().startsWith(QLatin1String("--"))) {
            current += line + QLatin1Char('\n');
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QStringList schemaTables(const QString &text)
{
    // Anchored at the start of a trimmed statement, with an optional double quote around the name;
    // statements that do not begin with CREATE TABLE add nothing.
    static const QRegularExpression create(QStringLiteral("^CREATE\\s+TABLE\\s+\"?(\\w+)\"?"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QString &statement : splitSchema(text)) {
        const auto match = create.match(statement);
        if (match.hasMatch())
            tables << match.captured(1);
    }
    return tables;
}

QString builtInSchema()
{
    QFile file(QStringLiteral(":/quizmere/schema.sql"));
    // Empty text when the resource cannot be opened, and applySchema then runs nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void applySchema(const QString &text)
{
    // A failing statement makes execute call fail, which marks the transaction failed and throws
    // past commit, so the guard rolls back every statement.
    Transaction tx;
    for (const QString &statement : splitSchema(text))
        execute(statement);
    tx.commit();
}

} // namespace db
