// Storing and judging the answer of the question being left, its QuestIds flags,
// and the bookmarks of both modes (learn: BookMark, exam: BookMarkExam).
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/database.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSet>

namespace {

int countOf(const QString &sql, qint16 qid) { return db::scalar(sql, {qid}).toInt(); }

} // namespace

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

void frmExam::SaveSingleAns()
{
    const qint16 q = logic::session().gintCurQId;
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM AnsSelected where QId = ? "), {q});
    const int loaded = optAnswer.count() - 1;
    for (int k = 1; k <= loaded; ++k) {
        QRadioButton *option = optAnswer[k];
        if (option && option->isChecked() && k < mintAnsIndex.size()) {
            db::execute(QStringLiteral("INSERT INTO AnsSelected (QId,Answer) VALUES (?,?)"), {q, mintAnsIndex[k]});
            SetQuesAttempted();
        }
    }
    ScoreSingleAns();
    tx.commit();
}

void frmExam::SaveMultiAns()
{
    const qint16 q = logic::session().gintCurQId;
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM AnsSelected where QId = ? "), {q});
    bool written = false;
    const int loaded = chkAnswer.count() - 1;
    for (int k = 1; k <= loaded; ++k) {
        QCheckBox *box = chkAnswer[k];
        if (box && box->isChecked() && k < mintAnsIndex.size()) {
            db::execute(QStringLiteral("INSERT INTO AnsSelected (QId,Answer) VALUES (?,?)"), {q, mintAnsIndex[k]});
            written = true;
        }
    }
    if (written)
        SetQuesAttempted();
    ScoreMultiAns();
    tx.commit();
}

void frmExam::ScoreSingleAns()
{
    const qint16 q = logic::session().gintCurQId;
    db::Recordset key(QStringLiteral("SELECT \"Index\" FROM Answers where QId = ? and CorrectAns = 1  "), {q});
    db::Recordset chosen(QStringLiteral("SELECT Answer FROM AnsSelected where QId = ? "), {q});
    // Right only when a choice is stored and it is the key; without a key nothing is right.
    const bool correct = !chosen.eof() && !key.eof() && chosen.intField(0) == key.intField(0);
    db::execute(correct ? QStringLiteral("update QuestIds set Incorrect=0 where Qid=?")
                        : QStringLiteral("update QuestIds set Incorrect=1 where Qid=?"),
                {q});
}

void frmExam::ScoreMultiAns()
{
    // Right exactly when the chosen answers are the key: a missing key answer or a
    // wrong one ticked besides makes it wrong (ticking every box is not right).
    const qint16 q = logic::session().gintCurQId;
    QSet<int> keySet, chosenSet;
    for (db::Recordset key(QStringLiteral("SELECT \"Index\" FROM Answers where QId = ? and CorrectAns = 1  "), {q});
         !key.eof(); key.moveNext())
        keySet.insert(key.intField(0));
    for (db::Recordset chosen(QStringLiteral("SELECT Answer FROM AnsSelected where QId = ? "), {q}); !chosen.eof();
         chosen.moveNext())
        chosenSet.insert(chosen.intField(0));
    const bool correct = keySet == chosenSet;
    db::execute(correct ? QStringLiteral("update QuestIds set Incorrect=0 where Qid=?")
                        : QStringLiteral("update QuestIds set Incorrect=1 where Qid=?"),
                {q});
}

void frmExam::SetQuesAttempted()
{
    db::execute(QStringLiteral("update QuestIds set Attempted=1 where Qid=?"), {logic::session().gintCurQId});
}

void frmExam::SetQuesBookmarked()
{
    const int count = logic::session().gblnExamMode ? countOf(QStringLiteral("SELECT count(*) FROM BookMarkExam where QId = ? "), logic::session().gintCurQId)
                                   : countOf(QStringLiteral("SELECT count(*) FROM BookMark where QId = ? "), logic::session().gintCurQId);
    if (count != 0)
        db::execute(QStringLiteral("update QuestIds set Bookmarked=1 where Qid=?"), {logic::session().gintCurQId});
}

void frmExam::chkBookMark_Click()
{
    const qint16 q = logic::session().gintCurQId;
    if (chkBookMark->isChecked()) {
        if (countOf(QStringLiteral("SELECT count(*) FROM BookMark where QId = ? "), q) == 0)
            db::execute(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {q});
    } else {
        db::execute(QStringLiteral("Delete from BookMark where QId = ? "), {q});
    }
}

void frmExam::BookMark_Click()
{
    const qint16 q = logic::session().gintCurQId;
    if (BookMark->isChecked()) {
        if (countOf(QStringLiteral("SELECT count(*) FROM BookMarkExam where QId = ? "), q) == 0)
            db::execute(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (?)"), {q});
    } else {
        db::execute(QStringLiteral("Delete from BookMarkExam where QId = ? "), {q});
    }
}

void frmExam::SaveBookmark()
{
    const qint16 q = logic::session().gintCurQId;
    if (chkBookMark->isChecked()) {
        chkBookMark->setChecked(false);   // its handler removes the question's rows
        if (countOf(QStringLiteral("SELECT count(*) FROM BookMark where QId = ? "), q) == 0)
            db::execute(QStringLiteral("INSERT INTO BookMark (QId) VALUES (?)"), {q});
    }
    if (BookMark->isChecked()) {
        BookMark->setChecked(false);
        if (countOf(QStringLiteral("SELECT count(*) FROM BookMarkExam where QId = ? "), q) == 0)
            db::execute(QStringLiteral("INSERT INTO BookMarkExam (QId) VALUES (?)"), {q});
    }
}

void frmExam::ShowBookmarkState()
{
    const qint16 q = logic::session().gintCurQId;
    BookMark->setChecked(countOf(QStringLiteral("SELECT count(*) FROM BookMarkExam where QId = ? "), q) == 1);
    chkBookMark->setChecked(countOf(QStringLiteral("SELECT count(*) FROM BookMark where QId = ? "), q) == 1);
}
