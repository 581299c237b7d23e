// A small exam for the grade report, review list and saved-results tests: the bank,
// the exam drawn from it, the exam window driven as a candidate does, and what the
// windows and tables show.
#pragma once

#include "app/frmlogin.h"
#include "app/startup.h"
#include "exam/frmexam.h"
#include "grading/frmgrade.h"
#include "grading/frmresbrief.h"
#include "grading/frmreview.h"
#include "logic/resultsfile.h"
#include "logic/scoring.h"
#include "logic/session.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/printing.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace gradingtest {

using logic::kFalse;
using logic::kTrue;

inline logic::Session &session() { return logic::session(); }

// The program set-up the windows need, once per test program.
inline void initGrading()
{
    testing::initApplication();
}

// Gives the program folder the review list's two pictures.
inline void copyPictures(const testing::TestDb &bank)
{
    for (const char *name : {"correct.gif", "incorrect.gif"})
        QFile::copy(QStringLiteral(QUIZMERE_SOURCE_DIR "/data/pictures/") + QLatin1String(name),
                    bank.folder() + QLatin1Char('/') + QLatin1String(name));
}

// QuestIds and AnsIds for `qids` in this order, as the draw leaves them.
inline void drawExam(testing::TestDb &bank, const QList<int> &qids)
{
    bank.drawExam(qids);
}

// The exam variables the mode window sets, then the exam window shown.
inline frmExam *startExam(int questions, bool examMode = false, int minutes = 60)
{
    logic::Session &s = session();
    s.gstrUserName = QStringLiteral("Default User");
    s.gstrCandName = QStringLiteral("Dana Reyes");
    s.gstrExamTitle = QStringLiteral("Quillmarsh Practice Tests");
    s.gblnExamMode = examMode ? kTrue : kFalse;
    s.gintExamTime = qint16(minutes);
    s.gintNoOfQues = qint16(questions);
    s.gintScoreBase = examMode ? qint16(questions) : qint16(0);
    s.gvarStartDate = QDate(2026, 12, 9);
    s.gvarStartTime = QTime(9, 5, 7);
    frmExam *exam = forms::get<frmExam>();
    exam->showForm();
    return exam;
}

// Clicks answer k (1-based) of the question on screen.
inline void choose(frmExam *exam, int k)
{
    const QString name = exam->strQuestType == QLatin1String("M") ? QStringLiteral("chkAnswer(%1)").arg(k)
                                                                  : QStringLiteral("optAnswer(%1)").arg(k);
    testing::click(exam, name.toLatin1().constData());
}

// Positions (1-based) of the chosen answers on screen.
inline QList<int> chosenOnScreen(frmExam *exam)
{
    QList<int> out;
    for (int k = 1;; ++k) {
        auto *opt = exam->findChild<QRadioButton *>(QStringLiteral("optAnswer(%1)").arg(k));
        auto *chk = exam->findChild<QCheckBox *>(QStringLiteral("chkAnswer(%1)").arg(k));
        if (!opt && !chk)
            break;
        if ((opt && opt->isChecked()) || (chk && chk->isChecked()))
            out << k;
    }
    return out;
}

inline QString shownQId(frmExam *exam) { return exam->findChild<QLabel *>(QStringLiteral("lblQId"))->text(); }

// Ends the exam through End Exam, answering `answer` to the question.
inline void endExam(frmExam *exam, int answer = MsgBox::Yes)
{
    MsgBox::queueAnswer(answer);
    testing::click(exam, "cmdEndExam");
}

inline frmGrade *shownGrade()
{
    return forms::isLoaded<frmGrade>() && forms::get<frmGrade>()->isVisible() ? forms::get<frmGrade>() : nullptr;
}

// Every row of the tables an exam and its answers live in, to compare before and after.
inline QStringList examTables()
{
    QStringList out;
    for (const char *table : {"QuestIds", "AnsIds", "AnsSelected", "BookMark", "BookMarkExam", "ResultsBrief"}) {
        for (db::Recordset rs(QStringLiteral("SELECT * FROM ") + QLatin1String(table) + QStringLiteral(" ORDER BY rowid"));
             !rs.eof(); rs.moveNext()) {
            QStringList cells{QLatin1String(table)};
            for (int i = 0; i < rs.fieldCount(); ++i)
                cells << rs.field(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

// The cells of a grid, row by row, each row's cells joined by "|".
inline QStringList gridRows(const QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline QStringList texts(const QList<MsgBox::Shown> &shown)
{
    QStringList out;
    for (const MsgBox::Shown &s : shown)
        out << s.text;
    return out;
}

// The scoring and the results file are real once their stand-ins are gone.
inline bool scoringAvailable()
{
    return !logic::scoreExam().categories.isEmpty() || db::scalar(QStringLiteral("SELECT count(*) FROM QuestIds")).toInt() == 0;
}
inline bool resultsFileAvailable(const testing::TestDb &bank)
{
    const QString probe = bank.folder() + QStringLiteral("/probe.erf");
    const bool ok = logic::writeResultsFile(probe, nullptr);
    QFile::remove(probe);
    return ok;
}

} // namespace gradingtest
