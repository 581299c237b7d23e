/*
 * Reads the answer key from the Answers table. answerKey lists the ids of a question's CorrectAns
 * = 1 rows in ascending order; isCorrectAnswer counts the matching rows for a single answer id.
 */
#include "logic/answerkey.h"

#include "platform/database.h"

namespace logic {

QList<qint32> answerKey(qint32 qid)
{
    QList<qint32> key;
    for (db::Recordset rs(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? AND CorrectAns = 1 "
                                         "ORDER BY \"Index\""),
                          {qid});
         !rs.eof(); rs.moveNext())
        key << qint32(rs.field(0).toLongLong());
    return key;
}

bool isCorrectAnswer(qint32 answerId)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM Answers WHERE \"Index\" = ? AND CorrectAns = 1"), {answerId})
               .toInt() != 0;
}

} // namespace logic
