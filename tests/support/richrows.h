// Bank rows of every question type for tests without windows: a question of each
// type with its rows, an exam drawn from them, and stored answers of a chosen kind.
#pragma once

#include "support/testdb.h"

#include <QHash>
#include <QMetaType>
#include <QRectF>

namespace testing {

// The kind of answer `RichRows::answer` stores.
enum class Answer { None, Right, Wrong, Partial };

class RichRows {
public:
    explicit RichRows(TestDb &bank) : m_bank(bank) {}

    // Single or multiple choice: two correct choices for "M", one for "S", two wrong.
    int choice(const QString &type, int category = 1);
    // Matching: `rows` DragNDrop rows.
    int matching(int category = 1, int rows = 3);
    // Drag into text ("DT") or onto a picture ("DT1"): `places` places, each with its
    // correct answer, and `distractors` answers that belong nowhere.
    int drop(const QString &type, int category = 1, int places = 2, int distractors = 1);
    // Fill in ("F1", "F2"): one shown row per expected entry, and one hidden row.
    int fill(const QString &type, const QStringList &expected, int category = 1);
    // Hot spot with its target from (left, top) to (right, bottom), edges included.
    int hotSpot(const QRectF &target, int category = 1);
    // Tree view: items 1..n each belonging under its node of `key` (item -> node).
    int treeView(const QList<int> &nodeOfItem, int category = 1);
    // Simlet ("SML") or testlet ("TL") with `subs` sub-questions alternately "S" and
    // "M", three choices each (choice 1 right; for "M" also choice 2); the main row
    // counts `count` sub-questions (default: `subs`; -1: no main row).
    int subQuestions(const QString &type, int subs = 2, int category = 1, int count = -2);
    // Router simulation with `commands` commands and `naRows` rows that are none.
    int simulation(int commands = 2, int naRows = 1, int category = 1);
    // One question of each of the twelve types, in `category`.
    QList<int> everyType(int category = 1);

    // The exam-state rows of an exam of `qids` in this order: QuestIds 1..n, AnsIds of
    // the choices in stored order.
    void drawExam(const QList<int> &qids) { m_bank.drawExam(qids); }
    // Stores an answer of the given kind for question `qid` (of any type added here),
    // as its panel would, sub-question scores included.
    void answer(int qid, Answer how);
    QString typeOf(int qid) const { return m_types.value(qid); }

private:
    int question(const QString &type, int category);

    TestDb &m_bank;
    QHash<int, QString> m_types;
    int m_nextIndex = 1000;   // DragNDrop and Simulator_commands keys
};

// Every row of the exam-state and answer columns, as text lines, to compare the
// tables before and after a change (the QuestIds flags left out).
QStringList answerTables();

} // namespace testing

Q_DECLARE_METATYPE(testing::Answer)
