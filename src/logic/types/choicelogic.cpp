// Single and multiple choice: the chosen answers are rows of AnsSelected.
#include "logic/answerkey.h"
#include "logic/types/builtintypes.h"
#include "platform/database.h"

#include <QSet>

namespace logic::types {

namespace {

QList<qint32> chosenAnswers(qint32 qid)
{
    QList<qint32> chosen;
    for (db::Recordset rs(QStringLiteral("SELECT Answer FROM AnsSelected WHERE QId = ? ORDER BY rowid"), {qid});
         !rs.eof(); rs.moveNext())
        chosen << qint32(rs.field(0).toLongLong());
    return chosen;
}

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
        if (!m_multiple)   // exactly one choice, and it is the (first) key answer
            return Judgement::of(chosen.size() == 1 && chosen.first() == key.first());
        // Exactly the key: a missing key answer or any other ticked besides is wrong.
        const QSet<qint32> keySet(key.begin(), key.end());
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

private:
    bool m_multiple;
};

} // namespace

std::unique_ptr<TypeLogic> makeSingleChoice() { return std::make_unique<ChoiceLogic>(false); }
std::unique_ptr<TypeLogic> makeMultipleChoice() { return std::make_unique<ChoiceLogic>(true); }

} // namespace logic::types
