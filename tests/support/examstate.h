// Reading the exam-state tables in tests, and what they should hold for a bank.
#pragma once

#include "support/testdb.h"

#include <QAbstractButton>
#include <QList>
#include <QTest>
#include <algorithm>

namespace testing {

// One AnsIds row.
struct AnsRow {
    int index = 0;
    int ansId = 0;
    int qid = 0;
    bool operator==(const AnsRow &o) const { return index == o.index && ansId == o.ansId && qid == o.qid; }
};

inline QList<int> drawnQids(const TestDb &bank)
{
    return bank.ints(QStringLiteral("SELECT QId FROM QuestIds ORDER BY \"Index\""));
}

// QuestIds' Index column must run 1..n in insertion order.
inline bool indexesRunFromOne(const TestDb &bank)
{
    const QList<int> indexes = bank.ints(QStringLiteral("SELECT \"Index\" FROM QuestIds ORDER BY rowid"));
    for (int i = 0; i < indexes.size(); ++i)
        if (indexes.at(i) != i + 1)
            return false;
    return true;
}

inline QList<AnsRow> ansRows(const TestDb &bank)
{
    QList<AnsRow> rows;
    const QList<int> index = bank.ints(QStringLiteral("SELECT \"Index\" FROM AnsIds ORDER BY \"Index\""));
    const QList<int> ansId = bank.ints(QStringLiteral("SELECT AnsId FROM AnsIds ORDER BY \"Index\""));
    const QList<int> qid = bank.ints(QStringLiteral("SELECT Qid FROM AnsIds ORDER BY \"Index\""));
    for (int i = 0; i < index.size(); ++i)
        rows.append({index.at(i), ansId.at(i), qid.at(i)});
    return rows;
}

// The AnsIds rows that the questions `qids` give in this order, choices in stored order.
inline QList<AnsRow> storedAnswerRows(const TestDb &bank, const QList<int> &qids)
{
    QList<AnsRow> rows;
    int index = 0;
    for (int q : qids)
        for (int a : bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {q}))
            rows.append({++index, a, q});
    return rows;
}

// The QIds at positions first..last (1-based) of the bank in QId order.
inline QList<int> bankPositions(const TestDb &bank, int first, int last)
{
    const QList<int> all = bank.ints(QStringLiteral("SELECT QId FROM Questions ORDER BY QId"));
    return all.mid(first - 1, last - first + 1);
}

inline QList<int> sorted(QList<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Clicks an option button or check box on its indicator, as a user does.
inline void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace testing
