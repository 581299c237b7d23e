// Times Next in the exam window over a 90-question exam of the delivered bank that
// holds every question type: its drag, fill-in, matching, hot-spot, tree-view,
// simlet, testlet and router-simulation questions, the rest single and multiple
// choice (store the answer on screen, clear it, show the next question), against a
// bare read of the rows those questions involve.
#include "app/bankbuilder.h"
#include "platform/programfolder.h"
#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "questiontypes/questionpanel.h"
#include "support/examfixture.h"
#include "support/testdb.h"

#include "benchutil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

struct Question {
    qint32 qid;
    QString type;
    QString text;
};

// The rows a question of `type` reads when shown and stored, read bare.
double readRows(const QList<Question> &exam)
{
    // Adds single and multiple choice and the other drawn types to the drag and fill-in
    // statements. A code not listed here still gets its Questions read.
    static const QHash<QString, QStringList> tables{
        {QStringLiteral("S"), {QStringLiteral("SELECT * FROM Answers WHERE QId = ?"),
                               QStringLiteral("SELECT * FROM AnsSelected WHERE QId = ?")}},
        {QStringLiteral("M"), {QStringLiteral("SELECT * FROM Answers WHERE QId = ?"),
                               QStringLiteral("SELECT * FROM AnsSelected WHERE QId = ?")}},
        {QStringLiteral("DT"), {QStringLiteral("SELECT * FROM dragdroptype WHERE QID = ?")}},
        {QStringLiteral("DT1"), {QStringLiteral("SELECT * FROM DragDropType1 WHERE QID = ?"),
                                 QStringLiteral("SELECT * FROM Coordinates WHERE QID = ?"),
                                 QStringLiteral("SELECT * FROM Type1ImagePath WHERE QID = ?")}},
        {QStringLiteral("F1"), {QStringLiteral("SELECT * FROM FillNBlankType1 WHERE QId = ?")}},
        {QStringLiteral("F2"), {QStringLiteral("SELECT * FROM FillNBlankType2 WHERE QId = ?"),
                                QStringLiteral("SELECT * FROM Coordinates1 WHERE QId = ?"),
                                QStringLiteral("SELECT * FROM Type1ImagePath WHERE QID = ?")}},
        {QStringLiteral("D"), {QStringLiteral("SELECT * FROM DragNDrop WHERE QId = ?")}},
        {QStringLiteral("HS"), {QStringLiteral("SELECT * FROM ImgCoord WHERE QId = ?"),
                                QStringLiteral("SELECT * FROM HsIconCoord WHERE QId = ?")}},
        {QStringLiteral("TW"), {QStringLiteral("SELECT * FROM NodeQus WHERE Qid = ?"),
                                QStringLiteral("SELECT * FROM NodeAns WHERE Qid = ?"),
                                QStringLiteral("SELECT * FROM TvwAnsSelected WHERE Qid = ?")}},
        {QStringLiteral("SML"), {QStringLiteral("SELECT * FROM Simlet_Mqus WHERE Qid = ?"),
                                 QStringLiteral("SELECT * FROM Simlet_SubQus WHERE Qid = ?"),
                                 QStringLiteral("SELECT * FROM Simlet_Ans WHERE Qid = ?")}},
        {QStringLiteral("TL"), {QStringLiteral("SELECT * FROM Testlet_Scmqus WHERE Qid = ?"),
                                QStringLiteral("SELECT * FROM Testlet_ScsubQus WHERE Qid = ?"),
                                QStringLiteral("SELECT * FROM Testlet_ScAns WHERE Qid = ?")}},
        {QStringLiteral("SIM"), {QStringLiteral("SELECT * FROM Simulator_Confpath WHERE Qid = ?"),
                                 QStringLiteral("SELECT * FROM Simulator_commands WHERE QId = ?")}}};
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    // For example, a TW question runs four queries and an S question three.
    for (const Question &q : exam) {
        n += db::Recordset(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {q.qid}).recordCount();
        for (const QString &sql : tables.value(q.type))
            n += db::Recordset(sql, {q.qid}).recordCount();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (n < 0)
        std::printf("unexpected\n");
    return ms;
}

// QuestIds in this order, and AnsIds with each question's choices in bank order.
void drawInto(const QList<int> &qids)
{
    // The answer counter keeps running across questions, so AnsIds Index is unique over the whole
    // exam. For example, a first question with four choices takes 1..4 and the next starts at 5.
    // QuestIds Index counts from 1, and everything commits in one transaction.
    db::Transaction tx;
    int answer = 1;
    for (int i = 0; i < qids.size(); ++i) {
        db::execute(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, DiffLvl) VALUES (?, ?, 'B')"), {i + 1, qids.at(i)});
        for (db::Recordset rs(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qids.at(i)});
             !rs.eof(); rs.moveNext())
            db::execute(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (?, ?, ?)"),
                        {answer++, rs.intField(0), qids.at(i)});
    }
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();

    QTemporaryDir dir;
    const QString source = QStringLiteral(QUIZMERE_SOURCE_DIR "/data");
    QFile schema(source + QStringLiteral("/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return 1;
    const QString file = dir.filePath(QStringLiteral("bank.mdb"));
    const bank::Result built = bank::build(QString::fromUtf8(schema.readAll()), source + QStringLiteral("/bank"),
                                           source + QStringLiteral("/pictures"), file);
    if (!built.ok || !db::open(file).ok()) {
        std::printf("%s\n", qPrintable(built.errors.join(QLatin1Char('\n'))));
        return 1;
    }
    app::setProgramFolder(source + QStringLiteral("/pictures"));

    // A 90-question exam: every question of the bank that is neither single nor multiple
    // choice, the rest single and multiple choice, mixed.
    QList<Question> exam;
    // First every question whose type is neither S nor M, by id.
    for (db::Recordset rs(QStringLiteral("SELECT QId, QType, QName FROM Questions WHERE QType NOT IN ('S', 'M') "
                                         "ORDER BY QId"));
         !rs.eof(); rs.moveNext())
        exam.append({rs.intField(0), rs.textField(1), rs.textField(2)});
    // rich counts those questions, and LIMIT 90 - rich fills the exam up to 90. For example, 30 of
    // them leave LIMIT 60 for S and M.
    const int rich = int(exam.size());
    for (db::Recordset rs(QStringLiteral("SELECT QId, QType, QName FROM Questions WHERE QType IN ('S', 'M') ORDER BY QId "
                                         "LIMIT ?"), {90 - rich});
         !rs.eof(); rs.moveNext())
        exam.append({rs.intField(0), rs.textField(1), rs.textField(2)});
    // Shuffles deterministically from the back by swapping i with (i * 37 + 11) % (i + 1), which
    // always lies in 0..i. The order is therefore mixed but the same every run; for example, i =
    // 89 swaps with 3304 % 90 = 64.
    for (int i = int(exam.size()) - 1; i > 0; --i)
        exam.swapItemsAt(i, (i * 37 + 11) % (i + 1));
    QList<int> qids;
    for (const Question &q : exam)
        qids << q.qid;

    // One walk over the exam in the exam window: Next from the first question to the last.
    auto walk = [&](QList<double> *nexts) {
        // Every walk starts with no forms and with QuestIds and AnsIds emptied and refilled in the
        // same order. So each walk opens the same exam from the same state.
        forms::destroyAll();
        {
            db::Transaction tx;
            db::execute(QStringLiteral("DELETE FROM QuestIds"));
            db::execute(QStringLiteral("DELETE FROM AnsIds"));
            tx.commit();
        }
        drawInto(qids);
        // Opens the exam window on the drawn questions through the fixture, the first question
        // shown.
        frmExam *window = examtest::openExam(int(qids.size()));
        // The 89 Nexts are each timed and appended to the caller's list, so five measured walks
        // add 445 samples.
        for (int i = 1; i < qids.size(); ++i) {
            QElapsedTimer next;
            next.start();
            window->cmdnext_Click();
            nexts->append(next.nsecsElapsed() / 1e6);
        }
        // Destroys the forms, so none is left open for the next walk.
        forms::destroyAll();
    };

    // The warm-up walk's times go into a list that is never read.
    QList<double> warm;
    walk(&warm);
    readRows(exam);
    QList<double> nexts, reads;
    for (int i = 0; i < 5; ++i) {
        walk(&nexts);
        // Stores the read time per question, to compare with the time per Next.
        reads << readRows(exam) / exam.size();
    }
    // Takes the median over every individual Next of the measured walks. The ratio divides it by
    // the per-question read median; for example, 3 ms over 0.5 ms prints 6.0.
    const double next = bench::median(nexts);
    const double read = bench::median(reads);
    std::printf("%-36s %12s %14s %8s %14s\n", "exam", "Next (ms)", "read rows (ms)", "ratio", "95th pct (ms)");
    std::printf("%-36s %12.3f %14.3f %8.1f %14.3f\n",
                qPrintable(QStringLiteral("90 questions, %1 of the rich types").arg(rich)), next, read, next / read,
                bench::percentile(nexts, 95));
    // QMap keeps the type codes sorted, so the mix line prints in code order, each code with its
    // count.
    QMap<QString, int> types;
    for (const Question &q : exam)
        ++types[q.type];
    QStringList mix;
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        mix << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("types: %s\n", qPrintable(mix.join(QStringLiteral(", "))));
    return 0;
}
