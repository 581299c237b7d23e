// The stored answers of the running exam: the chosen choices (AnsSelected), the
// QuestIds flags (Attempted, Incorrect, Bookmarked) and the bookmark tables of both
// modes (learn: BookMark, kept from exam to exam; exam: BookMarkExam).
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace logic {

// Replaces the chosen answers of question `qid` by `answerIds` (Answers.Index, in
// display order), marks the question attempted when one is chosen, and records the
// verdict of the type `typeCode`, all in one transaction.
void saveChoices(qint32 qid, const QString &typeCode, const QList<qint32> &answerIds);
// The chosen answers of `qid`, in the order they were stored.
QList<qint32> chosenAnswers(qint32 qid);
// Whether answer `answerId` is stored as chosen for `qid`.
bool isAnswerSelected(qint32 qid, qint32 answerId);

// QuestIds.Attempted = 1 for `qid`.
void setQuesAttempted(qint32 qid);
// QuestIds.Incorrect from the judge of `typeCode` on the stored answer of `qid`
// (a type nobody registered counts as wrong); returns whether it is right.
bool recordJudgement(qint32 qid, const QString &typeCode);

enum class Bookmarks { Learn, Exam };   // table BookMark / table BookMarkExam

// Rows `qid` has in the bookmark table.
int bookmarkRows(Bookmarks table, qint32 qid);
// Adds a row for `qid` when it has none.
void addBookmark(Bookmarks table, qint32 qid);
// Removes every row of `qid`.
void removeBookmark(Bookmarks table, qint32 qid);
// QuestIds.Bookmarked = 1 when `qid` has a bookmark in the table of the mode.
void markBookmarked(qint32 qid, bool examMode);
// The end of an exam: learn-mode bookmarks marked deleted go, exam-mode ones all.
void dropExamBookmarks();

} // namespace logic
