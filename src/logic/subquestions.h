// Sub-questions of simlets and testlets: each is single or multiple choice, judged
// exactly and scored 1 or 0 into its own score column.
#pragma once

#include <QtGlobal>

namespace logic {

enum class SubQuestionKind { Simlet, Testlet };

// Whether the ticks stored for sub-question `subQid` of question `qid` equal its key
// (a sub-question without a key is wrong).
bool judgeSubQuestion(SubQuestionKind kind, qint32 qid, qint32 subQid);
// Writes the sub-question's score (1 right, 0 wrong) from its stored ticks.
void rescoreSubQuestion(SubQuestionKind kind, qint32 qid, qint32 subQid);
// Rescores every sub-question of question `qid`.
void rescoreSubQuestions(SubQuestionKind kind, qint32 qid);

} // namespace logic
