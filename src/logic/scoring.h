// Scoring of the exam held in the exam-state tables: every question judged by the
// logic of its type, the percentage per category, and the four figures and the
// result of the grade report.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace logic {

struct CategoryScore {
    int rowNumber = 0;    // 1, 2, ... in the order of the category index
    QString name;         // CatName
    qint16 percentage = 0;
};

struct ExamScore {
    QList<CategoryScore> categories;
    int questionCount = 0;
    double runningTotal = 0.0;   // right answers, simlet and testlet fractions included
    qint16 scoreObtained = 0;    // mintScoreObt
    qint16 percentage = 0;       // mintPerObt
    qint16 maxScore = 0;         // mintMaxScore
    qint16 passScore = 0;        // mintPassScore
    qint16 rawScore = 0;         // gintRawScore (exam mode)
    bool hasPassPercentage = false;   // the configuration row was found
    qint16 passPercentage = 0;
    QString result;              // "Pass" or "Fail" (empty without a configuration row)
};

// Scores the exam in the exam-state tables for the current session (learn or exam
// mode), writes every question's `Incorrect` flag with its type's judge and, in exam
// mode, sets session().gintRawScore. In the saved-result view the four figures are
// left at 0 and `result` empty (the caller shows the stored ones and judges the
// stored percentage with resultOf()), but the grid and the flags are computed.
ExamScore scoreExam();

// "Fail" when `percentage` lies below `passPercentage`, else "Pass".
QString resultOf(qint16 percentage, qint16 passPercentage);

} // namespace logic
