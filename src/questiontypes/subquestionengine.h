// The sub-question area shared by the simlet and testlet panels: the buttons 1 to 4,
// the text of the sub-question on screen, its answer rows (option buttons for "S",
// check boxes for "M"), their scroll bar, storing and scoring each sub-question,
// Show Answer and Reset. The two panels differ only in the settings below.
#pragma once

#include "logic/subquestions.h"
#include "platform/controlarray.h"
#include "questiontypes/questionpanel.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace questiontypes {

struct SubQuestionSettings {
    QString code;                    // the question type ("SML", "TL")
    logic::SubQuestionKind kind;
    QString subTable;                // Simlet_SubQus / Testlet_ScsubQus
    QString typeColumn;              // SQtype / subqtype
    QString answerTable;             // Simlet_Ans / Testlet_ScAns
    // Control names.
    const char *frame, *caption, *buttons, *label, *options, *boxes, *answerLabels, *bar;
    int frameLeft, frameTop, frameWidth, frameHeight;
    int captionLeft;                 // the "Select Question Number" box
    int firstButtonLeft;             // buttons 615 twips wide, 600 apart, top 240
    int labelLeft, labelTop, labelWidth;
    int optionWidth;
    int barHeight;
    bool answersByAnsId;             // answer rows ordered by AnsId, else as stored
    bool buttonsByRowCount;          // buttons enabled by the rows found, else by the question's count
    quint32 unselectedStart;         // colour of buttons 2..n before the first click
    bool disableRowsInGradeReview;   // the grade review disables the answer rows too
};

class SubQuestionEngine {
public:
    explicit SubQuestionEngine(SubQuestionSettings settings) : s(std::move(settings)) {}

    void build(QWidget *area, PanelHost *host);
    QGroupBox *frame() const { return m_frame; }
    void hide();
    // Shows question `qid` with `count` sub-questions (the count the question gives).
    void display(const QuestionView &view, int count);
    // Stores and scores the sub-question on screen (never in the read-only views).
    void save();
    void clear();
    void showKey();
    void hideKey();
    void reset();
    void resetScroll(ScrollReset why);
    // Sub-question button k (1 to 4).
    void clickButton(int k);

    int currentSubQid() const { return m_subQid; }
    QString currentType() const { return m_type; }

private:
    struct Sub {
        qint32 subQid;
        QString name;
        QString type;
    };
    struct Row {
        qint32 ansId;
        bool correct;
    };
    void showSubText();
    void buildAnswerRows();
    void removeAnswerRows();
    void setRange();
    void restack(int value);
    void colourButtons(int k, int n);
    void applyReadOnly();
    // Unticks what is ticked on screen and gives the labels their plain colour.
    void untickOnScreen();
    QList<QAbstractButton *> rowControls() const;

    SubQuestionSettings s;
    PanelHost *m_host = nullptr;
    QGroupBox *m_frame = nullptr;
    QLineEdit *m_caption = nullptr;
    QList<QPushButton *> m_buttons;   // elements 0..4
    QLabel *m_label = nullptr;
    ControlArray<QRadioButton> m_options;
    ControlArray<QCheckBox> m_boxes;
    ControlArray<QLabel> m_answerLabels;
    QScrollBar *m_bar = nullptr;

    QuestionView m_view;
    QList<Sub> m_subs;                // the question's sub-questions, as stored
    QList<Row> m_rows;                // answer rows on screen, 1..n at index 0..n-1
    qint32 m_subQid = 0;
    QString m_name;
    QString m_type;
    int m_count = 0;
    int m_qusTop = 0;
};

} // namespace questiontypes
