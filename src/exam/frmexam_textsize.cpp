// Text size of the single- and multiple-choice panel: one point per step between 11
// and 15, kept in the table user_font for every later question, exam and start.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/twipgeometry.h"
#include "platform/database.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr int kSmallest = 11;
constexpr int kLargest = 15;
constexpr int kUsual = 12;

void stepFont(QWidget *w, int points)
{
    if (!w)
        return;
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() + points);
    w->setFont(f);
    // Labels size themselves to their text.
    if (auto *label = qobject_cast<QLabel *>(w))
        tw::fitHeight(label);
}

} // namespace

void frmExam::LoadFontSize()
{
    db::Recordset rs(QStringLiteral("select * from user_font"));
    if (!rs.eof())
        mintFontSize = qint16(qBound(kSmallest, rs.intField(0), kLargest));   // an odd stored size is brought into range
    else if (mintFontSize < kSmallest || mintFontSize > kLargest)
        mintFontSize = kUsual;   // without a stored size the window keeps its own
    if (mintFontSize == kLargest) {
        mnuIncFont->setEnabled(false);
        mnuDecFont->setEnabled(true);
    } else if (mintFontSize == kSmallest) {
        mnuIncFont->setEnabled(true);
        mnuDecFont->setEnabled(false);
    }
}

void frmExam::SaveFontSize()
{
    db::execute(QStringLiteral("update user_font set font_size=?"), {mintFontSize});
}

void frmExam::mnuIncFont_Click()
{
    if (mintFontSize >= kLargest)
        return;
    const qint16 size = qint16(mintFontSize + 1);
    if (size >= kLargest)
        mnuIncFont->setEnabled(false);
    mintFontSize = size;
    SaveFontSize();
    mnuDecFont->setEnabled(true);
    // Another type's panel keeps its fonts; the next choice question takes the new size.
    if (strQuestType == QLatin1String("S") || strQuestType == QLatin1String("M")) {
        IncQuestNOptsFont();
        RefreshQuesScroll();
    }
}

void frmExam::mnuDecFont_Click()
{
    if (mintFontSize <= kSmallest)
        return;
    mnuIncFont->setEnabled(true);
    StepQuestNOptsFont(-1);
    const qint16 size = qint16(mintFontSize - 1);
    if (size <= kSmallest)
        mnuDecFont->setEnabled(false);
    StackQuestNOpts();
    if (strQuestType == QLatin1String("S") || strQuestType == QLatin1String("M"))
        RefreshQuesScroll();
    mintFontSize = size;
    SaveFontSize();
}

void frmExam::IncQuestNOptsFont()
{
    StepQuestNOptsFont(+1);
    StackQuestNOpts();
}

void frmExam::StepQuestNOptsFont(int points)
{
    for (QWidget *templ : {static_cast<QWidget *>(lblQuest[0]), static_cast<QWidget *>(optAnswer[0]),
                           static_cast<QWidget *>(chkAnswer[0]), static_cast<QWidget *>(lblAnswers[0])})
        stepFont(templ, points);
    stepFont(lblQuest[1], points);
    for (int k = 1; k <= intAnsLbls; ++k) {
        if (strQuestType == QLatin1String("S"))
            stepFont(optAnswer[k], points);
        else if (strQuestType == QLatin1String("M"))
            stepFont(chkAnswer[k], points);
        stepFont(lblAnswers[k], points);
    }
    if (IsResultView())
        stepFont(lblexplninrev[0], points);
}

void frmExam::StackQuestNOpts()
{
    if (strQuestType != QLatin1String("S") && strQuestType != QLatin1String("M"))
        return;
    if (IsResultView()) {
        QLabel *expl = lblexplninrev[0];
        tw::setWidth(expl, tw::width(fraQuestion) - 1860);
        tw::fitHeight(expl);
    }
    // The question line keeps its place, so a scrolled panel stays scrolled.
    StackAnswers();
}

void frmExam::RefreshQuesScroll()
{
    // The content's bottom as it lies unscrolled decides whether the bar is needed.
    const int bottom = ContentBottom() + vsbQuestion->value();
    if (bottom > tw::height(fraQuestion)) {
        vsbQuestion->setMaximum(bottom);
        vsbQuestion->setVisible(true);
    } else {
        vsbQuestion->setValue(0);
        vsbQuestion->setVisible(false);
    }
}
