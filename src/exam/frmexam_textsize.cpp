// The candidate's text size: one point per step between 11 and 15, kept in the table
// user_font for every later question, exam and start, and handed to the panel on screen.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/database.h"

#include <QAction>

namespace {

constexpr int kSmallest = 11;
constexpr int kLargest = 15;
constexpr int kUsual = 12;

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
    if (questiontypes::QuestionPanel *p = panel(strQuestType))
        p->setTextSize(size);
}

void frmExam::mnuDecFont_Click()
{
    if (mintFontSize <= kSmallest)
        return;
    mnuIncFont->setEnabled(true);
    const qint16 size = qint16(mintFontSize - 1);
    if (size <= kSmallest)
        mnuDecFont->setEnabled(false);
    if (questiontypes::QuestionPanel *p = panel(strQuestType))
        p->setTextSize(size);
    mintFontSize = size;
    SaveFontSize();
}
