// Fill in the blanks of a text (F1), and the entry logic it shares with the boxes
// on a picture: each shown row holds the expected entry (Answer) and the typed one
// (AnsSel; Null until stored).
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "logic/types/sharedlogic.h"
#include "platform/database.h"

namespace logic::types {

namespace {

class FillLogic : public RecordLogic {
public:
    FillLogic(QString code, QString table, QString visibleColumn)
        : m_code(std::move(code)), m_table(std::move(table)), m_visible(std::move(visibleColumn)),
          m_rules{{{QStringLiteral("ansid:"), FieldKind::Integer},
                   {QStringLiteral("answer:"), FieldKind::Text},
                   {QStringLiteral("anssel:"), FieldKind::Text}},
                  [](const Record &rec) { return QString::number(intValue(rec.at(0))); },
                  {},
                  -1}
    {
    }

    QString code() const override { return m_code; }

    // Right when every shown entry equals its expected entry, letter case aside (a
    // missing entry is empty text). A question without shown rows has no key.
    Judgement judge(qint32 qid) const override
    {
        db::Recordset rs(QStringLiteral("SELECT Answer, AnsSel FROM %1 WHERE QId = ? AND %2 = 1").arg(m_table, m_visible), {qid});
        if (rs.eof())
            return Judgement::of(false);
        for (; !rs.eof(); rs.moveNext())
            if (plainText(rs.field(0)).toUpper() != plainText(rs.field(1)).toUpper())
                return Judgement::of(false);
        return Judgement::of(true);
    }

    // Answered as soon as one shown entry holds text.
    // The review list counts the entry of the first visible box only: a question
    // whose first box is empty shows as unanswered.
    bool answered(qint32 qid) const override
    {
        return !db::scalar(QStringLiteral("SELECT AnsSel FROM %1 WHERE QId = ? AND %2 = 1 ORDER BY AnsSrNo, rowid LIMIT 1")
                               .arg(m_table, m_visible),
                           {qid})
                    .toString()
                    .isEmpty();
    }

    void resetAnswers() const override { db::execute(QStringLiteral("UPDATE %1 SET AnsSel = NULL").arg(m_table)); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        for (db::Recordset rs(QStringLiteral("SELECT AnsSrNo, Answer, AnsSel FROM %1 WHERE QId = ? AND %2 = 1 "
                                             "ORDER BY AnsSrNo, rowid")
                                  .arg(m_table, m_visible),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, m_rules.fields, {integerText(rs.field(0)), plainText(rs.field(1)), plainText(rs.field(2))});
    }

    // The entry comes back as it was typed; the expected entry is not read back.
    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        const QString sql = QStringLiteral("UPDATE %1 SET AnsSel = ? WHERE QId = ? AND AnsSrNo = ? AND %2 = 1").arg(m_table, m_visible);
        for (const Record &r : records(block))
            db::execute(sql, {r.at(2), qid, intValue(r.at(0))});
    }

protected:
    const RecordRules &rules() const override { return m_rules; }

private:
    QString m_code;
    QString m_table;
    QString m_visible;
    RecordRules m_rules;
};

} // namespace

std::unique_ptr<TypeLogic> makeFillLogic(const QString &code, const QString &table, const QString &visibleColumn)
{
    return std::make_unique<FillLogic>(code, table, visibleColumn);
}

std::unique_ptr<TypeLogic> makeFillText()
{
    return makeFillLogic(QStringLiteral("F1"), QStringLiteral("FillNBlankType1"), QStringLiteral("AnsCtlVisible"));
}

} // namespace logic::types
