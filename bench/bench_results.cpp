// Times saving and reopening the results file of a 90-question exam holding every
// question type, and its scoring, against a bare SQLite read and write of the same rows.
#include "logic/session.h"
#include "logic/resultsfile.h"
#include "logic/scoring.h"
#include "platform/database.h"
#include "support/richrows.h"

#include "benchutil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::median;

// Runs the work once and returns its wall time in milliseconds.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The answer rows of the exam's questions, table by table, with the key columns first.
const QList<QPair<QString, QString>> &answerQueries()
{
    // Each entry pairs a table name with its select. bareRead keeps the name on each row, and
    // bareWrite uses it to pick the statement with the same key. The key columns come first so
    // that the UPDATE placeholders ?1 and ?2 bind to keys and the later ones to answer values.
    // Some selects keep only visible controls or typed commands.
    static const QList<QPair<QString, QString>> queries{
        {QStringLiteral("AnsIds"), QStringLiteral("SELECT Qid, \"Index\", AnsId FROM AnsIds")},
        {QStringLiteral("AnsSelected"), QStringLiteral("SELECT QId, Answer FROM AnsSelected")},
        {QStringLiteral("DragNDrop"), QStringLiteral("SELECT QId, \"Index\", AnsRand, AnsSel FROM DragNDrop")},
        {QStringLiteral("dragdroptype"), QStringLiteral("SELECT QID, AnsSrNo, AnsRnd, AnsSel FROM dragdroptype WHERE AnsCtlVisible = 1")},
        {QStringLiteral("DragDropType1"), QStringLiteral("SELECT QID, AnsSrNo, AnsRnd, AnsSel FROM DragDropType1 WHERE AnsCtlVisible = 1")},
        {QStringLiteral("FillNBlankType1"), QStringLiteral("SELECT QId, AnsSrNo, Answer, AnsSel FROM FillNBlankType1 WHERE AnsCtlVisible = 1")},
        {QStringLiteral("FillNBlankType2"), QStringLiteral("SELECT QId, AnsSrNo, Answer, AnsSel FROM FillNBlankType2 WHERE CtlVisible = 1")},
        {QStringLiteral("HsIconCoord"), QStringLiteral("SELECT QId, CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, CtlPath FROM HsIconCoord")},
        {QStringLiteral("TvwAnsSelected"), QStringLiteral("SELECT Qid, AnsId, LinkNodeid FROM TvwAnsSelected")},
        {QStringLiteral("Testlet_ScAns"), QStringLiteral("SELECT Qid, AnsId, SubQid, AnsSel FROM Testlet_ScAns")},
        {QStringLiteral("Simlet_Ans"), QStringLiteral("SELECT Qid, AnsId, SubQid, AnsSel FROM Simlet_Ans")},
        {QStringLiteral("Simulator_commands"), QStringLiteral("SELECT QId, \"Index\" FROM Simulator_commands WHERE CmdTyped = 1")},
    };
    return queries;
}

// Reads every answer row of the exam and writes it as text, without any format.
double bareRead(const QString &path, QList<QVariantList> *rows)
{
    return timed([&] {
        QByteArray text;
        rows->clear();
        // One text line per drawn question, its id and type, in exam order.
        for (db::Recordset rs(QStringLiteral("SELECT q.QId, t.QType FROM QuestIds q INNER JOIN Questions t ON q.QId = t.QId "
                                             "ORDER BY q.\"Index\""));
             !rs.eof(); rs.moveNext())
            text += rs.textField(0).toUtf8() + ' ' + rs.textField(1).toUtf8() + "\r\n";
        for (const auto &[table, sql] : answerQueries()) {
            db::Recordset rs(sql);
            for (; !rs.eof(); rs.moveNext()) {
                // Each row starts with its table name followed by the fields in select order. The
                // text line gets the same fields, each followed by a space, and ends with CRLF.
                QVariantList row{table};
                for (int c = 0; c < rs.fieldCount(); ++c) {
                    row << rs.field(c);
                    text += rs.field(c).toString().toUtf8() + ' ';
                }
                text += "\r\n";
                rows->append(row);
            }
        }
        // The file is written once, after all rows, inside the timing.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    });
}

// Writes the same rows back, one plain statement a row, in one transaction.
double bareWrite(const QList<QVariantList> &rows, const QList<int> &qids)
{
    // Keyed by the same table names as answerQueries. Tables emptied before the write get INSERT,
    // the others UPDATE with numbered placeholders. For example, a DragNDrop row {QId, Index,
    // AnsRand, AnsSel} binds ?1 to QId, ?2 to Index, ?3 to AnsRand and ?4 to AnsSel.
    // Simulator_commands rows carry two values and set CmdTyped = 1, since only typed commands
    // were read.
    static const QHash<QString, QString> statements{
        {QStringLiteral("AnsIds"), QStringLiteral("INSERT INTO AnsIds (Qid, \"Index\", AnsId) VALUES (?, ?, ?)")},
        {QStringLiteral("AnsSelected"), QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)")},
        {QStringLiteral("DragNDrop"), QStringLiteral("UPDATE DragNDrop SET AnsRand = ?3, AnsSel = ?4 WHERE QId = ?1 AND \"Index\" = ?2")},
        {QStringLiteral("dragdroptype"), QStringLiteral("UPDATE dragdroptype SET AnsRnd = ?3, AnsSel = ?4 WHERE QID = ?1 AND AnsSrNo = ?2")},
        {QStringLiteral("DragDropType1"), QStringLiteral("UPDATE DragDropType1 SET AnsRnd = ?3, AnsSel = ?4 WHERE QID = ?1 AND AnsSrNo = ?2")},
        {QStringLiteral("FillNBlankType1"), QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = ?4 WHERE QId = ?1 AND AnsSrNo = ?2 AND Answer = ?3")},
        {QStringLiteral("FillNBlankType2"), QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = ?4 WHERE QId = ?1 AND AnsSrNo = ?2 AND Answer = ?3")},
        {QStringLiteral("HsIconCoord"), QStringLiteral("INSERT INTO HsIconCoord (QId, CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, CtlPath) "
                                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")},
        {QStringLiteral("TvwAnsSelected"), QStringLiteral("INSERT INTO TvwAnsSelected (Qid, AnsId, LinkNodeid) VALUES (?, ?, ?)")},
        {QStringLiteral("Testlet_ScAns"), QStringLiteral("UPDATE Testlet_ScAns SET AnsSel = ?4 WHERE Qid = ?1 AND AnsId = ?2 AND SubQid = ?3")},
        {QStringLiteral("Simlet_Ans"), QStringLiteral("UPDATE Simlet_Ans SET AnsSel = ?4 WHERE Qid = ?1 AND AnsId = ?2 AND SubQid = ?3")},
        {QStringLiteral("Simulator_commands"), QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 1 WHERE QId = ?1 AND \"Index\" = ?2")},
    };
    return timed([&] {
        db::Transaction tx;
        // Empties QuestIds and the tables written by INSERT, so writing them back does not
        // duplicate rows. Tables written by UPDATE keep their rows.
        for (const char *table : {"QuestIds", "AnsIds", "AnsSelected", "HsIconCoord", "TvwAnsSelected"})
            db::execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        for (int i = 0; i < qids.size(); ++i)
            db::execute(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {i + 1, qids[i]});
        // The first element is the table name and the rest are the statement's values.
        for (const QVariantList &row : rows)
            db::execute(statements.value(row.first().toString()), row.mid(1));
        tx.commit();
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    constexpr int repetitions = 15;

    testing::TestDb bank;
    testing::RichRows rows(bank);
    QList<int> qids;
    // Appends the ids everyType returns, with the category cycling 1, 2, 3 by the current count,
    // until at least 90 ids are held. mid then trims any surplus.
    while (qids.size() < 90)
        qids += rows.everyType(1 + int(qids.size()) % 3);
    qids = qids.mid(0, 90);
    rows.drawExam(qids);
    for (int i = 0; i < qids.size(); ++i)
        rows.answer(qids[i], i % 4 == 0 ? testing::Answer::Partial : testing::Answer::Right);
    logic::session().gblnExamMode = logic::kTrue;
    logic::session().gintScoreBase = 90;

    const QString path = bank.folder() + QStringLiteral("/results/bench.erf");
    const QString barePath = bank.folder() + QStringLiteral("/bare.txt");
    QString error;
    QList<QVariantList> answerRows;
    QList<double> writes, restores, scores, reads, bareWrites;
    // Runs 16 rounds. Round 0 still runs every step but is skipped by the continue, leaving 15
    // samples per list.
    for (int i = 0; i <= repetitions; ++i) {   // the first round warms up
        const double w = timed([&] {
            if (!logic::writeResultsFile(path, &error))
                std::printf("write failed: %s\n", qPrintable(error));
        });
        const double r = timed([&] {
            if (!logic::restoreResultsFile(path, &error))
                std::printf("restore failed: %s\n", qPrintable(error));
        });
        const double s = timed([] { logic::scoreExam(); });
        // bareRead fills answerRows, and bareWrite writes those same rows back in the same round.
        const double br = bareRead(barePath, &answerRows);
        const double bw = bareWrite(answerRows, qids);
        if (i == 0)
            continue;
        writes << w;
        restores << r;
        scores << s;
        reads << br;
        bareWrites << bw;
    }
    // The results-file write and the scoring are compared with the bare read, and the restore with
    // the bare write.
    const double read = median(reads), write = median(bareWrites);
    // The row count comes from the last round's bareRead.
    std::printf("90 questions of every type, %lld answer rows, median of %d runs\n", qlonglong(answerRows.size()), repetitions);
    std::printf("%-28s %10s %14s %8s\n", "operation", "ms", "bare SQL (ms)", "ratio");
    std::printf("%-28s %10.3f %14.3f %8.2f\n", "write results file", median(writes), read, median(writes) / read);
    std::printf("%-28s %10.3f %14.3f %8.2f\n", "restore results file", median(restores), write, median(restores) / write);
    std::printf("%-28s %10.3f %14.3f %8.2f\n", "score exam", median(scores), read, median(scores) / read);
    return 0;
}
