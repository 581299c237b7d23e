/*
 * Keeps a saved result's ResultsBrief row and its .erf file in the results folder in step.
 * saveResult checks the name, writes the file through writeResultsFile and only then inserts the
 * row, removing the file again when the insert fails. deleteResult deletes the row inside a
 * transaction and commits only once the file is gone or was never there. resultFilePath is the one
 * place that turns a name into a path. Dates and times are stored as ISO text and read back in
 * savedResults with the same formats.
 */
#include "logic/savedresults.h"

#include "logic/resultsfile.h"
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace logic {

namespace {

// The insert and the read share these formats; text in any other form reads back as an invalid
// QDate or QTime.
const QString kIsoDate = QStringLiteral("yyyy-MM-dd");
const QString kIsoTime = QStringLiteral("HH:mm:ss");

bool canStandInFileName(const QString &name)
{
    // Rejects empty names, names with leading or trailing whitespace, and the names "." and "..".
    if (name.isEmpty() || name.trimmed() != name || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7F))
            return false;
        // Control characters, DEL and these separator or wildcard characters are refused, so a
        // sound name holds no path separator.
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

} // namespace

QString resultName(const QString &userName, const QDate &date, const QTime &time)
{
    // A userName holding a character that canStandInFileName refuses gives a name whose file path
    // is empty, and saveResult then fails on it.
    return userName + QLatin1Char('_') + date.toString(QStringLiteral("MMddyyyy")) + QLatin1Char('_')
        + time.toString(QStringLiteral("HHmmss"));
}

QString resultsFolder(const QString &programFolder)
{
    // cleanPath folds a doubled separator, so "app/" gives "app/results".
    return QDir::cleanPath(programFolder + QStringLiteral("/results"));
}

QString resultFilePath(const QString &programFolder, const QString &name)
{
    if (!canStandInFileName(name))
        return QString();
    const QString folder = resultsFolder(programFolder);
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name + QStringLiteral(".erf"));
    // The file's folder must be exactly the results folder, neither a subfolder nor a parent.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return QString();
    return path;
}

bool isResultSaved(const QString &name)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ResultsBrief where FileName = ? "), {name}).toInt() != 0;
}

SaveStatus saveResult(SavedResult row, const QString &programFolder, QString *error)
{
    // A duplicate name returns before anything is written, so the existing file stays as it is.
    if (isResultSaved(row.fileName))
        return SaveStatus::AlreadySaved;

    const QString path = resultFilePath(programFolder, row.fileName);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The result cannot be saved: the name \"%1\" cannot stand in a file name.")
                         .arg(row.fileName);
        return SaveStatus::Failed;
    }
    const QString folder = resultsFolder(programFolder);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The result cannot be saved: the folder %1 could not be created.")
                         .arg(QDir::toNativeSeparators(folder));
        return SaveStatus::Failed;
    }
    QString fileError;
    if (!writeResultsFile(path, &fileError)) {
        if (error)
            *error = fileError;
        return SaveStatus::Failed;
    }

    // The row comes only after the complete file; a row that cannot be inserted takes
    // the new file with it.
    row.index = db::scalar(QStringLiteral("SELECT coalesce(max(\"Index\"), 0) FROM ResultsBrief")).toInt() + 1;
    QSqlQuery insert(db::connection());
    insert.prepare(QStringLiteral(
        "INSERT INTO ResultsBrief (\"Index\",CandidateName,UserName,ExamName,ExDate,ExTime,Score,PassScore,MaxScore,"
        "Percentage,Result,FileName) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
    const QVariantList values{row.index, row.candidateName, row.userName, row.examName,
                              row.exDate.toString(kIsoDate), row.exTime.toString(kIsoTime),
                              row.score, row.passScore, row.maxScore, row.percentage, row.result, row.fileName};
    for (const QVariant &v : values)
        insert.addBindValue(v);
    if (!insert.exec()) {
        const QString why = insert.lastError().text();
        // The file goes away so that no results file stays without a row.
        QFile::remove(path);
        if (error)
            *error = QStringLiteral("The result could not be saved: %1").arg(why);
        return SaveStatus::Failed;
    }
    return SaveStatus::Saved;
}

QList<SavedResult> savedResults(const QString &userName)
{
    QList<SavedResult> out;
    db::Recordset rs(QStringLiteral("SELECT \"Index\",CandidateName,UserName,ExamName,ExDate,ExTime,Score,PassScore,"
                                    "MaxScore,Percentage,Result,FileName FROM ResultsBrief where UserName = ? "
                                    "order by \"Index\" "),
                     {userName});
    for (; !rs.eof(); rs.moveNext()) {
        SavedResult r;
        r.index = rs.intField(QStringLiteral("Index"));
        r.candidateName = rs.textField(QStringLiteral("CandidateName"));
        r.userName = rs.textField(QStringLiteral("UserName"));
        r.examName = rs.textField(QStringLiteral("ExamName"));
        r.exDate = QDate::fromString(rs.textField(QStringLiteral("ExDate")), kIsoDate);
        r.exTime = QTime::fromString(rs.textField(QStringLiteral("ExTime")), kIsoTime);
        r.score = qint16(rs.intField(QStringLiteral("Score")));
        r.passScore = qint16(rs.intField(QStringLiteral("PassScore")));
        r.maxScore = qint16(rs.intField(QStringLiteral("MaxScore")));
        r.percentage = qint16(rs.intField(QStringLiteral("Percentage")));
        r.result = rs.textField(QStringLiteral("Result"));
        r.fileName = rs.textField(QStringLiteral("FileName"));
        out << r;
    }
    return out;
}

bool deleteResult(const QString &fileName, const QString &programFolder, QString *error)
{
    // The row is deleted first, but the deletion counts only after the commit below.
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE from ResultsBrief where FileName = ? "), {fileName});
    const QString path = resultFilePath(programFolder, fileName);
    // A name that resultFilePath rejects, or a file already gone, still lets the row's deletion be
    // committed.
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("The file %1 could not be deleted.").arg(QDir::toNativeSeparators(path));
        return false;   // the row stays with its file
    }
    tx.commit();
    return true;
}

} // namespace logic
