// Rows of the drag, fill-in and matching tables for tests, a panel host that records
// what a panel asks of the exam window, and a picture file for picture questions.
#pragma once

#include "questiontypes/questionpanel.h"
#include "support/testdb.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

namespace testing {

// One answer row of dragdroptype or DragDropType1.
struct DragRow {
    int srNo = 0;
    QString answer;
    int dispCor = 0;       // the place this answer belongs on, 0 = a distractor
    int visible = 1;
};

// Rows whose place k holds answer k for the first `places` answers, then distractors.
QList<DragRow> dragRows(const QStringList &answers, int places);
void addDragRows(TestDb &bank, const QString &table, int qid, const QList<DragRow> &rows);
// A fill-in row of FillNBlankType1 (visibleColumn "AnsCtlVisible") or FillNBlankType2 ("CtlVisible").
void addFillRows(TestDb &bank, const QString &table, int qid, const QStringList &answers);
// A layout row of Coordinates or Coordinates1.
void addLayout(TestDb &bank, const QString &table, int qid, const QString &type, int left, int top, int width,
               int height, int visible = 1);
// Writes a PNG of the given pixel size into the program folder and names it for `qid`.
void addPicture(TestDb &bank, int qid, const QString &relative, int width = 200, int height = 120);
// Rows of DragNDrop: one per (question, answer) pair, from `firstIndex`.
void addMatching(TestDb &bank, int qid, const QList<QPair<QString, QString>> &pairs, int firstIndex);
// The values in ascending order.
QList<int> ascending(QList<int> values);
// Puts the questions into QuestIds in this order.
void putInExam(TestDb &bank, const QList<int> &qids);

// A question area and host as the exam window gives them to a panel.
class PanelHarness : public questiontypes::PanelHost {
public:
    explicit PanelHarness(const QString &code);
    ~PanelHarness() override;
    void setShowAnswerOff() override { showAnswerOn = false; ++showAnswerOffCalls; }
    bool isShowAnswerOn() const override { return showAnswerOn; }

    // Shows question `qid` (its text read from the bank) in the view given.
    void show(int qid, bool savedResult = false, bool gradeReview = false);
    // What the exam window does when the candidate moves on: save, clear, hide.
    void leave();

    QWidget *area() const { return m_area.get(); }
    questiontypes::QuestionPanel *panel() const { return m_panel.get(); }
    template <class T> T *find(const QString &name) const { return m_area->findChild<T *>(name); }

    bool showAnswerOn = false;
    int showAnswerOffCalls = 0;

private:
    std::unique_ptr<QWidget> m_area;
    std::unique_ptr<questiontypes::QuestionPanel> m_panel;
};

} // namespace testing
