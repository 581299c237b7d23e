/*
 * Judges simlet and testlet sub-questions from their stored ticks and writes a 1 or 0 score for
 * each. tables() picks the table and column names of a kind. judgeSubQuestion reads the choice
 * rows and the sub-question's type. rescoreSubQuestion stores that verdict in the score column,
 * and rescoreSubQuestions does so for every distinct SubQid of a question inside one transaction.
 */
#include "logic/subquestions.h"

#include "platform/database.h"

#include <QSet>

namespace logic {

namespace {

// The two kinds hold the same roles under different table names and different letter case of the
// column names.
struct Tables {
    QString answers;    // rows of the choices: Qid, SubQid, AnsId, CorrectAns, AnsSel
    QString subs;       // rows of the sub-questions: Qid, SubQid, type, score
    QString scoreColumn;
    QString typeColumn; // "S" one choice, "M" several
};

Tables tables(SubQuestionKind kind)
{
    if (kind == SubQuestionKind::Simlet)
        return {QStringLiteral("Simlet_Ans"), QStringLiteral("Simlet_SubQus"), QStringLiteral("Score"), QStringLiteral("SQtype")};
    return {QStringLiteral("Testlet_ScAns"), QStringLiteral("Testlet_ScsubQus"), QStringLiteral("score"),
            QStringLiteral("subqtype")};
}

} // namespace

bool judgeSubQuestion(SubQuestionKind kind, qint32 qid, qint32 subQid)
{
    const Tables t = tables(kind);
    // key keeps rowid order, so key.first() is the first correct choice, the one a single-choice
    // sub-question is compared with. ticked is a set, so an AnsId ticked in two rows counts once.
    QList<qint64> key;
    QSet<qint64> ticked;
    for (db::Recordset rs(QStringLiteral("SELECT AnsId, CorrectAns, AnsSel FROM %1 WHERE Qid = ? AND SubQid = ? ORDER BY rowid")
                              .arg(t.answers),
                          {qid, subQid});
         !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.field(0).toLongLong();
        if (rs.field(1).toInt() != 0)
            key.append(id);
        if (rs.field(2).toLongLong() != 0)
            ticked.insert(id);
    }
    if (key.isEmpty())
        return false;
    // One choice: exactly one ticked, and it is the (first) key answer.
    const QString type = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Qid = ? AND SubQid = ? ORDER BY rowid")
                                        .arg(t.typeColumn, t.subs),
                                    {qid, subQid})
                             .toString();
    // Any type other than "S", an empty or missing one included, is judged as multiple choice: key
    // {3,5} with ticks {5,3} is right, while ticks {3} or {3,5,7} are wrong.
    if (type == QLatin1String("S"))
        return ticked.size() == 1 && ticked.contains(key.first());
    return QSet<qint64>(key.begin(), key.end()) == ticked;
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
    // All score updates of the question's sub-questions go out together on the commit at the end.
    db::Transaction tx;
    for (db::Recordset rs(QStringLiteral("SELECT DISTINCT SubQid FROM %1 WHERE Qid = ?").arg(t.subs), {qid}); !rs.eof();
         rs.moveNext())
        rescoreSubQuestion(kind, qid, qint32(rs.field(0).toLongLong()));
    tx.commit();
}

} // namespace logic
