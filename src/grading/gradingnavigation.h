// The navigation into the windows of the end of an exam and of the saved results,
// and what those windows ask of the exam window and of one another.
#pragma once

#include <QString>

namespace grading {

// What the grading windows ask of the exam window and of one another; only this
// wiring knows the other windows.
enum class ReviewFilter { Bookmarked, Unanswered, Incorrect };
bool examLoaded();
// End Exam of the exam window (asks, unless the time is up).
void endExam();
// Sets the filter's flag and starts its review in the exam window.
void startFilteredReview(ReviewFilter filter);
// Shows question `qid` at `position` in place of the question on screen.
void showExamQuestion(qint32 position, qint32 qid);
void unloadExamWindow();
// The grade window of a saved result: its stored figures, then its stored word.
void showSavedResult(qint16 maxScore, qint16 passScore, qint16 score, qint16 percentage, const QString &result);

// Wires toGradeReport, openReviewList, toSavedResults, toResultView and
// closeExamWindows to these windows.
void wireRoutes();

} // namespace grading
