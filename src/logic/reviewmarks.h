// What the review list shows and marks of each question: whether its answer counts
// as given, its Incorrect flag from its type's judge, and its bookmark.
#pragma once

#include <QString>
#include <QtGlobal>

namespace logic {

enum class AnswerMark { None, Answered, NotAnswered };

// The answered test of question `qid` of type `code`; None for a type nobody registered.
AnswerMark answerMark(const QString &code, qint32 qid);

// Writes Incorrect of `qid` in QuestIds from the judge of its type; a type nobody
// registered keeps its flag.
void markIncorrect(const QString &code, qint32 qid);

// Whether the review list colours the row of `qid`: bookmarked for this exam, or in
// learn mode also in the learn-mode bookmarks.
bool isRowBookmarked(qint32 qid);

// Sets Bookmarked of `qid` in QuestIds when the bookmark table of the mode holds it;
// never clears it.
void markBookmarked(qint32 qid);

} // namespace logic
