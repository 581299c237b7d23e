/*
 * Shows the current user's saved results in a grid and lets the user open or delete one. formLoad
 * sets gblnSavedRes and fills the grid from logic::savedResults; formUnload clears the flag and
 * returns to the mode window. Grid row n is matched to index n of a freshly read savedResults
 * list, so the grid's order must follow that list. A double-click restores the result's file into
 * the tables, sets the session fields, and hands the figures to the grade window through
 * grading::showSavedResult.
 */
#include "grading/frmresbrief.h"

#include "grading/gradingnavigation.h"
#include "logic/resultsfile.h"
#include "logic/savedresults.h"
#include "logic/session.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/programfolder.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace {

using logic::kFalse;
using logic::kTrue;
using logic::session;

constexpr int kColumns = 7;
constexpr int kEmptyGridRows = 9;   // the grid shows this many rows before it grows
const QString kResultsTitle = QStringLiteral("Results");

} // namespace

frmResBrief::frmResBrief()
{
    setWindowTitle(QStringLiteral("Saved Results"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    setFixedFormSizeTwips(10185, 5910);
    QWidget *c = client();
    const QFont big = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    QLabel *Label1 = ui::label(c, "Label1", QStringLiteral("SAVED RESULTS"), 3720, 240);
    Label1->setFont(fonts::make(QStringLiteral("Book Antiqua"), 14.25));
    Label1->adjustSize();
    QGroupBox *Frame1 = ui::frame(c, "Frame1", QString(), 240, 720, 9615, 3855);
    msgResults = new QTableWidget(0, kColumns, Frame1);
    msgResults->setObjectName(QStringLiteral("msgResults"));
    msgResults->setFont(big);
    ui::place(msgResults, 240, 360, 9255, 3240);
    msgResults->setToolTip(QStringLiteral("Double Click to view the Grade screen"));
    msgResults->setHorizontalHeaderLabels({QStringLiteral("Candidate Name"), QStringLiteral("Exam Name"), QStringLiteral("Date"),
                                           QStringLiteral("Time"), QStringLiteral("Score"), QStringLiteral("Percentage"),
                                           QStringLiteral("Result")});
    msgResults->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgResults->verticalHeader()->setVisible(false);
    msgResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgResults->setSelectionMode(QAbstractItemView::NoSelection);
    const int widths[kColumns] = {2700, 1500, 1700, 1000, 800, 1200, 900};
    for (int col = 0; col < kColumns; ++col)
        msgResults->setColumnWidth(col, twips::toPx(widths[col]));
    connect(msgResults, &QTableWidget::cellDoubleClicked, this, [this] { msgResults_DblClick(); });

    QLabel *lblNote = ui::label(c, "lblNote", QStringLiteral("Note: Please double click on any saved results to view more details."), 240, 4680);
    lblNote->setFont(big);
    lblNote->adjustSize();
    cmdDelRes = ui::button(c, "cmdDelRes", QStringLiteral("&Delete"), 3720, 5280, 1455, 375);
    cmdBack = ui::button(c, "cmdBack", QStringLiteral("&Close"), 5640, 5280, 1455, 375);
    cmdDelRes->setFont(big);
    cmdBack->setFont(big);
    connect(cmdDelRes, &QPushButton::clicked, this, &frmResBrief::cmdDelRes_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmResBrief::cmdBack_Click);
    centreOnScreen();
}

void frmResBrief::formLoad()
{
    session().gblnSavedRes = kTrue;
    LoadResults();
}

void frmResBrief::formUnload()
{
    session().gblnSavedRes = kFalse;
    nav::go(nav::routes().toMode);
}

void frmResBrief::LoadResults()
{
    const QList<logic::SavedResult> results = logic::savedResults(session().gstrUserName);
    msgResults->clearContents();
    // The grid has at least kEmptyGridRows rows, otherwise one more row than there are results;
    // for example, 12 results give 13 rows.
    msgResults->setRowCount(qMax(kEmptyGridRows, int(results.size()) + 1));
    const QLocale c = QLocale::c();
    for (int row = 0; row < results.size(); ++row) {
        const logic::SavedResult &r = results.at(row);
        const QStringList cells{r.candidateName,
                                r.examName,
                                c.toString(r.exDate, QStringLiteral("d MMM yyyy")),
                                r.exTime.toString(QStringLiteral("h:m:s")),
                                QString::number(r.score),
                                QString::number(r.percentage),
                                r.result};
        for (int col = 0; col < kColumns; ++col)
            msgResults->setItem(row, col, new QTableWidgetItem(cells.at(col)));
    }
    // No result is chosen until the user clicks one.
    msgResults->setCurrentCell(-1, -1);
}

void frmResBrief::cmdDelRes_Click()
{
    const int row = msgResults->currentRow();
    // A padding row has no item, so selecting it counts as no selection.
    const QTableWidgetItem *cell = row >= 0 ? msgResults->item(row, 0) : nullptr;
    if (!cell || cell->text().isEmpty()) {
        MsgBox::show(QStringLiteral("Please Select a Row to Delete"), MsgBox::Information, kResultsTitle);
        return;
    }
    // Nothing is deleted unless the answer is Yes and hasEnded() reports false.
    if (MsgBox::show(QStringLiteral("Do You Want to Delete the Selected Result"), MsgBox::YesNo, QStringLiteral("Resuts"))
            != MsgBox::Yes
        || hasEnded())
        return;
    // The list is read again so the grid row maps to the same index. A row past its end deletes
    // nothing.
    const QList<logic::SavedResult> results = logic::savedResults(session().gstrUserName);
    if (row >= results.size())
        return;
    QString error;
    if (!logic::deleteResult(results.at(row).fileName, app::programFolder(), &error)) {
        MsgBox::show(error, MsgBox::Critical, kResultsTitle);
        return;
    }
    msgResults->removeRow(row);
    // After a removal, a blank row is added whenever the grid would drop below kEmptyGridRows
    // rows.
    if (msgResults->rowCount() < kEmptyGridRows)
        msgResults->insertRow(msgResults->rowCount());
    msgResults->setCurrentCell(-1, -1);
}

void frmResBrief::msgResults_DblClick()
{
    const int row = msgResults->currentRow();
    const QList<logic::SavedResult> results = logic::savedResults(session().gstrUserName);
    // Blank padding rows fall outside the list and get the same message as having no selection.
    if (row < 0 || row >= results.size()) {
        MsgBox::show(QStringLiteral("No Results Found"), MsgBox::Information, kResultsTitle);
        return;
    }
    const logic::SavedResult &r = results.at(row);
    const QString path = logic::resultFilePath(app::programFolder(), r.fileName);
    QString error;
    // An empty path from resultFilePath means the stored file name was refused, and nothing is
    // restored.
    if (path.isEmpty()) {
        MsgBox::show(QStringLiteral("The saved result \"%1\" has no valid file name.").arg(r.fileName), MsgBox::Critical,
                     kResultsTitle);
        return;
    }
    if (!logic::restoreResultsFile(path, &error)) {
        MsgBox::show(error, MsgBox::Critical, kResultsTitle);
        return;   // the tables are as they were, the list stays
    }

    logic::Session &s = session();
    // Whatever happened in the mode window meanwhile, a result opened here is a saved result.
    s.gblnSavedRes = kTrue;
    s.gblnExamMode = kFalse;
    s.gstrCandName = r.candidateName;
    s.gstrExamTitle = r.examName;
    s.gvarStartDate = r.exDate;
    s.gvarStartTime = r.exTime;

    // The grade window receives the saved row's figures and its stored result word.
    grading::showSavedResult(r.maxScore, r.passScore, r.score, r.percentage, r.result);
    // The window is hidden rather than unloaded, so formUnload does not run: gblnSavedRes stays
    // set and no navigation to the mode window happens.
    hide();
}

void frmResBrief::cmdBack_Click() { unload(); }
