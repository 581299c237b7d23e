// Tree view (TW): each placement is a TvwAnsSelected row (item under node); the key
// is the NodeAns rows of the question.
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "platform/database.h"

#include <QSet>

namespace logic::types {

namespace {

using Placements = QSet<QPair<qint64, qint64>>;   // (AnsId, LinkNodeid)

// Collects (AnsId, LinkNodeid) pairs from any query that selects those two columns; duplicate rows
// collapse into one pair.
Placements placements(const QString &sql, qint32 qid)
{
    Placements set;
    for (db::Recordset rs(sql, {qid}); !rs.eof(); rs.moveNext())
        set.insert({rs.field(0).toLongLong(), rs.field(1).toLongLong()});
    return set;
}

// Tree view logic whose results block holds an ansid and a linknodeid line for each placement.
class TreeViewLogic : public RecordLogic {
public:
    QString code() const override { return QStringLiteral("TW"); }

    // Right only when the placements equal the key: none missing, none besides.
    Judgement judge(qint32 qid) const override
    {
        const Placements key = placements(QStringLiteral("SELECT AnsId, LinkNodeid FROM NodeAns WHERE Qid = ?"), qid);
        // Without key rows the answer is always wrong, even when the candidate placed nothing.
        if (key.isEmpty())
            return Judgement::of(false);
        // Comparing sets ignores row order and duplicates: a key {(5,2)} against placements
        // {(5,2),(6,2)} is wrong because of the extra pair.
        return Judgement::of(key == placements(QStringLiteral("SELECT AnsId, LinkNodeid FROM TvwAnsSelected WHERE Qid = ?"), qid));
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM TvwAnsSelected WHERE Qid = ?"), {qid}).toInt() > 0;
    }

    // Deletes the placements of every question, not just one.
    void resetAnswers() const override { db::execute(QStringLiteral("DELETE FROM TvwAnsSelected")); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        // rowid order keeps the order of insertion, which is the order restoreResults inserts in.
        for (db::Recordset rs(QStringLiteral("SELECT AnsId, LinkNodeid FROM TvwAnsSelected WHERE Qid = ? ORDER BY rowid"), {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, rules().fields, {integerText(rs.field(0)), integerText(rs.field(1))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        // Restoring inserts rows without deleting any first, so placements already stored for the
        // question remain alongside the restored ones.
        for (const Record &r : records(block))
            db::execute(QStringLiteral("INSERT INTO TvwAnsSelected (Qid, LinkNodeid, AnsId) VALUES (?, ?, ?)"),
                        {qid, intValue(r.at(1)), intValue(r.at(0))});
    }

protected:
    const RecordRules &rules() const override
    {
        // The key joins ansid and linknodeid, so the same placement listed twice is rejected.
        static const RecordRules r{{{QStringLiteral("ansid:"), FieldKind::Integer},
                                    {QStringLiteral("linknodeid:"), FieldKind::Integer}},
                                   [](const Record &rec) { return QStringLiteral("%1/%2").arg(intValue(rec.at(0))).arg(intValue(rec.at(1))); },
                                   {},
                                   -1};
        return r;
    }
};

} // namespace

std::unique_ptr<TypeLogic> makeTreeView() { return std::make_unique<TreeViewLogic>(); }

} // namespace logic::types
