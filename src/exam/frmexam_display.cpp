// The question display: empties the question area, reads the question, hands it to
// the panel of its type and refreshes the id, the position counter and the bookmarks.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/twipgeometry.h"
#include "platform/database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

void frmExam::DispQuestNOpts(qint16 intCurQId)
{
    HideQuesFrames();
    LoadFontSize();
    DispQuestText(intCurQId);

    // Type codes are compared exactly; D, SIM and unknown codes show an empty area.
    const QString &t = strQuestType;
    if (t == QLatin1String("S")) {
        DispSingleAnsOpts();
    } else if (t == QLatin1String("M")) {
        DispMultiAnsOpts();
    } else if (t == QLatin1String("DT1")) {
        DispDragType1Ques();
    } else if (t == QLatin1String("DT")) {
        DispDragTypeQues();
        LoadDragTypeAns();
        RestoreDragTypeAns();
    } else if (t == QLatin1String("F1")) {
        DispFillType1Ques();
        RestoreFillType1Ans();
    } else if (t == QLatin1String("F2")) {
        DispFillType2Ques();
        RestoreFillType2Ans();
    } else if (t == QLatin1String("HS")) {
        PopulateHotspotqus();
        DispHotspotImage();
    } else if (t == QLatin1String("TW")) {
        DispTreeviewQues();
    } else if (t == QLatin1String("TL")) {
        DispTestletQues();
        disbletestletctl();
    } else if (t == QLatin1String("SML")) {
        DispSimletQues();
        disblesimletctl();
    }

    if (IsResultView())
        ShowStdAns();
    HideTemplateCtls();

    lblQId->setText(QString::number(logic::session().gintCurQId));
    lblQId->adjustSize();
    if (logic::session().gblnRevIncorrect || logic::session().gblnRevUnans || logic::session().gblnRevBookmark || logic::session().gblnRevGradeIncorrect)
        lblslno->setText(QStringLiteral("%1 of %2").arg(mintRevPos).arg(mintRevCount));
    else
        lblslno->setText(QStringLiteral("%1 of %2").arg(mintCurQuesInd).arg(logic::session().gintNoOfQues));
    lblslno->adjustSize();
    ShowBookmarkState();
}

void frmExam::HideQuesFrames()
{
    cmdSimulator->setVisible(false);
    cmdDND->setEnabled(false);
    cmdDND->setVisible(false);

    const QList<QWidget *> hidden{FramDragTyp,     Fraselectans,    vsbQuestion,     VScdragdrop,   VScFillType1,
                                  VScFillType2,    VSctreeview,     VSchotspot,      VscDragType1,  FraDragType1qus,
                                  FraDragType1Ans, FrafillType1,    FraHSType,       FraTreeviewType, FraFillType2,
                                  Framsimactx,     framsiminst,     framsimletqus,   frascnario,    fratestletqus,
                                  HScTestletQus,   fraQuestion};
    for (QWidget *w : hidden)
        w->setVisible(false);

    const bool resultView = IsResultView();
    for (QLabel *l : {lblred, lblgreen, lblcorans, lblincorans})
        l->setVisible(resultView);

    strQuestType = QStringLiteral("UA");
    intAnsLbls = 0;
    intQuestLbls = 0;

    mintCtlTops = {qint16(tw::top(lblQuest[0]))};
    mintAnsIndex = {0};
    mintExplTops = {0};
    mintDragLineTops = {0};
    mintDragSlotTops = {0};
    mintFillLineTops = {0};
    mintFillBoxTops = {0};

    lblexplninrev[0]->setVisible(false);
}

void frmExam::DispQuestText(qint16 qid)
{
    db::Recordset rs(QStringLiteral("SELECT Categories.CatName, Questions.QName, Questions.DiffLevel, "
                                    "Questions.QType,Questions.ExhibitPath,Questions.Expln FROM Categories INNER JOIN "
                                    "Questions ON Categories.\"Index\" = Questions.CatInd where Questions.QId = ? "),
                     {qid});
    logic::session().gintCurQId = qid;
    if (rs.eof()) {
        // A question missing from the bank (or without its category) shows an empty area.
        cmdExhibit->setVisible(false);
        return;
    }
    strQuestType = rs.textField(QStringLiteral("QType"));

    if (strQuestType == QLatin1String("S") || strQuestType == QLatin1String("M")) {
        fraQuestion->setVisible(true);
        ++intQuestLbls;
        QLabel *line = lblQuest.load(intQuestLbls);
        if (IsResultView())
            line->setEnabled(false);
        tw::setWidth(line, tw::width(fraQuestion) - 1860);
        // Plain text: an ampersand in the text shows as itself.
        line->setText(rs.textField(QStringLiteral("QName")));
        line->setVisible(true);
        tw::setFontSize(line, mintFontSize);
        tw::fitHeight(line);
        mintCtlTops.append(qint16(tw::top(line)));
    }

    const QVariant exhibit = rs.field(QStringLiteral("ExhibitPath"));
    cmdExhibit->setVisible(!exhibit.isNull() && exhibit.toString() != QLatin1String("NA"));

    if (!logic::session().gblnSavedRes && !logic::session().gblnRevGradeIncorrect && !logic::session().gblnExamMode) {
        cmdFlash->setVisible(true);
        if (rs.textField(QStringLiteral("Expln")) == QLatin1String("NA"))
            cmdFlash->setVisible(false);
    }
}

void frmExam::HideTemplateCtls()
{
    lblQuest[0]->setVisible(false);
    lblAnswers[0]->setVisible(false);
    chkAnswer[0]->setVisible(false);
    optAnswer[0]->setVisible(false);
}
