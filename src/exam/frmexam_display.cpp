// The question display: empties the question area, reads the question, hands it to
// the panel of its type and refreshes the id, the position counter and the bookmarks.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/database.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

void frmExam::DispQuestNOpts(qint32 intCurQId)
{
    HideQuesFrames();
    LoadFontSize();
    const QString text = DispQuestText(intCurQId);

    // Type codes are compared exactly; a code without a panel shows an empty area.
    const logic::Session &s = logic::session();
    if (questiontypes::QuestionPanel *p = panel(strQuestType)) {
        questiontypes::QuestionView view;
        view.qid = intCurQId;
        view.text = text;
        view.savedResult = s.gblnSavedRes != logic::kFalse;
        view.gradeReview = s.gblnRevGradeIncorrect != logic::kFalse;
        view.textSize = mintFontSize;
        p->display(view);
    }

    lblQId->setText(QString::number(s.gintCurQId));
    lblQId->adjustSize();
    if (s.isFiltered())
        lblslno->setText(QStringLiteral("%1 of %2").arg(mintRevPos).arg(mintRevCount));
    else
        lblslno->setText(QStringLiteral("%1 of %2").arg(mintCurQuesInd).arg(s.gintNoOfQues));
    lblslno->adjustSize();
    ShowBookmarkState();
}

void frmExam::HideQuesFrames()
{
    cmdSimulator->setVisible(false);
    cmdDND->setEnabled(false);
    cmdDND->setVisible(false);
    for (const auto &entry : std::as_const(m_panels))
        entry.second->hideFrames();

    const bool resultView = IsResultView();
    for (QLabel *l : {lblred, lblgreen, lblcorans, lblincorans})
        l->setVisible(resultView);
    strQuestType = QStringLiteral("UA");
}

QString frmExam::DispQuestText(qint32 qid)
{
    db::Recordset rs(QStringLiteral("SELECT Categories.CatName, Questions.QName, Questions.DiffLevel, "
                                    "Questions.QType,Questions.ExhibitPath,Questions.Expln FROM Categories INNER JOIN "
                                    "Questions ON Categories.\"Index\" = Questions.CatInd where Questions.QId = ? "),
                     {qid});
    logic::Session &s = logic::session();
    s.gintCurQId = qid;
    if (rs.eof()) {
        // A question missing from the bank (or without its category) shows an empty area.
        cmdExhibit->setVisible(false);
        return QString();
    }
    strQuestType = rs.textField(QStringLiteral("QType"));

    const QVariant exhibit = rs.field(QStringLiteral("ExhibitPath"));
    cmdExhibit->setVisible(!exhibit.isNull() && exhibit.toString() != QLatin1String("NA"));

    if (!s.gblnSavedRes && !s.gblnRevGradeIncorrect && !s.gblnExamMode) {
        cmdFlash->setVisible(true);
        if (rs.textField(QStringLiteral("Expln")) == QLatin1String("NA"))
            cmdFlash->setVisible(false);
    }
    return rs.textField(QStringLiteral("QName"));
}
