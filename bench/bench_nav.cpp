// Times Next and Previous in the exam window on a bank of 10,000 questions: a
// Final Exam started as the candidate starts it, an answer chosen on every
// question, each press of Next or Previous timed until the next question is up.
#include "benchutil.h"
#include "app/frmlogin.h"
#include "app/startup.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <cstdio>

namespace {
// Before statements were kept prepared and the bookmarks and answer of the
// question being left were stored with one commit (ms, the median of eight runs
// of this benchmark on the build machine; the machine that reported the problem
// measured a p95 of about 9 ms).
constexpr double kBaselineP50 = 2.3;
constexpr double kBaselineP95 = 3.9;

double timedClick(QWidget *exam, const char *button)
{
    QElapsedTimer timer;
    timer.start();
    testing::click(exam, button);
    return timer.nsecsElapsed() / 1e6;
}

void chooseFirstAnswer(QWidget *exam)
{
    if (auto *option = exam->findChild<QRadioButton *>(QStringLiteral("optAnswer(1)")))
        option->setChecked(true);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    testing::TestDb bank;
    bank.addQuestions(10000);
    // Opened as the program opens it, with its disk syncs.
    if (Main(bank.folder()) != 0)
        qFatal("the bank did not open");
    QWidget *exam = bench::loginToFinalExam();

    constexpr int passes = 6;
    constexpr int steps = 89;   // a Final Exam holds 90 questions
    QList<double> next, previous;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < steps; ++i) {
            chooseFirstAnswer(exam);
            const double ms = timedClick(exam, "cmdnext");
            if (pass > 0)   // the first pass warms up
                next << ms;
        }
        for (int i = 0; i < steps; ++i) {
            chooseFirstAnswer(exam);
            const double ms = timedClick(exam, "cmdPrev");
            if (pass > 0)
                previous << ms;
        }
    }
    QList<double> both = next + previous;
    std::printf("Next and Previous in the exam window, 10,000 questions (%lld presses)\n", (long long)both.size());
    std::printf("  Next:     p50 %8.2f ms   p95 %8.2f ms\n", bench::percentile(next, 50), bench::percentile(next, 95));
    std::printf("  Previous: p50 %8.2f ms   p95 %8.2f ms\n", bench::percentile(previous, 50),
                bench::percentile(previous, 95));
    std::printf("  both:     p50 %8.2f ms   p95 %8.2f ms\n", bench::percentile(both, 50), bench::percentile(both, 95));
    std::printf("  before:   p50 %8.2f ms   p95 %8.2f ms   (target: p95 under 8 ms)\n", kBaselineP50, kBaselineP95);
    return 0;
}
