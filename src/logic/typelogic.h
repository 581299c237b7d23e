// What the program knows of each question type without a window: how a stored
// answer is judged, whether it counts as answered, and its part of the reset at
// the start of a new exam. Each type registers one TypeLogic under its type code
// ("S", "M", "D", "DT", "DT1", "F1", "F2", "HS", "TW", "SML", "TL", "SIM"); the
// answer store, the review list, the scoring and the results file look it up.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace logic {

// The verdict on one question's stored answer. `credit` is the part of the question
// that is right: 1 or 0, for simlets and testlets the fraction of right
// sub-questions. `right` holds only when the whole question is right.
struct Judgement {
    double credit = 0.0;
    bool right = false;

    static Judgement of(bool right) { return {right ? 1.0 : 0.0, right}; }
};

class TypeLogic {
public:
    virtual ~TypeLogic() = default;

    virtual QString code() const = 0;
    // Judges the answer stored for question `qid` in the answer tables. Exact: a
    // question without a key is wrong.
    virtual Judgement judge(qint32 qid) const = 0;
    // Whether the stored answer counts as given (the review list's mark).
    virtual bool answered(qint32 qid) const = 0;
    // Clears this type's answer columns of every question (start of a new exam).
    virtual void resetAnswers() const = 0;
};

// Registers `logic` under its code; a later registration of the same code replaces it.
void registerTypeLogic(std::unique_ptr<TypeLogic> logic);
// The logic of `code` (compared exactly), or nullptr for a code nobody registered.
const TypeLogic *typeLogic(const QString &code);
// Codes of every registered type, in registration order.
QStringList typeCodes();
// Registers the logic of the twelve question types (once; later calls do nothing).
void registerBuiltInTypeLogic();

} // namespace logic
