// The single- and multiple-choice panel: the question text and its answers stacked
// below it in their drawn order, with option buttons (S) or check boxes (M).
#pragma once

#include "platform/controlarray.h"
#include "questiontypes/questionpanel.h"

#include <QFrame>
#include <QVector>

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace questiontypes {

// The frame "fraQuestion" with its controls and the state of the question it shows.
// The S and M panels share one: they differ only in the answer boxes they load.
class ChoiceFrame : public QFrame {
    Q_OBJECT
public:
    explicit ChoiceFrame(QWidget *area);

    QScrollBar *vsbQuestion = nullptr;
    ControlArray<QLabel> lblQuest;
    ControlArray<QRadioButton> optAnswer;
    ControlArray<QCheckBox> chkAnswer;
    ControlArray<QLabel> lblAnswers;
    ControlArray<QLabel> lblexplninrev;

    // Question-text labels and answer rows loaded for the question on screen.
    qint16 intQuestLbls = 0;
    qint16 intAnsLbls = 0;

    void hideAll();
    void display(const QuestionView &view, bool multi);
    void save(const QString &typeCode);
    void clear();
    void showKey();
    void clearChoice();   // the candidate's choice (or the key) goes
    void resetScroll();
    void setTextSize(int points);
    void relayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *AnswerBox(int k) const;
    int AnswerBoxCount() const;
    void DispChoiceAnsOpts();
    bool IsCorrectAns(qint32 index) const;
    void DispExplanation();
    int ContentBottom() const;
    void SetQuesScroll();
    void StackAnswers();
    void MarkCorrectStdAns();
    void HideTemplateCtls();
    void RefreshQuesScroll();
    void vsbQuestion_Change();
    void lblAnswers_Click(int index);

    bool m_multi = false;
    bool m_shown = false;         // a question of either type is on screen
    bool m_savedResult = false;
    bool m_gradeReview = false;
    int m_fontSize = 12;
    qint32 m_qid = 0;

    // Layout in twips: the unscrolled tops of the question line and the answers,
    // and the answer id of each shown row (element k is row k).
    QVector<int> mintCtlTops;
    QVector<int> mintExplTops;
    QVector<qint32> mintAnsIndex;
};

// The panel of "S" (multiple = false) or "M" (multiple = true).
class ChoicePanel : public QuestionPanel {
public:
    explicit ChoicePanel(bool multiple) : m_multi(multiple) {}

    QString typeCode() const override;
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override;
    void clear() override;
    void showKey() override;
    void hideKey() override;
    void reset() override;
    void resetScroll(ScrollReset why) override;
    void setTextSize(int points) override;
    void relayout() override;

private:
    bool m_multi;
    ChoiceFrame *m_frame = nullptr;
};

} // namespace questiontypes
