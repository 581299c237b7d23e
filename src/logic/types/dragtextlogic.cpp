// Drag into text (DT), and the tile-and-place logic it shares with drag onto a
// picture: the row of place k holds in AnsSel the AnsSrNo of the answer dropped on
// it and in Dispcoranssrno that of its correct answer.
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "logic/types/sharedlogic.h"
#include "platform/database.h"

namespace logic::types {

namespace {

class DropLogic : public RecordLogic {
public:
    DropLogic(QString code, QString table, const QString &separator)
        : m_code(std::move(code)), m_table(std::move(table)),
          m_rules{{{QStringLiteral("ansid") + separator, FieldKind::Integer},
                   {QStringLiteral("ansrand") + separator, FieldKind::IntegerOrEmpty},
                   {QStringLiteral("anssel") + separator, FieldKind::IntegerOrEmpty}},
                  [](const Record &rec) { return QString::number(intValue(rec.at(0))); },
                  {},
                  -1}
    {
    }

    QString code() const override { return m_code; }

    // Exactly the key: every place holds its correct answer and no other row holds a
    // dropped answer. A question without a correct answer has no key.
    Judgement judge(qint32 qid) const override
    {
        bool hasKey = false;
        for (db::Recordset rs(QStringLiteral("SELECT Dispcoranssrno, AnsSel FROM %1 WHERE QID = ?").arg(m_table), {qid});
             !rs.eof(); rs.moveNext()) {
            const qint64 key = rs.field(0).toLongLong();
            hasKey = hasKey || key != 0;
            if (rs.field(1).toLongLong() != key)
                return Judgement::of(false);
        }
        return Judgement::of(hasKey);
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE QID = ? AND AnsSel <> 0").arg(m_table), {qid})
                   .toInt() > 0;
    }

    void resetAnswers() const override { db::execute(QStringLiteral("UPDATE %1 SET AnsRnd = 0, AnsSel = 0").arg(m_table)); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo, AnsRnd, AnsSel FROM %1 WHERE QID = ? AND AnsCtlVisible = 1 "
                                             "ORDER BY AnsSrNo, rowid")
                                  .arg(m_table),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, m_rules.fields, {integerText(rs.field(0)), integerText(rs.field(1)), integerText(rs.field(2))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        const QString sql = QStringLiteral("UPDATE %1 SET AnsRnd = ?, AnsSel = ? WHERE QID = ? AND AnsSrNo = ? "
                                           "AND AnsCtlVisible = 1")
                                .arg(m_table);
        for (const Record &r : records(block))
            db::execute(sql, {intOrNull(r.at(1)), intValue(r.at(2)), qid, intValue(r.at(0))});
    }

protected:
    const RecordRules &rules() const override { return m_rules; }

private:
    QString m_code;
    QString m_table;
    RecordRules m_rules;
};

} // namespace

std::unique_ptr<TypeLogic> makeDropLogic(const QString &code, const QString &table, const QString &separator)
{
    return std::make_unique<DropLogic>(code, table, separator);
}

std::unique_ptr<TypeLogic> makeDragIntoText()
{
    return makeDropLogic(QStringLiteral("DT"), QStringLiteral("dragdroptype"), QStringLiteral(" : "));
}

} // namespace logic::types
