// What the program knows of each question type without a window: how a stored
// answer is judged, whether it counts as answered, its part of the reset at the
// start of a new exam and its block of the results file. Each type registers one
// TypeLogic under its type code ("S", "M", "D", "DT", "DT1", "F1", "F2", "HS", "TW",
// "SML", "TL", "SIM"); the answer store, the review list, the scoring and the
// results file look it up.
#pragma once

#include <QList>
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

// One line of a results file: its label (with the label's own blanks and colon)
// and the value, the rest of the line after the label.
struct ResultsLine {
    QString label;
    QString value;
    int lineNumber = 0;   // 1-based line of the file it was read from (0 when written)
};

// The verdict of a type on a block read from a results file.
struct ResultsCheck {
    int badLine = -1;     // index within the block of the first bad line; -1 when sound
    QString reason;

    bool ok() const { return badLine < 0; }
    static ResultsCheck fine() { return {}; }
    static ResultsCheck at(int line, const QString &why) { return {line, why}; }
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
    // Clears this type's answer columns of every question (start of a new exam; also
    // the first step of restoring a saved result).
    virtual void resetAnswers() const = 0;

    // Appends the block of question `qid` to a results file: the lines that hold its
    // stored answer (by default none).
    virtual void writeResults(qint32 qid, QList<ResultsLine> &out) const;
    // Checks a block read from a results file (labels in the order the writer writes
    // them, numbers where numbers belong) without touching a table. By default only
    // an empty block is sound.
    virtual ResultsCheck checkResults(const QList<ResultsLine> &block) const;
    // Stores a checked block as the answer of question `qid`; the answer columns of
    // the type have been reset before. By default nothing.
    virtual void restoreResults(qint32 qid, const QList<ResultsLine> &block) const;
    // Recomputes what is derived from the stored answer of question `qid` (a hot-spot
    // verdict, sub-question scores) after a restore.
    virtual void rescore(qint32 qid) const { (void)qid; }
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
