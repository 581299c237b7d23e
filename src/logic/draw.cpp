#include "logic/draw.h"

#include "logic/session.h"
#include "platform/database.h"
#include "platform/random.h"

#include <QStringList>
#include <QVector>
#include <utility>

namespace logic {

namespace {

// The source tables a draw may read; the name is checked, never pasted as given.
QString sourceTable(const QString &name)
{
    for (const char *table : {"Questions", "BookMark", "Cust_Ques"})
        if (name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(table);
    db::fail(QStringLiteral("Unknown question source: %1").arg(name));
}

// The questions of a source in ascending QId order, each once.
QVector<int> readSource(const QString &table)
{
    const QString sql = table == QLatin1String("Questions")
        ? QStringLiteral("SELECT QId FROM Questions ORDER BY QId")
        : QStringLiteral("SELECT DISTINCT QId FROM %1 ORDER BY QId").arg(table);
    // Straight from the statement: a bank may hold a hundred thousand ids.
    return db::intColumn(sql);
}

// Inserts rows of `columns` values each, a few rows per statement.
void insertRows(const QString &head, int columns, const QVariantList &values)
{
    constexpr int rowsPerStatement = 10;   // larger statements bind more slowly
    QString one = QStringLiteral("(?");
    for (int c = 1; c < columns; ++c)
        one += QStringLiteral(",?");
    one += QLatin1Char(')');
    const int rows = int(values.size()) / columns;
    for (int first = 0; first < rows; first += rowsPerStatement) {
        const int n = qMin(rowsPerStatement, rows - first);
        QStringList tuples;
        tuples.reserve(n);
        for (int i = 0; i < n; ++i)
            tuples << one;
        db::execute(head + tuples.join(QLatin1Char(',')), values.mid(first * columns, n * columns));
    }
}

// Puts a uniformly random selection of `count` elements, in random order, at the front.
template <class T> void shuffleFront(QVector<T> &items, int count)
{
    const int n = int(items.size());
    for (int i = 0; i < count && i < n - 1; ++i)
        std::swap(items[i], items[i + rnd::below(n - i)]);
}

} // namespace

int fetchQuest(const QString &strTblName, int intMaxQuests, bool random, bool blnRandAns, int intStartInd,
               const std::function<void(int)> &progress)
{
    auto setProgress = [&progress](int value) {
        if (progress)
            progress(value);
    };
    const QString table = sourceTable(strTblName);
    if (random)
        setProgress(2);

    int drawn = 0;
    {
        db::Transaction tx;
        const QVector<int> rows = readSource(table);
        const int total = int(rows.size());
        const int first = qMax(intStartInd, 1) - 1;   // 0-based position of the window's first question
        const int wanted = qMax(intMaxQuests, 0);

        QVector<int> picked;
        if (!random) {
            // The questions from the start position on, in QId order, as many as exist.
            for (int p = first; p < total && picked.size() < wanted; ++p)
                picked.append(rows.at(p));
        } else {
            // The window runs from the start position to the last question (one-shot request)
            // or over `wanted` questions; only the questions that exist are drawn.
            const bool toLast = session().gblnToLastQues != kFalse;
            session().gblnToLastQues = kFalse;
            const int end = toLast ? total : int(qMin<qint64>(total, qint64(first) + wanted));
            if (first < end)
                picked = rows.mid(first, end - first);
            setProgress(3);
            setProgress(4);
            setProgress(5);
            const int count = qMin(wanted, int(picked.size()));
            shuffleFront(picked, count);
            picked.resize(count);
        }

        int index = db::scalar(QStringLiteral("SELECT max(\"Index\") FROM QuestIds")).toInt();
        const int firstIndex = index + 1;
        QVariantList values;
        values.reserve(picked.size() * 2);
        for (int qid : std::as_const(picked))
            values << ++index << qid;
        insertRows(QStringLiteral("INSERT INTO QuestIds (\"Index\",QId) VALUES "), 2, values);
        // Exam-mode random draws record each question's difficulty ('' for none).
        if (random && session().gblnExamMode != kFalse)
            db::execute(QStringLiteral("UPDATE QuestIds SET DiffLvl = ifnull((SELECT DiffLevel FROM Questions q "
                                       "WHERE q.QId = QuestIds.QId), '') WHERE \"Index\" >= ?"),
                        {firstIndex});

        randAns(blnRandAns);
        tx.commit();
        drawn = int(picked.size());
    }
    setProgress(9);
    return drawn;
}

void randAns(bool blnRandAns)
{
    db::Transaction tx;
    // Every QuestIds row in exam order with the answer choices of its question in stored order.
    db::Recordset rs(QStringLiteral("SELECT q.rowid, a.\"Index\", q.QId FROM QuestIds q "
                                    "INNER JOIN Answers a ON a.QId = q.QId ORDER BY q.\"Index\", q.rowid, a.\"Index\""));
    int index = db::scalar(QStringLiteral("SELECT max(\"Index\") FROM AnsIds")).toInt();
    QVariantList values;
    values.reserve(rs.recordCount() * 3);
    QVector<int> choices;
    int question = 0;
    auto flush = [&] {
        if (blnRandAns)
            shuffleFront(choices, int(choices.size()));
        for (int answer : std::as_const(choices))
            values << ++index << answer << question;
        choices.clear();
    };
    int group = -1;
    for (; !rs.eof(); rs.moveNext()) {
        const int row = rs.intField(0);
        if (row != group && !choices.isEmpty())
            flush();
        group = row;
        question = rs.intField(2);
        choices.append(rs.intField(1));
    }
    if (!choices.isEmpty())
        flush();
    insertRows(QStringLiteral("INSERT INTO AnsIds (\"Index\",AnsId,Qid) VALUES "), 3, values);
    tx.commit();
}

} // namespace logic
