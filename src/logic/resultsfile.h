// The results file of a saved exam: the question list and every answer column of
// the exam-state and per-type tables, as label-and-value lines.
#pragma once

#include <QString>

namespace logic {

// Writes the results file of the exam in the exam-state tables to `path` (UTF-8, CR LF
// line ends; a missing folder is made): written to a temporary name and renamed into
// place. On failure returns false and a message naming the file.
bool writeResultsFile(const QString &path, QString *error);

// Checks the whole file at `path` (UTF-8, or Windows-1252 when it is not valid UTF-8)
// and, only when it is sound, applies it to the exam-state tables in one transaction
// and recomputes the scores derived from the answers. On failure returns false with a
// message naming the file and the first bad line, and the tables are as they were.
bool restoreResultsFile(const QString &path, QString *error);

} // namespace logic
