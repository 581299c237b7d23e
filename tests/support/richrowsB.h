// Rows of the hot-spot, tree-view, simlet, testlet and router-simulation tables for
// tests, and a stand-in exam window that holds one panel.
#pragma once

#include "questiontypes/questionpanel.h"
#include "support/testdb.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace testing {

// Hot spot: a picture file of `picPx` pixels written below the program folder (unless
// `path` is empty or `writeFile` is false), its "PictureBox" row of the same size in
// twips, and the target (left, top, right, bottom in twips).
int addHotSpot(TestDb &bank, const QString &text, const QString &path, QSize picPx, QRect targetEdges,
               bool writeFile = true);

// Tree view: nodes as (Nodeid, Parentnodeid, NodeName), items as (AnsId, NodeAnswer, LinkNodeid).
struct Node { int id; int parent; QString name; };
struct Item { int id; QString text; int link; };
int addTree(TestDb &bank, const QString &text, const QList<Node> &nodes, const QList<Item> &items);

// Simlet and testlet: sub-questions in stored order; choices of each in stored order.
struct Choice { int ansId; QString text; bool correct; };
struct SubQuestion { int subQid; QString text; QString type; QList<Choice> choices; };
int addSimlet(TestDb &bank, const QString &text, const QList<SubQuestion> &subs, int noOfQus = -1);
int addTestlet(TestDb &bank, const QString &scenario, const QList<SubQuestion> &subs, const QString &picture = QStringLiteral("NA"),
               int noOfQus = -1);

// Router simulation: the question, its Simuqname (none when empty) and its commands.
struct Command { int index; QString command; QString device; QString prompt; QString response = QStringLiteral("NA"); };
int addSimulation(TestDb &bank, const QString &text, const QString &simuText, const QList<Command> &commands);

// Every row of the answer tables and QuestIds, as text, to compare before and after.
QStringList answerState();

// A stand-in for the exam window: the question area with one panel built into it.
class PanelStand : public questiontypes::PanelHost {
public:
    explicit PanelStand(const QString &code);
    ~PanelStand() override;
    void setShowAnswerOff() override { showAnswerOn = false; }
    bool isShowAnswerOn() const override { return showAnswerOn; }

    questiontypes::QuestionView view(int qid) const;
    // Shows `qid` as a new question (frames hidden first, as the exam window does).
    void show(int qid, bool savedResult = false, bool gradeReview = false);
    // The candidate leaves the question: store, then clear.
    void leave();

    QWidget area;
    std::unique_ptr<questiontypes::QuestionPanel> panel;
    bool showAnswerOn = false;
};

} // namespace testing
