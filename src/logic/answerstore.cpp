/*
 * Reads and writes the running exam's stored answers and bookmarks with SQL. saveChoices is the
 * write path: inside one transaction it replaces a question's AnsSelected rows, may set Attempted,
 * and calls recordJudgement, so Incorrect follows the latest choices. The bookmark functions
 * choose their table from the Bookmarks value.
 */
#include "logic/answerstore.h"

#include "logic/typelogic.h"
#include "platform/database.h"

namespace logic {

namespace {

// The table name can come only from these two literals, so the %1 in the bookmark queries never
// takes outside text.
QString table(Bookmarks which)
{
    return which == Bookmarks::Exam ? QStringLiteral("BookMarkExam") : QStringLiteral("BookMark");
}

} // namespace

void saveChoices(qint32 qid, const QString &typeCode, const QList<qint32> &answerIds)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM AnsSelected where QId = ? "), {qid});
    for (qint32 answer : answerIds)
        db::execute(QStringLiteral("INSERT INTO AnsSelected (QId,Answer) VALUES (?,?)"), {qid, answer});
    // An empty list clears the choices but leaves Attempted as it was, because nothing here sets
    // it back to 0.
    if (!answerIds.isEmpty())
        setQuesAttempted(qid);
    recordJudgement(qid, typeCode);
    tx.commit();
}

QList<qint32> chosenAnswers(qint32 qid)
{
    QList<qint32> chosen;
    for (db::Recordset rs(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ? ORDER BY rowid"), {qid});
         !rs.eof(); rs.moveNext())
        chosen << qint32(rs.field(0).toLongLong());
    return chosen;
}

bool isAnswerSelected(qint32 qid, qint32 answerId)
{
    return db::scalar(QStringLiteral("SELECT count (*) FROM AnsSelected WHERE QId = ? and Answer = ? "), {qid, answerId})
               .toInt()
        != 0;
}

void setQuesAttempted(qint32 qid)
{
    db::execute(QStringLiteral("update QuestIds set Attempted=1 where Qid=?"), {qid});
}

bool recordJudgement(qint32 qid, const QString &typeCode)
{
    const TypeLogic *type = typeLogic(typeCode);
    // A type code with no registered logic gives null, which counts as wrong and stores Incorrect
    // = 1.
    const bool right = type && type->judge(qid).right;
    db::execute(QStringLiteral("update QuestIds set Incorrect=? where Qid=?"), {right ? 0 : 1, qid});
    return right;
}

int bookmarkRows(Bookmarks which, qint32 qid)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM %1 where QId = ? ").arg(table(which)), {qid}).toInt();
}

void addBookmark(Bookmarks which, qint32 qid)
{
    // Checking before inserting keeps this function from adding a second row for the same qid;
    // removeBookmark deletes every row.
    if (bookmarkRows(which, qid) == 0)
        db::execute(QStringLiteral("INSERT INTO %1 (QId) VALUES (?)").arg(table(which)), {qid});
}

void removeBookmark(Bookmarks which, qint32 qid)
{
    db::execute(QStringLiteral("Delete from %1 where QId = ? ").arg(table(which)), {qid});
}

void markBookmarked(qint32 qid, bool examMode)
{
    if (bookmarkRows(examMode ? Bookmarks::Exam : Bookmarks::Learn, qid) != 0)
        db::execute(QStringLiteral("update QuestIds set Bookmarked=1 where Qid=?"), {qid});
}

void dropExamBookmarks()
{
    // Learn-mode bookmarks stay from exam to exam unless they are flagged Deleted = 1; exam-mode
    // bookmarks are all removed.
    db::execute(QStringLiteral("DELETE FROM BookMark where Deleted = 1 "));
    db::execute(QStringLiteral("DELETE FROM BookMarkExam"));
}

} // namespace logic
