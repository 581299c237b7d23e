// Times Next over a 90-question exam of drag and fill-in questions of the delivered
// bank (store the answer on screen, clear it, show the next question) against a bare
// read of the rows those questions involve.
#include "app/bankbuilder.h"
#include "platform/programfolder.h"
#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "questiontypes/questionpanel.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Question {
    qint32 qid;
    QString type;
    QString text;
};

// Takes the list by value, so sorting leaves the caller's list untouched. An odd count gives the
// middle element and an even count the mean of the two middle ones; for example, {4, 1, 3, 2}
// sorts to {1, 2, 3, 4} and gives (2 + 3) / 2 = 2.5. The list needs at least one value.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The rows a question of `type` reads when shown and stored, read bare.
double readRows(const QList<Question> &exam)
{
    // Maps each type code to the statements run besides the question's own Questions row. A code
    // missing from the table gets an empty list from value(), so only the Questions read runs for
    // it. Being static, the table is built on the first call, before that call's timer starts.
    static const QHash<QString, QStringList> tables{
        {QStringLiteral("DT"), {QStringLiteral("SELECT * FROM dragdroptype WHERE QID = ?")}},
        {QStringLiteral("DT1"), {QStringLiteral("SELECT * FROM DragDropType1 WHERE QID = ?"),
                                 QStringLiteral("SELECT * FROM Coordinates WHERE QID = ?"),
                                 QStringLiteral("SELECT * FROM Type1ImagePath WHERE QID = ?")}},
        {QStringLiteral("F1"), {QStringLiteral("SELECT * FROM FillNBlankType1 WHERE QId = ?")}},
        {QStringLiteral("F2"), {QStringLiteral("SELECT * FROM FillNBlankType2 WHERE QId = ?"),
                                QStringLiteral("SELECT * FROM Coordinates1 WHERE QId = ?"),
                                QStringLiteral("SELECT * FROM Type1ImagePath WHERE QID = ?")}}};
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    // Each question costs one Questions read plus its type's list. For example, a DT1 question
    // runs four queries and a DT question two.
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

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform so the widgets can be built and shown without a display, unless
    // the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registration happens before createPanel below, which is asked for panels by type code.
    testing::initApplication();
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();

    // The bank file is built inside this temporary directory, which is removed with it when main
    // returns.
    QTemporaryDir dir;
    const QString source = QStringLiteral(QUIZMERE_SOURCE_DIR "/data");
    QFile schema(source + QStringLiteral("/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return 1;
    const QString file = dir.filePath(QStringLiteral("bank.mdb"));
    // Builds the bank database into bank.mdb from the schema text and the bank and pictures
    // folders. A failed build or a failed open prints the build's errors and exits with 1.
    const bank::Result built = bank::build(QString::fromUtf8(schema.readAll()), source + QStringLiteral("/bank"),
                                           source + QStringLiteral("/pictures"), file);
    if (!built.ok || !db::open(file).ok()) {
        std::printf("%s\n", qPrintable(built.errors.join(QLatin1Char('\n'))));
        return 1;
    }
    app::setProgramFolder(source + QStringLiteral("/pictures"));

    // 90 positions over the bank's drag and fill-in questions, the types mixed.
    QList<Question> pool;
    // Ordering by QId % 7 and then QId interleaves the ids, and with them the types, instead of
    // taking consecutive ids. For example, 7 and 14 come before 1 and 8.
    for (db::Recordset rs(QStringLiteral("SELECT QId, QType, QName FROM Questions WHERE QType IN ('DT', 'DT1', 'F1', 'F2') "
                                         "ORDER BY QId % 7, QId"));
         !rs.eof(); rs.moveNext())
        pool.append({rs.intField(0), rs.textField(1), rs.textField(2)});
    QList<Question> exam;
    // Repeats the pool cyclically to fill 90 positions. For example, a pool of 40 gives pool
    // positions 0..39, 0..39, then 0..9. An empty pool leaves the exam empty.
    for (int i = 0; i < 90 && !pool.isEmpty(); ++i)
        exam << pool.at(i % pool.size());
    {
        // Replaces QuestIds with the exam order, with Index counting from 1, inside one
        // transaction so all inserts commit together.
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM QuestIds"));
        for (int i = 0; i < exam.size(); ++i)
            db::execute(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {i + 1, exam.at(i).qid});
        tx.commit();
    }

    // One shared parent of fixed size hosts the four panels. Each panel is built once here and
    // reused for every question of its type.
    QWidget area;
    area.resize(810, 480);
    QHash<QString, std::shared_ptr<questiontypes::QuestionPanel>> panels;
    for (const QString &code : {QStringLiteral("DT"), QStringLiteral("DT1"), QStringLiteral("F1"), QStringLiteral("F2")}) {
        std::shared_ptr<questiontypes::QuestionPanel> panel(questiontypes::createPanel(code));
        panel->build(&area, nullptr);
        panels.insert(code, panel);
    }
    area.show();

    // Hides every panel's frames first, so only the panel of the shown question's type is
    // displayed. It also sets the session's current question id before that panel's display runs.
    auto showQuestion = [&](const Question &q) {
        questiontypes::QuestionView view;
        view.qid = q.qid;
        view.text = q.text;
        logic::session().gintCurQId = q.qid;
        for (const auto &p : std::as_const(panels))
            p->hideFrames();
        panels.value(q.type)->display(view);
    };
    // One walk over the exam: every Next stores, clears and shows; returns the slowest Next.
    auto walk = [&](double *total) {
        // Starts at 0, since every elapsed time is zero or more.
        double slowest = 0;
        QElapsedTimer all;
        all.start();
        showQuestion(exam.first());
        for (int i = 1; i < exam.size(); ++i) {
            QElapsedTimer next;
            next.start();
            // The question being left is exam[i - 1], so its type's panel resets its scroll,
            // stores and clears before the next question is shown.
            auto &panel = panels[exam.at(i - 1).type];
            panel->resetScroll(questiontypes::ScrollReset::Move);
            QElapsedTimer part;
            part.start();
            panel->save();
            // Save and show are timed separately. Clear and the scroll reset count only in the
            // whole Next.
            const double saveMs = part.nsecsElapsed() / 1e6;
            panel->clear();
            part.restart();
            showQuestion(exam.at(i));
            const double showMs = part.nsecsElapsed() / 1e6;
            // With BENCH_DETAIL set, prints each Next whose save plus show exceeds 10 ms, with the
            // type and id of the question shown.
            if (qEnvironmentVariableIsSet("BENCH_DETAIL") && saveMs + showMs > 10)
                std::printf("%s %d save %.1f show %.1f\n", qPrintable(exam.at(i).type), exam.at(i).qid, saveMs, showMs);
            // Runs the deletions queued during this step inside the timed Next, so their cost is
            // charged to the Next that caused them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            slowest = std::max(slowest, next.nsecsElapsed() / 1e6);
        }
        *total = all.nsecsElapsed() / 1e6;
        return slowest;
    };

    double total = 0;
    walk(&total);   // warm-up
    readRows(exam);
    QList<double> totals, reads, slowest;
    // Seven measured rounds, each alternating a walk with a bare read. The warm-up round above is
    // not recorded.
    for (int i = 0; i < 7; ++i) {
        slowest << walk(&total);
        totals << total;
        reads << readRows(exam);
    }
    // Divides the walk total by exam.size() - 1 Nexts (89 for 90 questions) and the read by 90
    // questions. For example, a median total of 178 ms gives 2.000 ms per Next.
    const double next = median(totals) / (exam.size() - 1);
    const double read = median(reads) / exam.size();
    std::printf("%-24s %12s %14s %8s %14s\n", "exam", "Next (ms)", "read rows (ms)", "ratio", "slowest (ms)");
    std::printf("%-24s %12.3f %14.3f %8.1f %14.3f\n", "90 drag/fill questions", next, read, next / read,
                median(slowest));
    return 0;
}
