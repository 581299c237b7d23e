// The exam window: shows one question at a time in the panel of its type, with the
// clock, navigation and storage. Its code is split by concern: frmexam.cpp (controls
// and small handlers), frmexam_clock.cpp (start, clock, end), frmexam_display.cpp
// (question display), frmexam_navigation.cpp (Next, Previous, review filters),
// frmexam_storage.cpp (answers and bookmarks), frmexam_showanswer.cpp (Show Answer
// and Reset) and frmexam_textsize.cpp (text size).
#pragma once

#include "platform/form.h"
#include "questiontypes/questionpanel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QTimer;
class QAction;
class QMenu;
class QFrame;

class frmExam : public Form, public questiontypes::PanelHost {
    Q_OBJECT
public:
    frmExam();

    // Members other windows read or set.
    QString strQuestType = QStringLiteral("UA");
    qint32 mintCurQuesInd = 0;   // QuestIds.Index of the question on screen

    // --- Controls ---------------------------------------------------------
    QLabel *picexam = nullptr;
    QLabel *Picture1 = nullptr;
    QGroupBox *Frame2 = nullptr;   // top bar
    QGroupBox *Frame1 = nullptr;   // bottom bar
    QLabel *lblQuestID = nullptr;
    QLabel *lblQId = nullptr;
    QLabel *lblsrno = nullptr;
    QLabel *lblslno = nullptr;
    QCheckBox *chkBookMark = nullptr;   // learn-mode bookmark box
    QCheckBox *BookMark = nullptr;      // exam-mode bookmark box
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdFlash = nullptr;
    QPushButton *cmdPauseTim = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *lblgreen = nullptr;
    QLabel *lblcorans = nullptr;
    QLabel *lblred = nullptr;
    QLabel *lblincorans = nullptr;
    QTimer *tmrExamTime = nullptr;
    QPushButton *cmdDND = nullptr;
    QPushButton *cmdSimulator = nullptr;
    QPushButton *cmdShowAns = nullptr;
    QPushButton *cmdExhibit = nullptr;
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdnext = nullptr;
    QPushButton *cmdReview = nullptr;
    QPushButton *cmdEndExam = nullptr;
    QLabel *lblsendfeedback = nullptr;
    QLabel *lblexamname = nullptr;

    QTextEdit *revtooltip = nullptr;

    // Menus.
    QMenu *mnuTxtSize = nullptr;
    QAction *mnuIncFont = nullptr;
    QAction *mnuDecFont = nullptr;
    QAction *mnuExit = nullptr;

    // --- Procedures other windows call ------------------------------------
    void cmdEndExam_Click();
    void DeleteSimufile();
    // Shows a new exam (the draw has filled QuestIds); see nav::Routes::toExam.
    void openNewExam(const QString &caption, bool bookmarkFirst);
    void DispQuestNOpts(qint32 intCurQId);
    void ClearQuesControls(const QString &t);
    void rev_bookmarkques();
    void rev_unansques();
    void rev_incorrectques();

    // The panel of type `code`, or nullptr for a code without one.
    questiontypes::QuestionPanel *panel(const QString &code) const;

    // PanelHost.
    void setShowAnswerOff() override;
    bool isShowAnswerOn() const override;

    // --- Event handlers ---------------------------------------------------
    void tmrExamTime_Timer();
    void cmdPauseTim_Click();
    void cmdExhibit_Click();
    void cmdFlash_Click();
    void cmdShowAns_Click();
    void cmdReset_Click();
    void cmdnext_Click();
    void cmdPrev_Click();
    void cmdReview_Click();
    void lblsendfeedback_Click();
    void mnuIncFont_Click();
    void mnuDecFont_Click();
    void chkBookMark_Click();
    void BookMark_Click();

protected:
    void formLoad() override;
    bool formQueryUnload(UnloadMode mode) override;
    void formResize() override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void setVisible(bool visible) override;

private:
    // Construction.
    void buildMenus();
    void buildTopBar(QWidget *c);
    void buildBottomBar(QWidget *c);
    void buildPanels(QWidget *c);

    // Start, clock and end.
    void ResetExamAnswers();
    void SetClock();
    QString ClockText() const;
    void TimeUp();
    bool EndExam(UnloadMode mode);
    void ShowGradeReport();
    void ClearRevFilters();
    void SetResultViewMode();
    bool IsResultView() const;

    // Display.
    void HideQuesFrames();
    void LoadFontSize();
    QString DispQuestText(qint32 qid);

    // Navigation.
    void MoveNextQues();
    void MovePrevQues();
    void MoveQues(bool forward);
    void ResetQuesScroll();
    void ResetScrollBars();
    void SetPanelScrollBarsToZero(questiontypes::ScrollReset why);
    bool StartReview(const QString &countSql, const QString &startSql, const QString &emptyMessage,
                     qint16 &flag, qint32 &firstIndex, qint32 &firstQid);
    QString FilterCondition() const;

    // Storage.
    void SaveAnswer(const QString &t);
    void SetQuesBookmarked();
    void SaveBookmark();
    void ShowBookmarkState();

    // Text size.
    void SaveFontSize();

    // One panel per registered type code, in registration order.
    QList<QPair<QString, std::shared_ptr<questiontypes::QuestionPanel>>> m_panels;
    // Frames the panels put into the question area (the Review tip hides over them).
    QList<QWidget *> m_panelFrames;

    // Which modal child window is open (read at time-out).
    qint16 mblnExhibitOpen = 0;
    qint16 mblnReviewOpen = 0;
    qint16 mblnFlashOpen = 0;

    // Clock.
    qint16 mintHrsLeft = 0;
    qint16 mintMinsLeft = 0;
    qint16 mintSecsLeft = 0;

    // Review filter position and count.
    qint32 mintRevCount = 0;
    qint32 mintRevPos = 0;

    // The candidate's text size (questions of single and multiple choice).
    qint16 mintFontSize = 12;

    QString mstrPrevWinState;

    // Previous stays disabled for the whole exam when the configuration says so.
    bool mblnPrevLocked = false;
    // The exam has ended (answers stored, hand-over done): it never ends twice.
    bool mblnExamEnded = false;
    // The time is up: the end runs without asking.
    bool mblnTimeUp = false;
    // The start found no time left: the window closes without being shown.
    bool mblnStartFailed = false;
};
