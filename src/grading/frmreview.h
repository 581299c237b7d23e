// The review list: every question of the running exam with its state, modal over the
// exam window; jumps to a question, starts a filtered review or ends the exam.
#pragma once

#include "platform/form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class frmReview : public Form {
    Q_OBJECT
public:
    frmReview();

    QLabel *lblCandName1 = nullptr;
    QLabel *lblExamName1 = nullptr;
    QLabel *lblTime = nullptr;
    QTableWidget *msgReview = nullptr;
    QComboBox *cmbreview = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdGrade = nullptr;

    // " &End Exam": ends the exam as the exam window's End Exam does; at time-out it
    // ends it without asking.
    void cmdGrade_Click();
    void cmbreview_Click();
    void msgReview_DblClick();
    void cmdClose_Click();

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillReviewCombo();
    void AddQuestionRow(qint32 index, qint32 qid, const QString &text, const QString &type);
    void ShowToolTip(const QPoint &viewportPos);
};
