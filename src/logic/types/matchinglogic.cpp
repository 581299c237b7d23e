// Matching (D): each DragNDrop row holds the row whose answer the candidate put on
// it (AnsSel) and the row whose answer stands in its option slot (AnsRand).
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "platform/database.h"

namespace logic::types {

namespace {

// Matching logic whose results block is one three-line record per DragNDrop row of the question,
// in the order ansid, ansrand, anssel.
class MatchingLogic : public RecordLogic {
public:
    QString code() const override { return QStringLiteral("D"); }

    // Right when every row holds its own answer; a question without rows has no key.
    Judgement judge(qint32 qid) const override
    {
        // Rows come in Index order and each row's Index is compared with its AnsSel: Index 2
        // holding AnsSel 3 makes the answer wrong, and so does an unanswered row, whose AnsSel is
        // 0.
        db::Recordset rs(QStringLiteral("SELECT \"Index\", AnsSel FROM DragNDrop WHERE QId = ? ORDER BY \"Index\""), {qid});
        // A question without rows is always wrong, because there is nothing to compare.
        if (rs.eof())
            return Judgement::of(false);
        for (; !rs.eof(); rs.moveNext())
            if (rs.field(0).toLongLong() != rs.field(1).toLongLong())
                return Judgement::of(false);
        return Judgement::of(true);
    }

    bool answered(qint32 qid) const override
    {
        // Any one row with a nonzero AnsSel is enough to count the question as answered.
        return db::scalar(QStringLiteral("SELECT count(*) FROM DragNDrop WHERE QId = ? AND AnsSel <> 0"), {qid}).toInt() > 0;
    }

    // The statement has no QId filter, so it clears the rows of every question at once.
    void resetAnswers() const override { db::execute(QStringLiteral("UPDATE DragNDrop SET AnsRand = 0, AnsSel = 0")); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        // A Null column is written as an empty value through integerText, which the IntegerOrEmpty
        // fields accept when the block is read back.
        for (db::Recordset rs(QStringLiteral("SELECT \"Index\", AnsRand, AnsSel FROM DragNDrop WHERE QId = ? ORDER BY \"Index\""),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, rules().fields, {integerText(rs.field(0)), integerText(rs.field(1)), integerText(rs.field(2))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        // Each record updates the row it names by QId and Index, so a record naming no row changes
        // nothing, and an empty value is stored as 0 through intValue.
        for (const Record &r : records(block))
            db::execute(QStringLiteral("UPDATE DragNDrop SET AnsRand = ?, AnsSel = ? WHERE QId = ? AND \"Index\" = ?"),
                        {intValue(r.at(1)), intValue(r.at(2)), qid, intValue(r.at(0))});
    }

protected:
    const RecordRules &rules() const override
    {
        // The key is the ansid, so checkRecords rejects a block that lists the same row twice.
        static const RecordRules r{{{QStringLiteral("ansid : "), FieldKind::Integer},
                                    {QStringLiteral("ansrand : "), FieldKind::IntegerOrEmpty},
                                    {QStringLiteral("anssel : "), FieldKind::IntegerOrEmpty}},
                                   [](const Record &rec) { return QString::number(intValue(rec.at(0))); },
                                   {},
                                   -1};
        return r;
    }
};

} // namespace

std::unique_ptr<TypeLogic> makeMatching() { return std::make_unique<MatchingLogic>(); }

} // namespace logic::types
