// Times the draw of a Final Exam against a plain read of the bank's question ids.
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "logic/session.h"
#include "platform/database.h"
#include "support/testdb.h"

#include "benchutil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

using bench::median;

// Milliseconds of the exam path's draw of a Final Exam of 90 questions.
double timeFinalExamDraw()
{
    // The timer starts before the session flags are set, so the time covers clearing QuestIds and
    // AnsIds plus the draw, all under one transaction.
    QElapsedTimer timer;
    timer.start();
    logic::session().gblnExamMode = logic::kTrue;
    logic::session().gblnToLastQues = logic::kTrue;
    {
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM QuestIds"));
        db::execute(QStringLiteral("DELETE FROM AnsIds"));
        // The draw refills the tables just emptied, so every timed call starts from empty QuestIds
        // and AnsIds.
        forms::get<FrmSettings>()->FetchQuest(QStringLiteral("Questions"), 90, logic::kTrue, logic::kFalse, 1);
        tx.commit();
    }
    return timer.nsecsElapsed() / 1e6;
}

double timeReadIds()
{
    QElapsedTimer timer;
    timer.start();
    // The baseline reads every question id in order and sums them.
    db::Recordset rs(QStringLiteral("SELECT QId FROM Questions ORDER BY QId"));
    int sum = 0;
    for (; !rs.eof(); rs.moveNext())
        sum += rs.intField(0);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (sum < 0)
        std::printf("unexpected\n");
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    constexpr int repetitions = 9;
    std::printf("%-10s %16s %16s %8s\n", "questions", "draw (ms)", "read ids (ms)", "ratio");
    // Each size builds its own TestDb in loop scope, with that many questions added, and loads
    // frmMode before the warm-up.
    for (int size : {1000, 10000}) {
        testing::TestDb bank;
        bank.addQuestions(size);
        forms::load<frmMode>();   // the progress bar's window, as on the exam path
        timeFinalExamDraw();      // warm-up
        timeReadIds();
        QList<double> draws, reads;
        // Nine rounds alternate a draw and a read. The ratio is the draw median over the read
        // median; for example, 12 ms against 3 ms prints 4.00.
        for (int i = 0; i < repetitions; ++i) {
            draws << timeFinalExamDraw();
            reads << timeReadIds();
        }
        const double draw = median(draws);
        const double read = median(reads);
        std::printf("%-10d %16.3f %16.3f %8.2f\n", size, draw, read, draw / read);
    }
    return 0;
}
