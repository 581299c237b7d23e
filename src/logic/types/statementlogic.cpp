/*
 * Builds the TypeLogic of a type whose only work is the reset. judge always returns wrong and
 * answered always returns false. resetAnswers runs the given SQL statements in their stored order.
 */
#include "logic/types/statementlogic.h"

#include "platform/database.h"

namespace logic::types {

namespace {

class ResetOnlyLogic : public TypeLogic {
public:
    ResetOnlyLogic(QString code, QStringList statements) : m_code(std::move(code)), m_statements(std::move(statements)) {}
    QString code() const override { return m_code; }
    Judgement judge(qint32) const override { return Judgement::of(false); }
    bool answered(qint32) const override { return false; }
    void resetAnswers() const override
    {
        for (const QString &sql : m_statements)
            db::execute(sql);
    }

private:
    QString m_code;
    QStringList m_statements;
};

} // namespace

std::unique_ptr<TypeLogic> resetOnlyLogic(const QString &code, const QStringList &resetStatements)
{
    return std::make_unique<ResetOnlyLogic>(code, resetStatements);
}

} // namespace logic::types
