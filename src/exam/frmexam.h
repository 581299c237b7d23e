// The exam window: shows one question at a time, with the clock, navigation and storage.
// Its code is split by concern: frmexam.cpp (controls and small handlers),
// frmexam_clock.cpp (start, clock, end), frmexam_display.cpp (question display),
// frmexam_navigation.cpp (Next, Previous, review filters), frmexam_storage.cpp
// (answers and bookmarks), frmexam_choice.cpp (single/multiple-choice panel),
// frmexam_richtypes.cpp (the panels of the other question types),
// frmexam_showanswer.cpp (Show Answer), frmexam_reset.cpp (Reset) and
// frmexam_textsize.cpp (text size).
#pragma once

#include "platform/controlarray.h"
#include "platform/form.h"

#include <QList>
#include <QString>
#include <QVector>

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

class frmExam : public Form {
    Q_OBJECT
public:
    frmExam();

    // Members other windows read or set.
    QString strQuestType = QStringLiteral("UA");
    qint16 intAnsLbls = 0;
    qint16 intQuestLbls = 0;
    qint16 mintCurQuesInd = 0;
    qint16 mblnFromShAns = 0;

    // Which modal child window is open (read by the clock).
    qint16 mblnSimOpen = 0;
    qint16 mblnDragOpen = 0;
    qint16 mblnExhibitOpen = 0;
    qint16 mblnReviewOpen = 0;
    qint16 mblnFlashOpen = 0;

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

    // Single/multiple-choice panel.
    QFrame *fraQuestion = nullptr;
    QScrollBar *vsbQuestion = nullptr;
    QTextEdit *revtooltip = nullptr;
    ControlArray<QLabel> lblQuest;
    ControlArray<QRadioButton> optAnswer;
    ControlArray<QCheckBox> chkAnswer;
    ControlArray<QLabel> lblAnswers;
    ControlArray<QLabel> lblexplninrev;

    // Menus.
    QMenu *mnuTxtSize = nullptr;
    QAction *mnuIncFont = nullptr;
    QAction *mnuDecFont = nullptr;
    QAction *mnuExit = nullptr;

    // Frames and scroll bars of the other question types' panels.
    QGroupBox *FramDragTyp = nullptr;
    QGroupBox *Fraselectans = nullptr;
    QGroupBox *FraDragType1qus = nullptr;
    QGroupBox *FraDragType1Ans = nullptr;
    QGroupBox *FrafillType1 = nullptr;
    QGroupBox *FraHSType = nullptr;
    QGroupBox *FraTreeviewType = nullptr;
    QGroupBox *FraFillType2 = nullptr;
    QGroupBox *Framsimactx = nullptr;
    QGroupBox *framsiminst = nullptr;
    QGroupBox *framsimletqus = nullptr;
    QGroupBox *frascnario = nullptr;
    QGroupBox *fratestletqus = nullptr;
    QScrollBar *VScdragdrop = nullptr;
    QScrollBar *VSctreeview = nullptr;
    QScrollBar *VSchotspot = nullptr;
    QScrollBar *VScFillType2 = nullptr;
    QScrollBar *VScFillType1 = nullptr;
    QScrollBar *VscDragType1 = nullptr;
    QScrollBar *VScTestletQus = nullptr;
    QScrollBar *HScTestletQus = nullptr;
    QScrollBar *VScsiminst = nullptr;
    QScrollBar *VSctestletsubqus = nullptr;
    QScrollBar *VScsimletqus = nullptr;
    QLabel *lblnote1 = nullptr;
    QLabel *lblnote2 = nullptr;
    QLabel *Pichsicon = nullptr;
    QPushButton *Command1 = nullptr;
    QList<QLabel *> lblsetans;          // the twelve drop targets on the picture
    QList<QLineEdit *> txtfilltype2;    // the twelve entry boxes on the picture

    // --- Procedures other windows call ------------------------------------
    void cmdEndExam_Click();
    void DeleteSimufile();
    void DispQuestNOpts(qint16 intCurQId);
    void rev_bookmarkques();
    void rev_unansques();
    void rev_incorrectques();
    void disbletestletctl();
    void disblesimletctl();
    void ClearQuesControls(const QString &t);

    // --- Event handlers ---------------------------------------------------
    void tmrExamTime_Timer();
    void cmdPauseTim_Click();
    void cmdExhibit_Click();
    void cmdFlash_Click();
    void cmdDND_Click();
    void cmdSimulator_Click();
    void cmdShowAns_Click();
    void cmdReset_Click();
    void cmdnext_Click();
    void cmdPrev_Click();
    void cmdReview_Click();
    void lblsendfeedback_Click();
    void Command1_Click();
    void mnuIncFont_Click();
    void mnuDecFont_Click();
    void chkBookMark_Click();
    void BookMark_Click();
    void lblAnswers_Click(int index);
    void vsbQuestion_Change();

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
    void buildChoicePanel(QWidget *c);
    void buildRichPanels(QWidget *c);

    // Start, clock and end.
    void ResetExamAnswers();
    void SetClock();
    QString ClockText() const;
    void TimeUp();
    void CloseOtherModalWindows();
    bool EndExam(UnloadMode mode);
    void ShowGradeReport();
    void ClearRevFilters();
    void SetResultViewMode();
    bool IsResultView() const;

    // Display.
    void HideQuesFrames();
    void LoadFontSize();
    void DispQuestText(qint16 qid);
    void HideTemplateCtls();

    // Navigation.
    void MoveNextQues();
    void MovePrevQues();
    void MoveQues(bool forward);
    void ResetQuesScroll();
    void ResetScrollBars();
    void SetPanelScrollBarsToZero();
    bool StartReview(const QString &countSql, const QString &startSql, const QString &emptyMessage,
                     qint16 &flag, int &firstIndex, int &firstQid);
    QString FilterCondition() const;

    // Storage.
    void SaveAnswer(const QString &t);
    void SaveSingleAns();
    void SaveMultiAns();
    void ScoreSingleAns();
    void ScoreMultiAns();
    void SetQuesAttempted();
    void SetQuesBookmarked();
    void SaveBookmark();
    void ShowBookmarkState();

    // Single/multiple-choice panel.
    void DispSingleAnsOpts();
    void DispMultiAnsOpts();
    void DispChoiceAnsOpts(bool multi);
    qint16 IsAnsSelected(qint16 index);
    qint16 IsMultiAnsSelected(qint16 index);
    bool IsCorrectAns(qint16 index);
    void DispExplanation();
    void SetQuesScroll();
    void ResizeQuestNOpts();
    void ShowStdAns();
    void MarkCorrectStdAns();
    QWidget *AnswerBox(int k) const;
    int AnswerBoxCount() const;
    void StackAnswers();
    int ContentBottom() const;

    // Panels of the other question types.
    void DispDragTypeQues();
    void LoadDragTypeAns();
    void RestoreDragTypeAns();
    void DispDragType1Ques();
    void DispFillType1Ques();
    void RestoreFillType1Ans();
    void DispFillType2Ques();
    void RestoreFillType2Ans();
    void PopulateHotspotqus();
    void DispHotspotImage();
    void DispTreeviewQues();
    void DispTestletQues();
    void DispSimletQues();
    void SaveDragTypeAns();
    void SaveDragType1Ans();
    void SaveFillType1Ans();
    void SaveFillType2Ans();
    void SaveHotspotAns();
    void SaveTreeviewAns();
    void SaveTestletAns();
    void SaveSimletAns();
    void cleardrdropcontrol();
    void clearDragtype1();
    void clearfilltype1();
    void clearfilltype2();
    void Cleartreelist();
    void cleartestletctl();
    void clearsimletctl();
    void ShowPanelText(QWidget *frame);

    // Show Answer.
    void ShowKey();
    void TakeKeyAway();
    void ShowChoiceKey();
    void ShowDragTypeKey();
    void ShowDragType1Key();
    void ShowFillType1Key();
    void ShowFillType2Key();
    void ShowHotspotKey();
    void ShowTreeviewKey();
    void RemovePlacedTreeAnswers();
    void ShowTestletAns();
    void ShowSimletAns();
    void ShowSubQuestionKey(const QString &kind, const QString &sql, qint16 subQid, const QString &optionName,
                            const QString &checkName, const QString &labelName);
    void OpenDragWindowForKey();
    void OpenSimulatorWindowForKey();

    // Reset.
    void ResetSingleAns();
    void ResetMultiAns();
    void ResetDragTypeAns();
    void ResetTestletAns();
    void ResetSimletAns();
    void ResetFillType1Ans();
    void ResetSubQuestionAns(const QString &kind, const QString &optionName, const QString &checkName,
                             const QString &labelName);

    // Text size.
    void SaveFontSize();
    void IncQuestNOptsFont();
    void StepQuestNOptsFont(int points);
    void StackQuestNOpts();
    void RefreshQuesScroll();

    // Clock.
    qint16 mintHrsLeft = 0;
    qint16 mintMinsLeft = 0;
    qint16 mintSecsLeft = 0;

    // Review filter position and count.
    qint16 mintRevCount = 0;
    qint16 mintRevPos = 0;
    qint16 mintPrevQuesInd = 0;

    // Text size of the single/multiple-choice panel.
    qint16 mintFontSize = 12;

    QString mstrPrevWinState;

    // Layout of the single/multiple-choice panel (twips).
    QVector<qint16> mintCtlTops;
    QVector<qint16> mintExplTops;
    QVector<qint16> mintAnsIndex;
    QVector<qint16> mintDragLineTops;
    QVector<qint16> mintDragSlotTops;
    QVector<qint16> mintFillLineTops;
    QVector<qint16> mintFillBoxTops;

    // Sub-question state of the simlet and testlet panels.
    QString mstrTestSQtype;
    QString mstrSimSQtype;
    qint16 mintTestSubQid = 0;
    qint16 mintSimSubQid = 0;

    // Previous stays disabled for the whole exam when the configuration says so.
    bool mblnPrevLocked = false;
    // The exam has ended (answers stored, hand-over done): it never ends twice.
    bool mblnExamEnded = false;
    // The time is up: the end runs without asking.
    bool mblnTimeUp = false;
    // The end-of-exam question is open.
    bool mblnAskingEnd = false;
    // The start found no time left: the window closes without being shown.
    bool mblnStartFailed = false;
};
