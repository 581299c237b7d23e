#include "logic/scoring.h"

#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "platform/units.h"

#include <limits>

namespace logic {

namespace {

// Half to even into 16 bits; a figure beyond the range stops at its end.
qint16 figure(double value)
{
    if (const std::optional<qint16> v = rounding::toInt16(value))
        return *v;
    if (value != value)   // not a number
        return 0;
    return value < 0 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
}

// The per-category count of one walk over the questions.
struct CategoryCount {
    CategoryScore row;
    int questions = 0;
    double correct = 0.0;   // whole, rounded half to even after every part credit

    void close(QList<CategoryScore> &grid)
    {
        row.percentage = questions > 0 ? figure(correct / questions * 100.0) : qint16(0);
        grid.append(row);
    }
};

} // namespace

QString resultOf(qint16 percentage, qint16 passPercentage)
{
    return percentage < passPercentage ? QStringLiteral("Fail") : QStringLiteral("Pass");
}

ExamScore scoreExam()
{
    registerBuiltInTypeLogic();
    Session &s = session();
    ExamScore score;
    float total = 0.0f;   // the running total is kept in single precision

    db::Transaction tx;
    // Within a category the questions count in the order of the exam, so a category's
    // figure does not depend on the order the rows come back in.
    db::Recordset rs(QStringLiteral("SELECT q.QType, q.CatInd, qi.QId, c.CatName FROM QuestIds qi "
                                    "INNER JOIN Questions q ON qi.QId = q.QId "
                                    "LEFT JOIN Categories c ON c.\"Index\" = q.CatInd "
                                    "ORDER BY q.CatInd, qi.\"Index\", qi.rowid"));
    CategoryCount category;
    qint64 currentCat = 0;
    bool first = true;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 catInd = rs.field(1).toLongLong();
        ++score.questionCount;
        if (first || catInd != currentCat) {
            if (!first)
                category.close(score.categories);
            const int rowNumber = first ? 1 : category.row.rowNumber + 1;
            category = CategoryCount();
            category.row.rowNumber = rowNumber;
            category.row.name = rs.field(3).isNull() ? QString() : rs.field(3).toString();
            currentCat = catInd;
            first = false;
        }
        ++category.questions;

        const qint32 qid = qint32(rs.field(2).toLongLong());
        const TypeLogic *logic = typeLogic(rs.field(0).toString());
        if (!logic)   // a code nobody knows: counted, never right, its flag left alone
            continue;
        const Judgement j = logic->judge(qid);
        category.correct = rounding::halfEven(category.correct + j.credit);
        total += float(j.credit);
        db::execute(QStringLiteral("UPDATE QuestIds SET Incorrect = ? WHERE QId = ?"), {j.right ? 0 : 1, qid});
    }
    if (!first)
        category.close(score.categories);
    score.runningTotal = double(total);

    double maxScore = 0.0, passPercentage = 0.0;
    db::Recordset config(QStringLiteral("SELECT MaxScore, PassPercentage FROM AdminConfig WHERE \"Index\" = 1"));
    if (!config.eof()) {
        maxScore = config.field(0).toDouble();
        passPercentage = config.field(1).toDouble();
        score.hasPassPercentage = true;
        score.passPercentage = figure(passPercentage);
    }

    if (s.gblnSavedRes != kFalse) {
        // The stored figures are shown; the caller judges them with resultOf().
    } else if (s.gblnExamMode != kTrue) {
        score.percentage = score.questionCount > 0 ? figure(double(total) / score.questionCount * 100.0) : qint16(0);
        score.scoreObtained = figure(double(score.percentage) * 10.0);
        score.passScore = figure(passPercentage * 10.0);
        score.maxScore = 1000;
    } else {
        const qint16 base = qMax<qint16>(s.gintScoreBase, 0);
        score.rawScore = qMin(figure(double(total)), base);
        s.gintRawScore = score.rawScore;
        score.scoreObtained = base > 0 ? figure(maxScore / base * score.rawScore) : qint16(0);
        score.passScore = figure(passPercentage / 100.0 * maxScore);
        score.maxScore = figure(maxScore);
        score.percentage = base > 0 ? figure(double(score.rawScore) / base * 100.0) : qint16(0);
    }
    if (score.hasPassPercentage && s.gblnSavedRes == kFalse)
        score.result = resultOf(score.percentage, score.passPercentage);
    tx.commit();
    return score;
}

} // namespace logic
