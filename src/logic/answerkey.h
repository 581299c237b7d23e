// The key of a single- or multiple-choice question: the answers the bank marks correct.
#pragma once

#include <QList>
#include <QtGlobal>

namespace logic {

// Ids (`Answers.Index`) of the correct answers of question `qid`, lowest first.
QList<qint32> answerKey(qint32 qid);
// Whether answer `answerId` is one of the correct answers (of whichever question).
bool isCorrectAnswer(qint32 answerId);

} // namespace logic
