/*
 * Builds panels for question types whose screens are mostly placed here as named white frames,
 * scroll bars and a few controls, with key display and reset done against the answer tables.
 * TextOnlyPanel creates one frame per name and one bar per spec, then calls the buildControls hook
 * so subclasses can add widgets into frame(i). Key and reset methods find the question through the
 * session's current id and read or update rows for it. textOnlyPanel picks a subclass by type
 * code, and any unknown code gets a plain panel. For "TL" it gives this file's SubQuestionPanel
 * subclass, not the engine-based testlet panel.
 */
#include "questiontypes/textonlypanel.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/panelcontrols.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/treenodes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>

namespace questiontypes {

namespace {

// Background colours given to backcolor::set. They mark key answers, picture targets, empty drop
// places in text and empty entry boxes.
constexpr quint32 kKeyMark = 0xC0FFC0;
constexpr quint32 kPictureTarget = 0xC0E0FF;
constexpr quint32 kEmptyTextPlace = 0xFFC0C0;
constexpr quint32 kEntryBox = 0xFFFFC0;
// Smallest width of a drop place that shows a key answer.
constexpr int kMinDropWidth = 900;   // twips

// The id comes from the session, not from a view, so key and reset act on the session's current
// question.
qint32 currentQid() { return logic::session().gintCurQId; }

} // namespace

TextOnlyPanel::TextOnlyPanel(QString code, QList<const char *> frames, QList<Bar> bars)
    : m_code(std::move(code)), m_frameNames(std::move(frames)), m_barSpecs(std::move(bars))
{
}

// A frame's index is its place in the name list. A bar spec's frame is an index into that list,
// and QList::value gives nullptr when the index is out of range.
void TextOnlyPanel::build(QWidget *area, PanelHost *host)
{
    (void)host;
    for (const char *name : std::as_const(m_frameNames)) {
        QGroupBox *f = ui::frame(area, name, QString(), 0, 2160, 12135, 4785);
        backcolor::set(f, 0xFFFFFF);
        f->setVisible(false);
        m_frames << f;
    }
    for (const Bar &spec : std::as_const(m_barSpecs)) {
        auto *bar = new QScrollBar(spec.orientation, m_frames.value(spec.frame));
        bar->setObjectName(QString::fromLatin1(spec.name));
        bar->setSingleStep(360);
        bar->setPageStep(360);
        // Vertical bars sit on the right edge and horizontal bars along the bottom.
        if (spec.orientation == Qt::Vertical)
            ui::place(bar, 11760, 0, 285, 4740);
        else
            ui::place(bar, 0, 4500, 11760, 255);
        bar->setVisible(false);
        m_bars << bar;
        // hideFrames hides only bars marked this way; the others keep whatever visibility they
        // were last given.
        if (spec.hiddenWithFrames)
            m_hiddenBars << bar;
    }
    // Runs after the frames exist, because subclasses put their controls into frame(i).
    buildControls();
}

void TextOnlyPanel::hideFrames()
{
    for (QGroupBox *f : std::as_const(m_frames))
        f->setVisible(false);
    for (QScrollBar *bar : std::as_const(m_hiddenBars))
        bar->setVisible(false);
}

// Shows the view text in the first frame only. The label is found among the frame's direct
// children or created once, so repeated calls reuse it. Its height is fitted to the text and kept
// at least 1.
void TextOnlyPanel::display(const QuestionView &view)
{
    QGroupBox *f = frame(0);
    if (!f)
        return;   // a type without a frame of its own shows nothing yet
    auto *text = f->findChild<QLabel *>(QStringLiteral("lblPanelText"), Qt::FindDirectChildrenOnly);
    if (!text) {
        text = ui::label(f, "lblPanelText", QString(), 240, 250, 11400, 300);
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    text->setText(view.text);
    text->resize(text->width(), qMax(text->heightForWidth(text->width()), 1));
    text->setVisible(true);
    f->setVisible(true);
    f->raise();
}

// Every bar goes back to 0 whatever the reason.
void TextOnlyPanel::resetScroll(ScrollReset why)
{
    (void)why;
    for (QScrollBar *bar : std::as_const(m_bars))
        bar->setValue(0);
}

namespace {

// Drag into text: places "lblsetanswer(k)" in the text frame, tiles and notes below.
class DragTextPanel : public TextOnlyPanel {
public:
    DragTextPanel()
        : TextOnlyPanel(QStringLiteral("DT"), {"FramDragTyp", "Fraselectans"},
                        {{"VScdragdrop", 0, Qt::Vertical, true}})
    {
    }
    // Both notes go in the second frame and stay hidden.
    void buildControls() override
    {
        m_note1 = ui::label(frame(1), "lblnote1", QString(), 1095, 1800, 8205, 255);
        m_note2 = ui::label(frame(1), "lblnote2", QString(), 1080, 2280, 8205, 255);
        m_note1->setVisible(false);
        m_note2->setVisible(false);
    }
    void clear() override
    {
        m_note1->setVisible(false);
        m_note2->setVisible(false);
    }
    // Counts the key rows with a nonzero number n and reads the rows numbered 1 to n into places 0
    // to n-1. With numbers 1 and 3, n is 2: row 2 is missing and skipped, and row 3 is never read.
    // So only numbers running from 1 without gaps are all shown.
    void showKey() override
    {
        const qint32 q = currentQid();
        const int n = db::scalar(QStringLiteral("select count(dispcoranssrno) from dragdroptype where QID= ? and "
                                                "dispcoranssrno<>0"),
                                 {q})
                          .toInt();
        const QMap<int, QLabel *> places = panelctl::elements<QLabel>(frame(0), QStringLiteral("lblsetanswer"));
        for (int i = 0; i < n; ++i) {
            db::Recordset rs(QStringLiteral("select Answer from dragdroptype where QID=? and dispcoranssrno=?"), {q, i + 1});
            QLabel *place = places.value(i);
            if (rs.eof() || !place)
                continue;   // a key that names no place on screen marks nothing
            place->setText(rs.textField(0));
            place->adjustSize();
            backcolor::set(place, kKeyMark);
            if (tw::width(place) < kMinDropWidth)   // a shown place is at least wide enough to read
                tw::setWidth(place, kMinDropWidth);
        }
    }
    void hideKey() override { reset(); }
    // Every place gets the "PlaceHolder" text and the empty colour back; hideKey does the same.
    void reset() override
    {
        for (QLabel *place : panelctl::elements<QLabel>(frame(0), QStringLiteral("lblsetanswer"))) {
            place->setText(QStringLiteral("PlaceHolder"));
            place->adjustSize();
            backcolor::set(place, kEmptyTextPlace);
        }
    }

private:
    QLabel *m_note1 = nullptr;
    QLabel *m_note2 = nullptr;
};

// Drag onto a picture: twelve drop targets "lblsetans(i)" on the picture.
class DragPicturePanel : public TextOnlyPanel {
public:
    DragPicturePanel()
        : TextOnlyPanel(QStringLiteral("DT1"), {"FraDragType1qus", "FraDragType1Ans"},
                        {{"VscDragType1", 0, Qt::Vertical, true}})
    {
    }
    // The twelve targets are created at the origin, named by index and hidden.
    void buildControls() override
    {
        for (int i = 0; i < 12; ++i) {
            QLabel *target = ui::label(frame(0), "", QStringLiteral("PlaceHolder"), 0, 0, 1215, 300);
            target->setObjectName(QStringLiteral("lblsetans(%1)").arg(i));
            backcolor::set(target, kPictureTarget);
            target->setVisible(false);
            m_targets << target;
        }
    }
    // Same numbering rule as the drag-into-text key, with at most twelve targets filled and no
    // width adjustment.
    void showKey() override
    {
        const qint32 q = currentQid();
        const int n = db::scalar(QStringLiteral("select count(Dispcoranssrno) from DragDropType1 where Qid=? and "
                                                "Dispcoranssrno<>0"),
                                 {q})
                          .toInt();
        for (int i = 0; i < n && i < m_targets.size(); ++i) {
            db::Recordset rs(QStringLiteral("select Answer from DragDropType1 where Qid=? and Dispcoranssrno=?"), {q, i + 1});
            if (rs.eof())
                continue;
            m_targets[i]->setText(rs.textField(0));
            backcolor::set(m_targets[i], kKeyMark);
        }
    }
    // Restores text and colour on all twelve targets and leaves their visibility as it is.
    void hideKey() override
    {
        for (QLabel *target : std::as_const(m_targets)) {
            target->setText(QStringLiteral("PlaceHolder"));
            backcolor::set(target, kPictureTarget);
        }
    }
    // Takes off only the key colour; the text stays.
    void dropKeyColours() override
    {
        for (QLabel *target : std::as_const(m_targets))
            backcolor::set(target, kPictureTarget);
    }

private:
    QList<QLabel *> m_targets;
};

// Fill in blanks of a text: entry boxes "txtfillans(k)".
class FillTextPanel : public TextOnlyPanel {
public:
    FillTextPanel()
        : TextOnlyPanel(QStringLiteral("F1"), {"FrafillType1"}, {{"VScFillType1", 0, Qt::Vertical, true}})
    {
    }
    // k counts rows, not boxes, so a missing box k drops that row without moving later rows onto
    // other boxes.
    void showKey() override
    {
        // Box k takes the k-th visible row, in the order the panel numbers its boxes.
        const QMap<int, QLineEdit *> boxes = panelctl::elements<QLineEdit>(frame(0), QStringLiteral("txtfillans"));
        db::Recordset rs(QStringLiteral("select Answer from FillNBlankType1 where Qid=? and AnsCtlVisible=1"), {currentQid()});
        for (int k = 0; !rs.eof(); rs.moveNext(), ++k) {
            if (QLineEdit *box = boxes.value(k)) {
                box->setText(rs.textField(0));
                backcolor::set(box, kKeyMark);
            }
        }
    }
    void hideKey() override { reset(); }
    // Each entry box is emptied and gets its entry colour back.
    void reset() override
    {
        for (QLineEdit *box : panelctl::elements<QLineEdit>(frame(0), QStringLiteral("txtfillans"))) {
            box->clear();
            backcolor::set(box, kEntryBox);
        }
    }
};

// Fill in boxes on a picture: twelve entry boxes "txtfilltype2(i)".
class FillPicturePanel : public TextOnlyPanel {
public:
    FillPicturePanel()
        : TextOnlyPanel(QStringLiteral("F2"), {"FraFillType2"}, {{"VScFillType2", 0, Qt::Vertical, true}})
    {
    }
    void buildControls() override
    {
        for (int i = 0; i < 12; ++i) {
            QLineEdit *box = ui::textBox(frame(0), "", 0, 0, 1215, 300);
            box->setObjectName(QStringLiteral("txtfilltype2(%1)").arg(i));
            backcolor::set(box, kPictureTarget);
            box->setVisible(false);
            m_boxes << box;
        }
    }
    // The k-th visible row, in the order the query returns it, goes into box k. It stops after
    // twelve boxes.
    void showKey() override
    {
        db::Recordset rs(QStringLiteral("select Answer from FillNBlankType2 where Qid=? and CtlVisible=1"), {currentQid()});
        for (int k = 0; !rs.eof() && k < m_boxes.size(); rs.moveNext(), ++k) {
            m_boxes[k]->setText(rs.textField(0));
            backcolor::set(m_boxes[k], kKeyMark);
        }
    }
    // Only visible boxes are cleared; hidden boxes keep their text and colour.
    void hideKey() override
    {
        for (QLineEdit *box : std::as_const(m_boxes)) {
            if (!box->isVisible())
                continue;
            box->clear();
            backcolor::set(box, kPictureTarget);
        }
    }
    void dropKeyColours() override
    {
        for (QLineEdit *box : std::as_const(m_boxes))
            backcolor::set(box, kPictureTarget);
    }

private:
    QList<QLineEdit *> m_boxes;
};

// Hot spot: the marker "Pichsicon" on the picture.
class HotSpotPanel : public TextOnlyPanel {
public:
    HotSpotPanel() : TextOnlyPanel(QStringLiteral("HS"), {"FraHSType"}, {{"VSchotspot", 0, Qt::Vertical, true}}) {}
    void buildControls() override
    {
        m_marker = ui::label(frame(0), "Pichsicon", QString(), 0, 0, 255, 255);
        m_marker->setVisible(false);
    }
    void clear() override { m_marker->setVisible(false); }
    // Only the first matching row is used. The coordinates are rounded half to even, so 120.5
    // gives 120 and 121.5 gives 122.
    void showKey() override
    {
        // The marker's top-left corner goes onto the target rectangle's.
        db::Recordset rs(QStringLiteral("select * from ImgCoord where Qid=? and CtlType=?"),
                         {currentQid(), QStringLiteral("Image")});
        if (rs.eof())
            return;   // a question without its target rectangle has no key to show
        m_marker->setVisible(true);
        tw::setLeft(m_marker, int(rounding::halfEven(rs.field(QStringLiteral("CtlLeft")).toDouble())));
        tw::setTop(m_marker, int(rounding::halfEven(rs.field(QStringLiteral("CtlTop")).toDouble())));
    }
    void hideKey() override { m_marker->setVisible(false); }
    void reset() override { m_marker->setVisible(false); }

private:
    QLabel *m_marker = nullptr;
};

// Tree view: the tree "TvwQuestion"; placed items carry keys "P<node>CH<answer>".
class TreeViewPanel : public TextOnlyPanel {
public:
    TreeViewPanel()
        : TextOnlyPanel(QStringLiteral("TW"), {"FraTreeviewType"}, {{"VSctreeview", 0, Qt::Vertical, true}})
    {
    }
    // Earlier placed items are removed first, so calling showKey again doesn't add duplicates. A
    // row with LinkNodeid 5 and AnsId 12 goes under node "P5" with key "P5CH12", and its answer id
    // is stored in the tag role.
    void showKey() override
    {
        QTreeWidget *tree = this->tree();
        if (!tree)
            return;
        db::Recordset rs(QStringLiteral("Select * from NodeAns where Qid=?"), {currentQid()});
        removePlaced(tree);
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
    void hideKey() override
    {
        if (QTreeWidget *tree = this->tree())
            removePlaced(tree);
    }

private:
    // Searches the first frame at any depth and returns nullptr if there is no tree.
    QTreeWidget *tree() const { return frame(0)->findChild<QTreeWidget *>(QStringLiteral("TvwQuestion")); }
    // Any item whose key contains "CH" counts as placed, whether or not showKey added it.
    static void removePlaced(QTreeWidget *tree)
    {
        // The keys first, then the nodes one by one.
        QStringList placed;
        for (QTreeWidgetItem *item : treenodes::all(tree))
            if (treenodes::key(item).contains(QLatin1String("CH")))
                placed << treenodes::key(item);
        for (const QString &key : std::as_const(placed))
            treenodes::remove(tree, key);
    }
};

// Testlet and simlet: sub-questions answered by option buttons or check boxes.
class SubQuestionPanel : public TextOnlyPanel {
public:
    // Table names that reset clears for the current question.
    struct Names {
        const char *answers;      // table of the sub-question answers
        const char *scores;       // table of the sub-question scores
    };
    SubQuestionPanel(const QString &code, QList<const char *> frames, QList<Bar> bars, Names names)
        : TextOnlyPanel(code, std::move(frames), std::move(bars)), m_names(names)
    {
    }
    void hideKey() override { reset(); }
    // Both updates share one transaction, so choices and scores are cleared together.
    void reset() override
    {
        // No sub-question is shown yet: the choices and scores of every sub-question of
        // the question go from the tables.
        db::Transaction tx;
        db::execute(QStringLiteral("update %1 set AnsSel=0 where Qid=?").arg(QLatin1String(m_names.answers)), {currentQid()});
        db::execute(QStringLiteral("update %1 set score=0 where Qid=?").arg(QLatin1String(m_names.scores)), {currentQid()});
        tx.commit();
    }

private:
    Names m_names;
};

// Simlet: its exhibit button "Command1" does nothing.
class SimletPanel : public SubQuestionPanel {
public:
    // Three frames, with bars on frames 0 and 2; neither bar is hidden by hideFrames.
    SimletPanel()
        : SubQuestionPanel(QStringLiteral("SML"), {"framsiminst", "Framsimactx", "framsimletqus"},
                           {{"VScsiminst", 0, Qt::Vertical, false}, {"VScsimletqus", 2, Qt::Vertical, false}},
                           {"Simlet_Ans", "Simlet_SubQus"})
    {
    }
    // The button is created but not connected to anything.
    void buildControls() override { ui::button(frame(1), "Command1", QStringLiteral("Ex&hibit"), 240, 240, 1215, 375); }
};

class TestletPanel : public SubQuestionPanel {
public:
    // Bars on frames 0, 0 and 1; only the horizontal one is hidden by hideFrames.
    TestletPanel()
        : SubQuestionPanel(QStringLiteral("TL"), {"frascnario", "fratestletqus"},
                           {{"VScTestletQus", 0, Qt::Vertical, false},
                            {"HScTestletQus", 0, Qt::Horizontal, true},
                            {"VSctestletsubqus", 1, Qt::Vertical, false}},
                           {"Testlet_ScAns", "Testlet_ScsubQus"})
    {
    }
};

// Router simulation: its key window opens from Show Answer once it exists; turning the
// key off and Reset mark the question's commands untyped.
class SimulatorPanel : public TextOnlyPanel {
public:
    // With no frames and no bars, display shows nothing and resetScroll has no bars to move.
    SimulatorPanel() : TextOnlyPanel(QStringLiteral("SIM"), {}, {}) {}
    void hideKey() override { reset(); }
    // Every command of the current question is marked untyped; hideKey does the same.
    void reset() override
    {
        db::execute(QStringLiteral("update Simulator_commands set CmdTyped=0 where Qid=?"), {currentQid()});
    }
};

} // namespace

// Codes are compared exactly. An unmatched code, "D" included, gets a plain panel with no frames
// or bars.
std::unique_ptr<QuestionPanel> textOnlyPanel(const QString &code)
{
    if (code == QLatin1String("DT"))
        return std::make_unique<DragTextPanel>();
    if (code == QLatin1String("DT1"))
        return std::make_unique<DragPicturePanel>();
    if (code == QLatin1String("F1"))
        return std::make_unique<FillTextPanel>();
    if (code == QLatin1String("F2"))
        return std::make_unique<FillPicturePanel>();
    if (code == QLatin1String("HS"))
        return std::make_unique<HotSpotPanel>();
    if (code == QLatin1String("TW"))
        return std::make_unique<TreeViewPanel>();
    if (code == QLatin1String("SML"))
        return std::make_unique<SimletPanel>();
    if (code == QLatin1String("TL"))
        return std::make_unique<TestletPanel>();
    if (code == QLatin1String("SIM"))
        return std::make_unique<SimulatorPanel>();
    // "D": the matching question's key window opens from Show Answer once it exists.
    return std::make_unique<TextOnlyPanel>(code, QList<const char *>{}, QList<TextOnlyPanel::Bar>{});
}

} // namespace questiontypes
