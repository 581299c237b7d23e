/*
 * Keeps a process-wide list of type codes paired with panel factories, in registration order, and
 * creates panels from that list. Also holds the final step of every panel's save, which goes
 * through the answer store.
 */
#include "questiontypes/questionpanel.h"

#include "logic/answerstore.h"

#include <QList>
#include <QPair>

namespace questiontypes {

namespace {

QList<QPair<QString, PanelFactory>> &registry()
{
    // Being a function-local static, the list is built on first use, so a registration made during
    // static initialisation still finds it.
    static QList<QPair<QString, PanelFactory>> all;
    return all;
}

} // namespace

void registerPanel(const QString &code, PanelFactory factory)
{
    for (auto &entry : registry()) {
        if (entry.first == code) {
            entry.second = std::move(factory);
            return;
        }
    }
    registry().append({code, std::move(factory)});
}

QStringList panelCodes()
{
    QStringList codes;
    for (const auto &entry : registry())
        codes << entry.first;
    return codes;
}

std::unique_ptr<QuestionPanel> createPanel(const QString &code)
{
    // A code registered with an empty factory is passed over and gives nullptr, the same as an
    // unknown code.
    for (const auto &entry : registry())
        if (entry.first == code && entry.second)
            return entry.second();
    return nullptr;
}

void storeAnswerFlags(const QString &code, qint32 qid, bool answered)
{
    if (answered)
        logic::setQuesAttempted(qid);
    logic::recordJudgement(qid, code);
}

} // namespace questiontypes
