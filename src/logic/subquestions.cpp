#include "logic/subquestions.h"

#include "platform/database.h"

#include <QSet>

namespace logic {

namespace {

struct Tables {
    QString answers;    // rows of the choices: Qid, SubQid, AnsId, CorrectAns, AnsSel
    QString subs;       // rows of the sub-questions: Qid, SubQid, score
    QString scoreColumn;
};

Tables tables(SubQuestionKind kind)
{
    if (kind == SubQuestionKind::Simlet)
        return {QStringLiteral("Simlet_Ans"), QStringLiteral("Simlet_SubQus"), QStringLiteral("Score")};
    return {QStringLiteral("Testlet_ScAns"), QStringLiteral("Testlet_ScsubQus"), QStringLiteral("score")};
}

} // namespace

bool judgeSubQuestion(SubQuestionKind kind, qint32 qid, qint32 subQid)
{
    const Tables t = tables(kind);
    QSet<qint64> key, ticked;
    for (db::Recordset rs(QStringLiteral("SELECT AnsId, CorrectAns, AnsSel FROM %1 WHERE Qid = ? AND SubQid = ?").arg(t.answers),
                          {qid, subQid});
         !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.field(0).toLongLong();
        if (rs.field(1).toInt() != 0)
            key.insert(id);
        if (rs.field(2).toLongLong() != 0)
            ticked.insert(id);
    }
    return !key.isEmpty() && key == ticked;
}

void rescoreSubQuestion(SubQuestionKind kind, qint32 qid, qint32 subQid)
{
    const Tables t = tables(kind);
    db::execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Qid = ? AND SubQid = ?").arg(t.subs, t.scoreColumn),
                {judgeSubQuestion(kind, qid, subQid) ? 1 : 0, qid, subQid});
}

void rescoreSubQuestions(SubQuestionKind kind, qint32 qid)
{
    const Tables t = tables(kind);
    db::Transaction tx;
    for (db::Recordset rs(QStringLiteral("SELECT DISTINCT SubQid FROM %1 WHERE Qid = ?").arg(t.subs), {qid}); !rs.eof();
         rs.moveNext())
        rescoreSubQuestion(kind, qid, qint32(rs.field(0).toLongLong()));
    tx.commit();
}

} // namespace logic
