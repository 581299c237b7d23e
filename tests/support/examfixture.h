// The exam in tests: reading the exam-state tables and what they should hold for a
// bank, setting up an exam as the mode and settings windows would, and reading the
// exam window back.
#pragma once

#include "exam/frmexam.h"
#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/database.h"
#include "platform/units.h"
#include "questiontypes/choicepanel.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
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

namespace examtest {

// Fills QuestIds and AnsIds as the draw leaves them (see TestDb::drawExam).
inline void drawExam(testing::TestDb &bank, const QList<int> &qids, bool reverseAnswers = false)
{
    bank.drawExam(qids, reverseAnswers);
}

// Sets the exam variables and shows the exam window.
inline frmExam *openExam(int questions, bool examMode = false, int minutes = 60)
{
    logic::session().gblnExamMode = examMode ? logic::kTrue : logic::kFalse;
    logic::session().gintExamTime = qint16(minutes);
    logic::session().gintNoOfQues = qint16(questions);
    logic::session().gstrExamTitle = QStringLiteral("Quillmarsh Practice Tests");
    frmExam *exam = forms::get<frmExam>();
    exam->showForm();
    return exam;
}

inline QString counter(frmExam *exam) { return exam->lblslno->text(); }
inline QString shownQId(frmExam *exam) { return exam->lblQId->text(); }
// The frame of the single- and multiple-choice panel; a window without one ends the test run.
inline questiontypes::ChoiceFrame *choice(frmExam *exam)
{
    auto *frame = exam->findChild<questiontypes::ChoiceFrame *>();
    if (!frame)
        qFatal("the exam window has no choice frame");
    return frame;
}

inline QString questionText(frmExam *exam)
{
    return choice(exam)->lblQuest[1] ? choice(exam)->lblQuest[1]->text() : QString();
}

// Ticked or selected answer positions (1-based) of the question on screen.
inline QList<int> chosen(frmExam *exam)
{
    QList<int> out;
    for (int k = 1; k < choice(exam)->optAnswer.count(); ++k)
        if (choice(exam)->optAnswer[k]->isChecked())
            out << k;
    for (int k = 1; k < choice(exam)->chkAnswer.count(); ++k)
        if (choice(exam)->chkAnswer[k]->isChecked())
            out << k;
    return out;
}

// Clicks answer position k of the question on screen (option button or check box).
inline void choose(frmExam *exam, int k)
{
    const QString name = exam->strQuestType == QLatin1String("M") ? QStringLiteral("chkAnswer(%1)").arg(k)
                                                                  : QStringLiteral("optAnswer(%1)").arg(k);
    testing::click(exam, name.toLatin1().constData());
}

inline quint32 answerColour(frmExam *exam, int k) { return backcolor::get(choice(exam)->lblAnswers[k], 0); }

} // namespace examtest
