/*
 * Keeps the registry of question-type logic and the default results-file hooks of TypeLogic.
 * registerTypeLogic fills a function-local list and replaces an entry with the same code in place,
 * so the first registration fixes the position. typeLogic and typeCodes only read that list.
 */
#include "logic/typelogic.h"

#include <QList>

namespace logic {

namespace {

QList<std::shared_ptr<const TypeLogic>> &registry()
{
    static QList<std::shared_ptr<const TypeLogic>> all;
    return all;
}

} // namespace

void TypeLogic::writeResults(qint32, QList<ResultsLine> &) const {}

ResultsCheck TypeLogic::checkResults(const QList<ResultsLine> &block) const
{
    // A type without its own results hook accepts only an empty block; any line makes the block
    // bad at index 0.
    return block.isEmpty() ? ResultsCheck::fine() : ResultsCheck::at(0, QStringLiteral("this question type holds no answer lines"));
}

void TypeLogic::restoreResults(qint32, const QList<ResultsLine> &) const {}

void registerTypeLogic(std::unique_ptr<TypeLogic> logic)
{
    if (!logic)
        return;
    std::shared_ptr<const TypeLogic> entry(std::move(logic));
    auto &all = registry();
    for (auto &existing : all) {
        if (existing->code() == entry->code()) {
            existing = entry;
            return;
        }
    }
    all.append(entry);
}

const TypeLogic *typeLogic(const QString &code)
{
    for (const auto &entry : registry())
        if (entry->code() == code)
            return entry.get();
    return nullptr;
}

QStringList typeCodes()
{
    QStringList codes;
    for (const auto &entry : registry())
        codes << entry->code();
    return codes;
}

} // namespace logic
