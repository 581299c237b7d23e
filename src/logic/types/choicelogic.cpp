// Single and multiple choice: the chosen answers are rows of AnsSelected, the order
// the choices are shown in rows of AnsIds.
#include "logic/answerkey.h"
#include "logic/types/builtintypes.h"
#include "logic/types/resultsrecords.h"
#include "platform/database.h"

#include <QSet>

namespace logic::types {

namespace {

// Labels are matched exactly, with their blanks and colon; checkResults and restoreResults tell
// the two kinds of line apart by them.
const QString kShownLabel = QStringLiteral("ansid : ");
const QString kChosenLabel = QStringLiteral("selansid : ");

// Chosen answer ids of the question in the order they were stored, with repeated rows kept.
QList<qint32> chosenAnswers(qint32 qid)
{
    QList<qint32> chosen;
    for (db::Recordset rs(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ? ORDER BY rowid"), {qid});
         !rs.eof(); rs.moveNext())
        chosen << qint32(rs.field(0).toLongLong());
    return chosen;
}

// One class serves both choice types: m_multiple picks the code, the judging rule, and whether
// resetAnswers clears the shared table.
class ChoiceLogic : public TypeLogic {
public:
    explicit ChoiceLogic(bool multiple) : m_multiple(multiple) {}

    QString code() const override { return m_multiple ? QStringLiteral("M") : QStringLiteral("S"); }

    Judgement judge(qint32 qid) const override
    {
        const QList<qint32> key = answerKey(qid);
        const QList<qint32> chosen = chosenAnswers(qid);
        if (key.isEmpty())
            return Judgement::of(false);
        // For single choice only the first key answer counts: with key {4,7}, chosen {4} is right,
        // but chosen {7} or {4,7} is wrong.
        if (!m_multiple)   // exactly one choice, and it is the (first) key answer
            return Judgement::of(chosen.size() == 1 && chosen.first() == key.first());
        // Exactly the key: a missing key answer or any other ticked besides is wrong.
        const QSet<qint32> keySet(key.begin(), key.end());
        // Comparing sets ignores order and repeated rows: key {2,5} against chosen rows 5, 2, 5 is
        // right.
        const QSet<qint32> chosenSet(chosen.begin(), chosen.end());
        return Judgement::of(keySet == chosenSet);
    }

    bool answered(qint32 qid) const override
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM AnsSelected WHERE QId = ?"), {qid}).toInt() > 0;
    }

    // AnsSelected holds the choices of both types: emptied once, by the single-choice logic.
    void resetAnswers() const override
    {
        if (!m_multiple)
            db::execute(QStringLiteral("DELETE FROM AnsSelected"));
    }

    // The choices in the order shown, then the chosen ones.
    void writeResults(qint32 qid, QList<ResultsLine> &out) const override
    {
        // The shown order comes from the Index column, so restoreResults must insert the lines in
        // file order to rebuild it.
        for (db::Recordset rs(QStringLiteral("SELECT AnsId FROM AnsIds WHERE Qid = ? ORDER BY \"Index\""), {qid});
             !rs.eof(); rs.moveNext())
            out.append({kShownLabel, integerText(rs.field(0)), 0});
        for (const qint32 answer : chosenAnswers(qid))
            out.append({kChosenLabel, QString::number(answer), 0});
    }

    ResultsCheck checkResults(const QList<ResultsLine> &block) const override
    {
        // Enforces the writer's layout. All shown lines come first, then the chosen ones. Each
        // value is a whole number, no id repeats within its kind, and each chosen id is among the
        // shown ids listed above it. For example, ansid 3, ansid 8, selansid 8 is sound, while a
        // following selansid 9 fails at index 3.
        QSet<qint32> shown, chosen;
        bool choosing = false;
        for (int i = 0; i < block.size(); ++i) {
            const ResultsLine &line = block.at(i);
            const bool isChosen = line.label == kChosenLabel;
            if (!isChosen && line.label != kShownLabel)
                return ResultsCheck::at(i, QStringLiteral("\"%1\" or \"%2\" is expected here").arg(kShownLabel, kChosenLabel));
            if (choosing && !isChosen)
                return ResultsCheck::at(i, QStringLiteral("a shown answer follows the chosen ones"));
            // Once a chosen line is seen, choosing stays true, because any later shown line has
            // already returned.
            choosing = isChosen;
            const std::optional<qint32> id = parseInt32(line.value);
            if (!id)
                return ResultsCheck::at(i, QStringLiteral("a whole number is expected"));
            QSet<qint32> &set = isChosen ? chosen : shown;
            if (set.contains(*id))
                return ResultsCheck::at(i, QStringLiteral("the same answer is listed twice"));
            if (isChosen && !shown.contains(*id))
                return ResultsCheck::at(i, QStringLiteral("the chosen answer is not among the question's answers"));
            set.insert(*id);
        }
        return ResultsCheck::fine();
    }

    // The choices keep their order after those of the questions restored before.
    void restoreResults(qint32 qid, const QList<ResultsLine> &block) const override
    {
        // New Index values continue after the largest in the whole table, so questions restored
        // one after another keep their relative order. On an empty table, numbering starts at 1.
        int index = db::scalar(QStringLiteral("SELECT coalesce(max(\"Index\"), 0) FROM AnsIds")).toInt();
        for (const ResultsLine &line : block) {
            // The block is taken as already checked: any label other than the shown one is stored
            // as a chosen answer.
            if (line.label == kShownLabel)
                db::execute(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (?, ?, ?)"),
                            {++index, intValue(line.value), qid});
            else
                db::execute(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)"),
                            {qid, intValue(line.value)});
        }
    }

private:
    bool m_multiple;
};

} // namespace

std::unique_ptr<TypeLogic> makeSingleChoice() { return std::make_unique<ChoiceLogic>(false); }
std::unique_ptr<TypeLogic> makeMultipleChoice() { return std::make_unique<ChoiceLogic>(true); }

} // namespace logic::types
