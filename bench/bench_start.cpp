// Times the way from the login window's Enter to the first question of the Final
// Exam on a bank of 100,000 questions: the mode window's load, the draw and the
// exam window's start.
#include "benchutil.h"
#include "app/frmlogin.h"
#include "app/startup.h"
#include "platform/database.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {
// Before the draw read the ids straight from the statement, the mode window's
// two counts shared one commit and statements were kept prepared (ms, the median
// of six runs of this benchmark on the build machine; the machine that reported
// the problem measured about 150 ms).
constexpr double kBaselineMs = 65;
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    testing::TestDb bank;
    bank.addQuestions(100000);
    // Opened as the program opens it, with its disk syncs.
    if (Main(bank.folder()) != 0)
        qFatal("the bank did not open");

    constexpr int runs = 21;
    QList<double> times;
    for (int i = 0; i <= runs; ++i) {
        forms::destroyAll();
        forms::get<frmLogin>()->showForm();
        QElapsedTimer timer;
        timer.start();
        bench::loginToFinalExam();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i > 0)   // the first run warms up
            times << ms;
    }
    std::printf("login to the first question of the Final Exam, 100,000 questions (%d runs)\n", runs);
    std::printf("  now:      p50 %8.2f ms   p95 %8.2f ms\n", bench::percentile(times, 50), bench::percentile(times, 95));
    std::printf("  before:   p50 %8.2f ms   (target: under 100 ms)\n", kBaselineMs);
    return 0;
}
