// Reset: clears the answer of the question on screen after asking. Most types only
// clear their controls (leaving the question stores the cleared state); testlets,
// simlets and router simulations are cleared in the database at once.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/panelcontrols.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr quint32 kEmptyTextPlace = 0xFFC0C0;
constexpr quint32 kEntryBox = 0xFFFFC0;

// The first selected option of a set is unselected and its answer text loses its mark.
template <class Options, class Labels> void clearSingleChoice(const Options &options, const Labels &labels)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        QRadioButton *option = it.value();
        if (!option || !option->isChecked())
            continue;
        ui::setOptionValue(option, false);
        if (QLabel *label = labels.value(it.key()))
            backcolor::set(label, colors::WindowBackground);
        return;
    }
}

// Every ticked box of a set is unticked and its answer text loses its mark.
template <class Checks, class Labels> void clearMultiChoice(const Checks &checks, const Labels &labels)
{
    for (auto it = checks.begin(); it != checks.end(); ++it) {
        QCheckBox *check = it.value();
        if (!check || !check->isChecked())
            continue;
        check->setChecked(false);
        if (QLabel *label = labels.value(it.key()))
            backcolor::set(label, colors::WindowBackground);
    }
}

template <class T> QMap<int, T *> arrayElements(const ControlArray<T> &array)
{
    QMap<int, T *> out;
    for (int i : array.indexes())
        if (T *w = array[i])
            out.insert(i, w);
    return out;
}

} // namespace

void frmExam::cmdReset_Click()
{
    // Show Answer goes off before the question, also when the answer is No; its
    // marks stay until they are cleared below or the question is left.
    if (backcolor::get(cmdShowAns, colors::ButtonFace) == colors::White)
        backcolor::set(cmdShowAns, colors::ButtonFace);

    QPointer<frmExam> self(this);
    const int answer = MsgBox::show(QStringLiteral("Do you want to reset the answers?"), MsgBox::YesNo | MsgBox::Question,
                                    QStringLiteral("Reset"));
    if (!self || mblnExamEnded || answer != MsgBox::Yes)
        return;

    const QString &t = strQuestType;
    if (t == QLatin1String("S"))
        ResetSingleAns();
    else if (t == QLatin1String("M"))
        ResetMultiAns();
    else if (t == QLatin1String("DT"))
        ResetDragTypeAns();
    else if (t == QLatin1String("TL"))
        ResetTestletAns();
    else if (t == QLatin1String("SML"))
        ResetSimletAns();
    else if (t == QLatin1String("HS"))
        Pichsicon->setVisible(false);
    else if (t == QLatin1String("SIM"))
        db::execute(QStringLiteral("update Simulator_commands set CmdTyped=0 where Qid=?"), {logic::session().gintCurQId});
    else if (t == QLatin1String("F1"))
        ResetFillType1Ans();
}

void frmExam::ResetSingleAns() { clearSingleChoice(arrayElements(optAnswer), arrayElements(lblAnswers)); }

void frmExam::ResetMultiAns() { clearMultiChoice(arrayElements(chkAnswer), arrayElements(lblAnswers)); }

void frmExam::ResetDragTypeAns()
{
    for (QLabel *place : panelctl::elements<QLabel>(this, QStringLiteral("lblsetanswer"))) {
        place->setText(QStringLiteral("PlaceHolder"));
        place->adjustSize();
        backcolor::set(place, kEmptyTextPlace);
    }
}

void frmExam::ResetFillType1Ans()
{
    for (QLineEdit *box : panelctl::elements<QLineEdit>(this, QStringLiteral("txtfillans"))) {
        box->clear();
        backcolor::set(box, kEntryBox);
    }
}

void frmExam::ResetSubQuestionAns(const QString &kind, const QString &optionName, const QString &checkName,
                                  const QString &labelName)
{
    const QMap<int, QLabel *> labels = panelctl::elements<QLabel>(this, labelName);
    if (kind == QLatin1String("S"))
        clearSingleChoice(panelctl::elements<QRadioButton>(this, optionName), labels);
    else if (kind == QLatin1String("M"))
        clearMultiChoice(panelctl::elements<QCheckBox>(this, checkName), labels);
}

void frmExam::ResetTestletAns()
{
    ResetSubQuestionAns(mstrTestSQtype, QStringLiteral("optansoptn"), QStringLiteral("chkansoptn"),
                        QStringLiteral("lbltestltans"));
    // The choices and scores of every sub-question of the testlet go, not only the shown one's.
    db::Transaction tx;
    db::execute(QStringLiteral("update Testlet_ScAns set AnsSel=0 where Qid=?"), {logic::session().gintCurQId});
    db::execute(QStringLiteral("update Testlet_ScsubQus set score=0 where Qid=?"), {logic::session().gintCurQId});
    tx.commit();
}

void frmExam::ResetSimletAns()
{
    ResetSubQuestionAns(mstrSimSQtype, QStringLiteral("optsimans"), QStringLiteral("chksimans"),
                        QStringLiteral("lblsimltans"));
    db::Transaction tx;
    db::execute(QStringLiteral("update Simlet_Ans set AnsSel=0 where Qid=?"), {logic::session().gintCurQId});
    db::execute(QStringLiteral("update Simlet_SubQus set score=0 where Qid=?"), {logic::session().gintCurQId});
    tx.commit();
}
