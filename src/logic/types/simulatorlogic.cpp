// Router simulation (SIM): a command of the question counts as typed when its
// CmdTyped is 1; rows whose Command is "NA" are no commands.
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "platform/database.h"

namespace logic::types {

namespace {

// Simulator logic whose results block has one "ansid : " line for each typed command, holding that
// command's Index.
class SimulatorLogic : public RecordLogic {
public:
    QString code() const override { return QStringLiteral("SIM"); }

    // Right when every command is typed; a question without commands has no key.
    Judgement judge(qint32 qid) const override
    {
        // The aggregate always returns one row; sum(CmdTyped = 1) counts the typed commands, and
        // coalesce turns the NULL sum of an empty set into 0. "NA" rows are excluded from both
        // counts.
        db::Recordset rs(QStringLiteral("SELECT count(*), coalesce(sum(CmdTyped = 1), 0) FROM Simulator_commands "
                                        "WHERE QId = ? AND Command <> 'NA'"),
                         {qid});
        const qint64 commands = rs.field(0).toLongLong();
        // Three commands with three typed is right; three with two typed is wrong; no commands at
        // all is always wrong.
        return Judgement::of(commands > 0 && rs.field(1).toLongLong() == commands);
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM Simulator_commands WHERE QId = ? AND CmdTyped = 1"), {qid})
                   .toInt() > 0;
    }

    // The statement has no QId filter, so it clears every question's commands.
    void resetAnswers() const override { db::execute(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 0")); }

    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        // Only typed commands are written, so an untyped command leaves no line.
        for (db::Recordset rs(QStringLiteral("SELECT \"Index\" FROM Simulator_commands WHERE QId = ? AND CmdTyped = 1 "
                                             "ORDER BY \"Index\""),
                              {qid});
             !rs.eof(); rs.moveNext())
            appendRecord(out, rules().fields, {integerText(rs.field(0))});
    }

    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        // Restoring only sets CmdTyped to 1, so a row that is not listed keeps whatever value it
        // already holds.
        for (const Record &r : records(block))
            db::execute(QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1 WHERE QId = ? AND \"Index\" = ?"),
                        {qid, intValue(r.at(0))});
    }

protected:
    const RecordRules &rules() const override
    {
        // The key is the Index, so listing the same command twice makes checkRecords reject the
        // block.
        static const RecordRules r{{{QStringLiteral("ansid : "), FieldKind::Integer}},
                                   [](const Record &rec) { return QString::number(intValue(rec.at(0))); },
                                   {},
                                   -1};
        return r;
    }
};

} // namespace

std::unique_ptr<TypeLogic> makeRouterSimulation() { return std::make_unique<SimulatorLogic>(); }

} // namespace logic::types
