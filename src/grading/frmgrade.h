// The grade report: scores the ended exam (or shows a saved result's figures), with
// its bar, pass marker, ruler and category grid; prints, saves, reviews, closes.
#pragma once

#include "logic/scoring.h"
#include "platform/form.h"

#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QWidget;
class QAction;

class frmGrade : public Form {
    Q_OBJECT
public:
    frmGrade();

    // The four figures; the saved-results list sets them before the window loads.
    qint16 mintScoreObt = 0;
    qint16 mintPerObt = 0;
    qint16 mintMaxScore = 0;
    qint16 mintPassScore = 0;

    QLabel *lblExamName1 = nullptr;
    QLabel *lblCandName1 = nullptr;
    QLabel *lblDate1 = nullptr;
    QLabel *lblTime1 = nullptr;
    QLabel *lblResultDsip = nullptr;
    QLabel *lblMaxScore = nullptr;
    QLabel *lblPassScore = nullptr;
    QLabel *lblScoreObt = nullptr;
    QWidget *Frame1 = nullptr;
    QWidget *rtfScale = nullptr;
    QTextEdit *rtfPass = nullptr;
    QTextEdit *rtfFail = nullptr;
    QTextEdit *RichTextBox1 = nullptr;
    QTableWidget *msgReview = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdrevincor = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    QAction *mnuPrintScreen = nullptr;

    // The result word of the grade ("Pass" or "Fail").
    QString result() const { return mstrResult; }
    // A saved result's stored word: label and bar take its colour ("Pass" green,
    // "Fail" red); another word keeps what the load showed.
    void showStoredResult(const QString &result);
    // After a time-out the incorrect questions cannot be reviewed.
    void refuseReviewOfIncorrect();

    void cmdPrint_Click();
    void cmdrevincor_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void mnuPrintScreen_Click();

protected:
    void formLoad() override;
    bool formQueryUnload(UnloadMode mode) override;
    void formResize() override;

private:
    void fillGrid(const logic::ExamScore &score);
    void showFigures();
    void placeMarker(qint16 passPercentage);
    void showResult(bool pass);
    void drawBar();
    void SaveResult();

    QString mstrResult;
};
