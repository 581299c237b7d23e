// The question draw: which questions an exam holds (QuestIds), in which order, and
// the order of each question's answer choices (AnsIds).
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace logic {

// Draws up to `maxQuests` questions of the source table `table` ("Questions",
// "BookMark" or "Cust_Ques"; another name is a database failure) from position
// `startInd` (1-based, in QId order) on, appends them to QuestIds and draws their
// answer order. Random draws pick from the window [startInd, startInd + maxQuests)
// (or to the last question once after session().gblnToLastQues) and shuffle;
// ordered draws take the questions as they come. Only questions that exist are
// drawn; returns how many were. `progress` receives the progress steps of a
// random draw (2 to 5) and 9 at the end.
int fetchQuest(const QString &table, int maxQuests, bool randomQuestions, bool randomAnswers, int startInd,
               const std::function<void(int)> &progress = {});

// Appends to AnsIds the answer choices of every QuestIds row, in exam order; the
// choices of one row in stored order, or shuffled when `randomAnswers`.
void randAns(bool randomAnswers);

} // namespace logic
