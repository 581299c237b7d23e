/*
 * Computes the review-list marks of a question. answerMark and markIncorrect ask the TypeLogic of
 * the question's type code. The bookmark helpers count the question's rows in BookMarkExam or
 * BookMark, depending on session().gblnExamMode.
 */
#include "logic/reviewmarks.h"

#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"

namespace logic {

namespace {

int countOf(const QString &sql, qint32 qid) { return db::scalar(sql, {qid}).toInt(); }

const QString kExamBookmarks = QStringLiteral("SELECT count(*) FROM BookMarkExam where QId = ? ");
const QString kLearnBookmarks = QStringLiteral("SELECT count(*) FROM BookMark where QId = ? ");

} // namespace

AnswerMark answerMark(const QString &code, qint32 qid)
{
    const TypeLogic *type = typeLogic(code);
    if (!type)
        return AnswerMark::None;
    return type->answered(qid) ? AnswerMark::Answered : AnswerMark::NotAnswered;
}

void markIncorrect(const QString &code, qint32 qid)
{
    const TypeLogic *type = typeLogic(code);
    if (!type)
        return;
    const bool right = type->judge(qid).right;
    db::execute(QStringLiteral("update QuestIds set Incorrect=? where Qid=?"), {right ? 0 : 1, qid});
}

bool isRowBookmarked(qint32 qid)
{
    // Only a count of exactly one colours the row, so a question stored twice is not coloured
    // here. markBookmarked, by contrast, accepts any nonzero count.
    if (countOf(kExamBookmarks, qid) == 1)
        return true;
    return session().gblnExamMode == kFalse && countOf(kLearnBookmarks, qid) == 1;
}

void markBookmarked(qint32 qid)
{
    const QString &sql = session().gblnExamMode == kTrue ? kExamBookmarks : kLearnBookmarks;
    if (countOf(sql, qid) != 0)
        db::execute(QStringLiteral("update QuestIds set Bookmarked=1 where Qid=?"), {qid});
}

} // namespace logic
