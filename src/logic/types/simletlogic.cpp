// Simlets (SML), and the sub-question logic they share with testlets: each
// sub-question is scored 1 or 0 when saved; the question earns the part of its
// sub-questions that is right.
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "logic/types/sharedlogic.h"
#include "platform/database.h"

namespace logic::types {

namespace {

struct SubTables {
    QString code;
    QString main;       // the question's row, with the number of sub-questions
    QString count;
    QString subs;       // the sub-questions, with their scores
    QString score;
    QString answers;    // the choices of the sub-questions, with the ticks
    QString subLabel;
};

SubTables subTables(SubQuestionKind kind)
{
    if (kind == SubQuestionKind::Simlet)
        return {QStringLiteral("SML"), QStringLiteral("Simlet_Mqus"), QStringLiteral("Noofqus"),
                QStringLiteral("Simlet_SubQus"), QStringLiteral("Score"), QStringLiteral("Simlet_Ans"),
                QStringLiteral("simsubqid:")};
    return {QStringLiteral("TL"), QStringLiteral("Testlet_Scmqus"), QStringLiteral("NoofQus"),
            QStringLiteral("Testlet_ScsubQus"), QStringLiteral("score"), QStringLiteral("Testlet_ScAns"),
            QStringLiteral("scsubqid:")};
}

class SubQuestionLogic : public RecordLogic {
public:
    explicit SubQuestionLogic(SubQuestionKind kind)
        : m_kind(kind), m_t(subTables(kind)),
          m_rules{{{QStringLiteral("ansid:"), FieldKind::Integer},
                   {m_t.subLabel, FieldKind::Integer},
                   {QStringLiteral("anssel:"), FieldKind::IntegerOrEmpty}},
                  [](const Record &rec) { return QStringLiteral("%1/%2").arg(intValue(rec.at(1))).arg(intValue(rec.at(0))); },
                  [](const Record &rec) {
                      const qint32 tick = intValue(rec.at(2));
                      return std::pair{2, tick == 0 || tick == intValue(rec.at(0))
                                              ? QString()
                                              : QStringLiteral("a tick names another answer")};
                  },
                  -1}
    {
    }

    QString code() const override { return m_t.code; }

    // The sub-questions are those the question's row counts (1..n); the credit is the
    // part of them scored right. Without that row, or with a count of 0, there is
    // no key.
    Judgement judge(qint32 qid) const override
    {
        db::Recordset main(QStringLiteral("SELECT %1 FROM %2 WHERE Qid = ? ORDER BY rowid").arg(m_t.count, m_t.main), {qid});
        if (main.eof())
            return Judgement::of(false);
        const qint64 n = main.field(0).toLongLong();
        if (n <= 0)
            return Judgement::of(false);
        const qint64 right = db::scalar(QStringLiteral("SELECT count(DISTINCT SubQid) FROM %1 WHERE Qid = ? AND %2 <> 0 "
                                                       "AND SubQid BETWEEN 1 AND ?")
                                            .arg(m_t.subs, m_t.score),
                                        {qid, n})
                                 .toLongLong();
        return {double(right) / double(n), right == n};
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Qid = ? AND AnsSel <> 0").arg(m_t.answers), {qid})
                   .toInt() > 0;
    }

    void resetAnswers() const override
    {
        db::execute(QStringLiteral("UPDATE %1 SET AnsSel = 0").arg(m_t.answers));
        db::execute(QStringLiteral("UPDATE %1 SET %2 = 0").arg(m_t.subs, m_t.score));
    }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        for (db::Recordset rs(QStringLiteral("SELECT AnsId, SubQid, AnsSel FROM %1 WHERE Qid = ? ORDER BY rowid").arg(m_t.answers),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, m_rules.fields, {integerText(rs.field(0)), integerText(rs.field(1)), integerText(rs.field(2))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        const QString sql = QStringLiteral("UPDATE %1 SET AnsSel = ? WHERE Qid = ? AND SubQid = ? AND AnsId = ?").arg(m_t.answers);
        for (const Record &r : records(block))
            db::execute(sql, {intValue(r.at(2)), qid, intValue(r.at(1)), intValue(r.at(0))});
    }

    // The file holds no scores: each sub-question is scored again from its ticks.
    void rescore(qint32 qid) const override { rescoreSubQuestions(m_kind, qid); }

protected:
    const RecordRules &rules() const override { return m_rules; }

private:
    SubQuestionKind m_kind;
    SubTables m_t;
    RecordRules m_rules;
};

} // namespace

std::unique_ptr<TypeLogic> makeSubQuestionLogic(SubQuestionKind kind) { return std::make_unique<SubQuestionLogic>(kind); }

std::unique_ptr<TypeLogic> makeSimlet() { return makeSubQuestionLogic(SubQuestionKind::Simlet); }

} // namespace logic::types
