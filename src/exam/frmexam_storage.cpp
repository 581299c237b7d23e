// Storing and judging the answer of the question being left, its QuestIds flags,
// and the bookmarks of both modes (learn: BookMark, exam: BookMarkExam).
#include "exam/frmexam.h"

#include "logic/session.h"
#include "logic/answerstore.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QAbstractButton>

void frmExam::SaveAnswer(const QString &t)
{
    if (t == QLatin1String("S"))
        SaveSingleAns();
    else if (t == QLatin1String("M"))
        SaveMultiAns();
    else if (t == QLatin1String("DT"))
        SaveDragTypeAns();
    else if (t == QLatin1String("DT1"))
        SaveDragType1Ans();
    else if (t == QLatin1String("F1"))
        SaveFillType1Ans();
    else if (t == QLatin1String("F2"))
        SaveFillType2Ans();
    else if (t == QLatin1String("HS"))
        SaveHotspotAns();
    else if (t == QLatin1String("TW"))
        SaveTreeviewAns();
    else if (t == QLatin1String("TL"))
        SaveTestletAns();
    else if (t == QLatin1String("SML"))
        SaveSimletAns();
}

void frmExam::SaveSingleAns() { SaveChoiceAns(); }
void frmExam::SaveMultiAns() { SaveChoiceAns(); }

void frmExam::SaveChoiceAns()
{
    QList<qint32> chosen;
    const bool multi = strQuestType == QLatin1String("M");
    const int loaded = multi ? chkAnswer.count() - 1 : optAnswer.count() - 1;
    for (int k = 1; k <= loaded && k < mintAnsIndex.size(); ++k) {
        QAbstractButton *box = multi ? static_cast<QAbstractButton *>(chkAnswer[k])
                                     : static_cast<QAbstractButton *>(optAnswer[k]);
        if (box && box->isChecked())
            chosen << mintAnsIndex[k];
    }
    logic::saveChoices(logic::session().gintCurQId, strQuestType, chosen);
}

void frmExam::SetQuesAttempted() { logic::setQuesAttempted(logic::session().gintCurQId); }

void frmExam::SetQuesBookmarked()
{
    logic::markBookmarked(logic::session().gintCurQId, logic::session().gblnExamMode != logic::kFalse);
}

void frmExam::chkBookMark_Click()
{
    const qint32 q = logic::session().gintCurQId;
    if (chkBookMark->isChecked())
        logic::addBookmark(logic::Bookmarks::Learn, q);
    else
        logic::removeBookmark(logic::Bookmarks::Learn, q);
}

void frmExam::BookMark_Click()
{
    const qint32 q = logic::session().gintCurQId;
    if (BookMark->isChecked())
        logic::addBookmark(logic::Bookmarks::Exam, q);
    else
        logic::removeBookmark(logic::Bookmarks::Exam, q);
}

void frmExam::SaveBookmark()
{
    const qint32 q = logic::session().gintCurQId;
    if (chkBookMark->isChecked()) {
        chkBookMark->setChecked(false);   // its handler removes the question's rows
        logic::addBookmark(logic::Bookmarks::Learn, q);
    }
    if (BookMark->isChecked()) {
        BookMark->setChecked(false);
        logic::addBookmark(logic::Bookmarks::Exam, q);
    }
}

void frmExam::ShowBookmarkState()
{
    const qint32 q = logic::session().gintCurQId;
    BookMark->setChecked(logic::bookmarkRows(logic::Bookmarks::Exam, q) == 1);
    chkBookMark->setChecked(logic::bookmarkRows(logic::Bookmarks::Learn, q) == 1);
}
