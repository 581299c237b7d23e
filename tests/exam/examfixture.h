// Setting up an exam in a test bank as the mode and settings windows would, and
// reading the exam window back.
#pragma once

#include "logic/session.h"
#include "platform/backcolor.h"
#include "exam/frmexam.h"
#include "platform/database.h"
#include "platform/units.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace examtest {

// Fills QuestIds with `qids` in this order and AnsIds with each question's answers
// in bank order (or reversed), numbering AnsIds.Index over the whole exam.
inline void drawExam(testing::TestDb &bank, const QList<int> &qids, bool reverseAnswers = false)
{
    db::Transaction tx;
    int answerIndex = 1;
    for (int i = 0; i < qids.size(); ++i) {
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, DiffLvl) VALUES (?, ?, 'B')"), {i + 1, qids[i]});
        QList<int> answers = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""),
                                       {qids[i]});
        if (reverseAnswers)
            std::reverse(answers.begin(), answers.end());
        for (int a : answers)
            bank.exec(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (?, ?, ?)"),
                      {answerIndex++, a, qids[i]});
    }
    tx.commit();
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
inline QString questionText(frmExam *exam) { return exam->lblQuest[1] ? exam->lblQuest[1]->text() : QString(); }

// Ticked or selected answer positions (1-based) of the question on screen.
inline QList<int> chosen(frmExam *exam)
{
    QList<int> out;
    for (int k = 1; k < exam->optAnswer.count(); ++k)
        if (exam->optAnswer[k]->isChecked())
            out << k;
    for (int k = 1; k < exam->chkAnswer.count(); ++k)
        if (exam->chkAnswer[k]->isChecked())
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

inline quint32 answerColour(frmExam *exam, int k) { return backcolor::get(exam->lblAnswers[k], 0); }

} // namespace examtest
