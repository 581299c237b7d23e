// Times the end of a 90-question exam that holds every question type: from "Yes" on
// "Do you want to end the exam" to the painted grade report, against a bare read of
// the rows the scoring reads.
#include "app/frmlogin.h"
#include "app/startup.h"
#include "exam/frmexam.h"
#include "grading/frmgrade.h"
#include "logic/session.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "support/testdb.h"

#include "benchutil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// Position i takes kTypes[i % 12]. Since 90 = 7 × 12 + 6, the first six codes (S through F1) get
// eight questions each and the last six get seven.
const QStringList kTypes{QStringLiteral("S"),  QStringLiteral("M"),  QStringLiteral("D"),   QStringLiteral("DT"),
                         QStringLiteral("DT1"), QStringLiteral("F1"), QStringLiteral("F2"),  QStringLiteral("HS"),
                         QStringLiteral("TW"), QStringLiteral("SML"), QStringLiteral("TL"), QStringLiteral("SIM")};

using bench::median;

// 90 questions over three categories, every type in turn; single and multiple choice answered.
void buildExam(testing::TestDb &bank)
{
    db::Transaction tx;
    for (int i = 0; i < 90; ++i) {
        const QString type = kTypes.at(i % kTypes.size());
        // The category 1 + i % 3 cycles through 1, 2, 3. The flag of answer C is true on even i
        // only.
        const int qid = bank.addQuestion(QStringLiteral("Question %1").arg(i + 1), type, 1 + i % 3,
                                         {{QStringLiteral("A"), true}, {QStringLiteral("B"), false}, {QStringLiteral("C"), i % 2 == 0}});
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, DiffLvl) VALUES (?, ?, 'B')"), {i + 1, qid});
        int k = 0;
        // Each AnsIds Index is i * 3 + k. For example, question i = 4 gets 13, 14 and 15, which
        // stays unique while a question has at most the three answers given above.
        for (int a : bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qid})) {
            bank.exec(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (?, ?, ?)"), {i * 3 + (++k), a, qid});
            // Single choice selects its first answer, and multiple choice every answer but the
            // second. Other types get no AnsSelected row.
            if ((type == QLatin1String("S") && k == 1) || (type == QLatin1String("M") && k != 2))
                bank.exec(QStringLiteral("INSERT INTO AnsSelected (QId, Answer) VALUES (?, ?)"), {qid, a});
        }
    }
    tx.commit();
}

// Milliseconds from the answer Yes to the painted grade report.
double timeEndToReport()
{
    // The session is set for 90 questions on a score base of 90, with fixed start values. This is
    // repeated on every run, so each run starts from the same settings.
    logic::Session &s = logic::session();
    s.gblnExamMode = logic::kTrue;
    s.gintExamTime = 120;
    s.gintNoOfQues = 90;
    s.gintScoreBase = 90;
    s.gvarStartDate = QDate(2026, 12, 9);
    s.gvarStartTime = QTime(9, 5, 7);
    frmExam *exam = forms::get<frmExam>();
    exam->showForm();
    MsgBox::queueAnswer(MsgBox::Yes);   // answered at once: the time is the program's
    QElapsedTimer timer;
    timer.start();
    // Runs the end of the exam. The repaint then forces the grade report to paint before the timer
    // stops.
    exam->cmdEndExam_Click();
    frmGrade *grade = forms::get<frmGrade>();
    grade->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    // Unloads the report and delivers its deferred deletes after the timer stops, so teardown is
    // not timed and is finished before the next run.
    grade->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double timeBareRead()
{
    QElapsedTimer timer;
    timer.start();
    qint64 sum = 0;
    // Three plain reads: the drawn questions joined to their type and category, the correct
    // answers, and the selections.
    for (db::Recordset rs(QStringLiteral("SELECT Questions.QType, Questions.CatInd, QuestIds.QId FROM QuestIds INNER JOIN "
                                         "Questions ON QuestIds.QId = Questions.QId ORDER BY Questions.CatInd"));
         !rs.eof(); rs.moveNext())
        sum += rs.intField(2);
    for (db::Recordset rs(QStringLiteral("SELECT QId, \"Index\" FROM Answers WHERE CorrectAns = 1")); !rs.eof(); rs.moveNext())
        sum += rs.intField(1);
    for (db::Recordset rs(QStringLiteral("SELECT QId, Answer FROM AnsSelected")); !rs.eof(); rs.moveNext())
        sum += rs.intField(1);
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
    testing::TestDb bank;
    buildExam(bank);

    // Nine rounds alternate the timed end with the bare read. Medians are taken over them.
    QList<double> ends, reads;
    for (int run = 0; run < 9; ++run) {
        ends << timeEndToReport();
        reads << timeBareRead();
    }
    const double end = median(ends);
    const double read = median(reads);
    std::printf("end of a 90-question exam to the painted grade report: %.2f ms (limit 100 ms)\n", end);
    std::printf("bare read of the rows the scoring reads: %.2f ms\n", read);
    // Prints a ratio of 0 when the read took no measurable time, avoiding a division by zero.
    std::printf("ratio: %.1f\n", read > 0 ? end / read : 0.0);
    // The exit status is 1 when the median end reaches 100 ms, so a script can read the run as
    // pass or fail.
    return end < 100.0 ? 0 : 1;
}
