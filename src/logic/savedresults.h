// Saved results: the name of a result, its ResultsBrief row and its results file,
// saved, listed and deleted together.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QtGlobal>

namespace logic {

// One ResultsBrief row.
struct SavedResult {
    qint32 index = 0;
    QString candidateName;
    QString userName;
    QString examName;
    QDate exDate;
    QTime exTime;
    qint16 score = 0;
    qint16 passScore = 0;
    qint16 maxScore = 0;
    qint16 percentage = 0;
    QString result;     // "Pass" or "Fail"
    QString fileName;   // the result's name: base name of its results file
};

// The name of the result of the exam `userName` started at `date` and `time`:
// login name, "_", month, day (two digits each) and four-digit year, "_", hours,
// minutes and seconds. One name per exam.
QString resultName(const QString &userName, const QDate &date, const QTime &time);

// The folder of the results files below `programFolder`.
QString resultsFolder(const QString &programFolder);
// The results file of `name` in that folder; empty when the name cannot stand in
// a file name or would lead out of the folder.
QString resultFilePath(const QString &programFolder, const QString &name);

// Whether a ResultsBrief row holds `name`.
bool isResultSaved(const QString &name);

enum class SaveStatus { Saved, AlreadySaved, Failed };

// Saves `row` (its index is assigned here): writes its results file, then inserts its
// row. A result of that name already saved writes nothing. On failure nothing of it
// stays (a file written before a failed insert is removed) and `error` names the failure.
SaveStatus saveResult(SavedResult row, const QString &programFolder, QString *error);

// The results of `userName` in the order they were saved.
QList<SavedResult> savedResults(const QString &userName);

// Removes the row and the file of the result `fileName` together; a file already gone
// is no error. On failure both stay and `error` names the failure.
bool deleteResult(const QString &fileName, const QString &programFolder, QString *error);

} // namespace logic
