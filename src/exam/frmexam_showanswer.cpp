// Show Answer: the key of the question on screen shown inside its own controls, and
// taken away again by the next press. The button's colour is the state: button face
// is off, white is on.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/panelcontrols.h"
#include "questiontypes/treenodes.h"
#include "platform/twipgeometry.h"
#include "platform/database.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

constexpr quint32 kKeyMark = 0xC0FFC0;
constexpr quint32 kPictureTarget = 0xC0E0FF;
constexpr int kMinDropWidth = 900;   // twips

// A shown drop place is at least wide enough to read.
void widenTo(QLabel *place, int twipsWidth)
{
    if (tw::width(place) < twipsWidth)
        tw::setWidth(place, twipsWidth);
}

} // namespace

void frmExam::cmdShowAns_Click()
{
    SetPanelScrollBarsToZero();
    if (backcolor::get(cmdShowAns, colors::ButtonFace) == colors::White) {
        backcolor::set(cmdShowAns, colors::ButtonFace);
        TakeKeyAway();
    } else {
        backcolor::set(cmdShowAns, colors::White);
        ShowKey();
    }
}

void frmExam::ShowKey()
{
    const QString &t = strQuestType;
    if (t == QLatin1String("D"))
        OpenDragWindowForKey();
    else if (t == QLatin1String("SIM"))
        OpenSimulatorWindowForKey();
    else if (t == QLatin1String("TL"))
        ShowTestletAns();
    else if (t == QLatin1String("SML"))
        ShowSimletAns();
    else if (t == QLatin1String("DT"))
        ShowDragTypeKey();
    else if (t == QLatin1String("DT1"))
        ShowDragType1Key();
    else if (t == QLatin1String("F1"))
        ShowFillType1Key();
    else if (t == QLatin1String("F2"))
        ShowFillType2Key();
    else if (t == QLatin1String("HS"))
        ShowHotspotKey();
    else if (t == QLatin1String("TW"))
        ShowTreeviewKey();
    else
        ShowChoiceKey();
}

void frmExam::TakeKeyAway()
{
    const QString &t = strQuestType;
    if (t == QLatin1String("M")) {
        ResetMultiAns();
    } else if (t == QLatin1String("S")) {
        ResetSingleAns();
    } else if (t == QLatin1String("DT")) {
        ResetDragTypeAns();
    } else if (t == QLatin1String("DT1")) {
        for (QLabel *target : lblsetans) {
            target->setText(QStringLiteral("PlaceHolder"));
            backcolor::set(target, kPictureTarget);
        }
    } else if (t == QLatin1String("F1")) {
        ResetFillType1Ans();
    } else if (t == QLatin1String("F2")) {
        for (QLineEdit *box : txtfilltype2) {
            if (!box->isVisible())
                continue;
            box->clear();
            backcolor::set(box, kPictureTarget);
        }
    } else if (t == QLatin1String("TW")) {
        RemovePlacedTreeAnswers();
    } else if (t == QLatin1String("TL")) {
        ResetTestletAns();
    } else if (t == QLatin1String("SML")) {
        ResetSimletAns();
    } else if (t == QLatin1String("SIM")) {
        db::execute(QStringLiteral("update Simulator_commands set CmdTyped=0 where Qid=?"), {logic::session().gintCurQId});
    } else if (t == QLatin1String("HS")) {
        Pichsicon->setVisible(false);
    }
}

// --- Single and multiple choice (and any type without a panel of its own) --------

void frmExam::ShowChoiceKey()
{
    const bool single = strQuestType == QLatin1String("S");
    const bool multi = strQuestType == QLatin1String("M");
    // The same key rows, in the same order, as the judging of the stored answer.
    db::Recordset key(QStringLiteral("SELECT \"Index\" FROM Answers where QId = ? and CorrectAns = 1  "), {logic::session().gintCurQId});
    for (; !key.eof(); key.moveNext()) {
        const int correct = key.intField(0);
        // Positions are the shown rows in display order.
        for (int k = 1; k < mintAnsIndex.size(); ++k) {
            if (mintAnsIndex[k] != correct)
                continue;
            if (QLabel *text = lblAnswers[k])
                backcolor::set(text, kKeyMark);
            QWidget *box = nullptr;
            if (single) {
                if (QRadioButton *option = optAnswer[k]) {
                    option->setChecked(true);
                    box = option;
                }
            } else if (multi) {
                if (QCheckBox *check = chkAnswer[k]) {
                    check->setChecked(true);
                    box = check;
                }
            }
            // A key answer below the frame's edge is scrolled into view. The bar's
            // value is the unscrolled top, also when an earlier key answer has
            // already scrolled the panel.
            if (box && tw::bottom(box) > tw::height(fraQuestion))
                vsbQuestion->setValue(int(rounding::halfEven(tw::top(box) + vsbQuestion->value())));
            break;
        }
        if (single)
            break;
    }
}

// --- Drag into text and onto a picture ---------------------------------------------

void frmExam::ShowDragTypeKey()
{
    const qint16 q = logic::session().gintCurQId;
    const int n = db::scalar(QStringLiteral("select count(dispcoranssrno) from dragdroptype where QID= ? and "
                                            "dispcoranssrno<>0"),
                             {q})
                      .toInt();
    const QMap<int, QLabel *> places = panelctl::elements<QLabel>(this, QStringLiteral("lblsetanswer"));
    for (int i = 0; i < n; ++i) {
        db::Recordset rs(QStringLiteral("select Answer from dragdroptype where QID=? and dispcoranssrno=?"), {q, i + 1});
        QLabel *place = places.value(i);
        if (rs.eof() || !place)
            continue;   // a key that names no place on screen marks nothing
        place->setText(rs.textField(0));
        place->adjustSize();
        backcolor::set(place, kKeyMark);
        widenTo(place, kMinDropWidth);
    }
}

void frmExam::ShowDragType1Key()
{
    const qint16 q = logic::session().gintCurQId;
    const int n = db::scalar(QStringLiteral("select count(Dispcoranssrno) from DragDropType1 where Qid=? and "
                                            "Dispcoranssrno<>0"),
                             {q})
                      .toInt();
    for (int i = 0; i < n && i < lblsetans.size(); ++i) {
        db::Recordset rs(QStringLiteral("select Answer from DragDropType1 where Qid=? and Dispcoranssrno=?"), {q, i + 1});
        if (rs.eof())
            continue;
        lblsetans[i]->setText(rs.textField(0));
        backcolor::set(lblsetans[i], kKeyMark);
    }
}

// --- Fill in the blanks -----------------------------------------------------------

void frmExam::ShowFillType1Key()
{
    // Box k takes the k-th visible row, in the order the panel numbers its boxes.
    const QMap<int, QLineEdit *> boxes = panelctl::elements<QLineEdit>(this, QStringLiteral("txtfillans"));
    db::Recordset rs(QStringLiteral("select Answer from FillNBlankType1 where Qid=? and AnsCtlVisible=1"), {logic::session().gintCurQId});
    for (int k = 0; !rs.eof(); rs.moveNext(), ++k) {
        if (QLineEdit *box = boxes.value(k)) {
            box->setText(rs.textField(0));
            backcolor::set(box, kKeyMark);
        }
    }
}

void frmExam::ShowFillType2Key()
{
    db::Recordset rs(QStringLiteral("select Answer from FillNBlankType2 where Qid=? and CtlVisible=1"), {logic::session().gintCurQId});
    for (int k = 0; !rs.eof() && k < txtfilltype2.size(); rs.moveNext(), ++k) {
        txtfilltype2[k]->setText(rs.textField(0));
        backcolor::set(txtfilltype2[k], kKeyMark);
    }
}

// --- Hot spot and tree view ---------------------------------------------------------

void frmExam::ShowHotspotKey()
{
    // The marker's top-left corner goes onto the target rectangle's.
    db::Recordset rs(QStringLiteral("select * from ImgCoord where Qid=? and CtlType=?"), {logic::session().gintCurQId, QStringLiteral("Image")});
    if (rs.eof())
        return;   // a question without its target rectangle has no key to show
    Pichsicon->setVisible(true);
    tw::setLeft(Pichsicon, int(rounding::halfEven(rs.field(QStringLiteral("CtlLeft")).toDouble())));
    tw::setTop(Pichsicon, int(rounding::halfEven(rs.field(QStringLiteral("CtlTop")).toDouble())));
}

void frmExam::RemovePlacedTreeAnswers()
{
    auto *tree = findChild<QTreeWidget *>(QStringLiteral("TvwQuestion"));
    if (!tree)
        return;
    // The keys first, then the nodes one by one.
    QStringList placed;
    for (QTreeWidgetItem *item : treenodes::all(tree))
        if (treenodes::key(item).contains(QLatin1String("CH")))
            placed << treenodes::key(item);
    for (const QString &key : placed)
        treenodes::remove(tree, key);
}

void frmExam::ShowTreeviewKey()
{
    auto *tree = findChild<QTreeWidget *>(QStringLiteral("TvwQuestion"));
    if (!tree)
        return;
    db::Recordset rs(QStringLiteral("Select * from NodeAns where Qid=?"), {logic::session().gintCurQId});
    RemovePlacedTreeAnswers();
    for (; !rs.eof(); rs.moveNext()) {
        const QString parentKey = QStringLiteral("P") + QString::number(rs.intField(QStringLiteral("LinkNodeid")));
        const int answerId = rs.intField(QStringLiteral("AnsId"));
        const QString key = parentKey + QStringLiteral("CH") + QString::number(answerId);
        QTreeWidgetItem *parent = treenodes::find(tree, parentKey);
        // A link to a node the tree does not have, or the same item twice, is left out.
        if (!parent || treenodes::find(tree, key))
            continue;
        QTreeWidgetItem *item = treenodes::add(tree, parent, key, rs.textField(QStringLiteral("NodeAnswer")), 3);
        item->setData(0, treenodes::TagRole, answerId);
        parent->setExpanded(true);
    }
}

// --- Testlet and simlet sub-questions ----------------------------------------------

void frmExam::ShowSubQuestionKey(const QString &kind, const QString &sql, qint16 subQid, const QString &optionName,
                                 const QString &checkName, const QString &labelName)
{
    const QMap<int, QRadioButton *> options = panelctl::elements<QRadioButton>(this, optionName);
    const QMap<int, QCheckBox *> checks = panelctl::elements<QCheckBox>(this, checkName);
    const QMap<int, QLabel *> labels = panelctl::elements<QLabel>(this, labelName);
    db::Recordset rs(sql, {logic::session().gintCurQId, subQid});
    for (int k = 1; !rs.eof(); rs.moveNext(), ++k) {
        const bool correct = rs.intField(QStringLiteral("CorrectAns")) != 0;
        if (kind == QLatin1String("S")) {
            if (!correct)
                continue;
            if (QRadioButton *option = options.value(k))
                option->setChecked(true);
            if (QLabel *label = labels.value(k))
                backcolor::set(label, kKeyMark);
            break;
        }
        if (kind == QLatin1String("M")) {
            QCheckBox *check = checks.value(k);
            if (!check)
                continue;
            check->setChecked(correct);
            if (correct)
                if (QLabel *label = labels.value(k))
                    backcolor::set(label, kKeyMark);
        }
    }
}

void frmExam::ShowTestletAns()
{
    // Answers in the order the panel numbers them.
    ShowSubQuestionKey(mstrTestSQtype,
                       QStringLiteral("select * from Testlet_ScAns where Qid=? and SubQid=? order by AnsId"),
                       mintTestSubQid, QStringLiteral("optansoptn"), QStringLiteral("chkansoptn"),
                       QStringLiteral("lbltestltans"));
}

void frmExam::ShowSimletAns()
{
    ShowSubQuestionKey(mstrSimSQtype, QStringLiteral("select * from Simlet_Ans where Qid=? and SubQid=? order by AnsId"),
                       mintSimSubQid, QStringLiteral("optsimans"), QStringLiteral("chksimans"),
                       QStringLiteral("lblsimltans"));
}

// --- The windows of the matching and router-simulation questions -------------------

void frmExam::OpenDragWindowForKey()
{
    mblnFromShAns = logic::kTrue;
    mblnDragOpen = logic::kTrue;
    // The drag-and-drop window opens here, modal, and shows the key; it clears
    // mblnFromShAns itself as it closes. Until it exists nothing opens, and the
    // flag goes back as it would after that window.
    mblnFromShAns = logic::kFalse;
    mblnDragOpen = logic::kFalse;
}

void frmExam::OpenSimulatorWindowForKey()
{
    mblnFromShAns = logic::kTrue;
    mblnSimOpen = logic::kTrue;
    // The router-simulation window opens here, modal, and lists the expected
    // commands; its buttons clear mblnFromShAns and mark the commands typed. Until it
    // exists nothing opens, and the flag goes back as it would after that window.
    mblnFromShAns = logic::kFalse;
    mblnSimOpen = logic::kFalse;
}
