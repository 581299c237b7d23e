// Hot spot (HS): the stored marker is the one HsIconCoord row of the question; it
// is right when its top-left corner lies inside the question's target.
#include "logic/hotspotrule.h"
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "platform/database.h"

namespace logic::types {

namespace {

class HotSpotLogic : public RecordLogic {
public:
    QString code() const override { return QStringLiteral("HS"); }

    // The verdict of the marker's position, the same rule the saver writes into
    // AnsCor; no marker is wrong.
    Judgement judge(qint32 qid) const override
    {
        db::Recordset rs(QStringLiteral("SELECT CtlLeft, CtlTop FROM HsIconCoord WHERE QId = ? ORDER BY rowid"), {qid});
        if (rs.eof())
            return Judgement::of(false);
        return Judgement::of(hotSpotHit(qid, rs.field(0).toDouble(), rs.field(1).toDouble()));
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM HsIconCoord WHERE QId = ?"), {qid}).toInt() > 0;
    }

    void resetAnswers() const override { db::execute(QStringLiteral("DELETE FROM HsIconCoord")); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        for (db::Recordset rs(QStringLiteral("SELECT CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, CtlPath "
                                             "FROM HsIconCoord WHERE QId = ? ORDER BY rowid"),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, rules().fields,
                         {plainText(rs.field(0)), plainText(rs.field(1)), realText(rs.field(2)), realText(rs.field(3)),
                          realText(rs.field(4)), realText(rs.field(5)), plainText(rs.field(6))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        for (const Record &r : records(block))
            db::execute(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, "
                                       "QId, CtlPath) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {r.at(0), r.at(1), *parseReal(r.at(2)), *parseReal(r.at(3)), *parseReal(r.at(4)),
                         *parseReal(r.at(5)), qid, r.at(6)});
    }

    // The file holds no verdict: it is worked out again from the marker.
    void rescore(qint32 qid) const override { rejudgeHotSpot(qid); }

protected:
    const RecordRules &rules() const override
    {
        static const RecordRules r{{{QStringLiteral("Name:"), FieldKind::Text},
                                    {QStringLiteral("Type:"), FieldKind::Text},
                                    {QStringLiteral("Top:"), FieldKind::Real},
                                    {QStringLiteral("Left:"), FieldKind::Real},
                                    {QStringLiteral("Width:"), FieldKind::Real},
                                    {QStringLiteral("Height:"), FieldKind::Real},
                                    {QStringLiteral("Path:"), FieldKind::Text}},
                                   {},
                                   {},
                                   1};   // one marker per question
        return r;
    }
};

} // namespace

std::unique_ptr<TypeLogic> makeHotSpot() { return std::make_unique<HotSpotLogic>(); }

} // namespace logic::types
