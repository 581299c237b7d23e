/*
 * Lists every question category with its number of questions in a grid, with a check box beside
 * each row that decides which categories are used. Check box i belongs to grid row i-1. Box 0 is a
 * hidden template that LoadCatChecks uses to create one checked box per category. alignChecks
 * keeps the boxes on their rows when the grid scrolls and when the window is shown. Saving
 * rebuilds Cust_Ques from the checked categories only; cancelling rebuilds it from all questions.
 */
#include "app/frmcustomizeques.h"

#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {
// The grid's three column headings, as the layout gives them (the blanks widen the category column).
QStringList gridHeadings()
{
    return {QStringLiteral(" S.No "), QStringLiteral("Category") + QString(57, QLatin1Char(' ')),
            QStringLiteral("No.of Question Available ")};
}
} // namespace

frmcustomizeques::frmcustomizeques()
{
    setWindowTitle(QStringLiteral("Customize Questions"));
    setFixedFormSizeTwips(8880, 4755);

    QWidget *c = client();
    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    QLabel *lblcust = ui::label(c, "lblcust",
                                QStringLiteral("Customize the question categories for the exam by checking or "
                                               "unchecking the categories"),
                                240, 240, 6825, 660);
    lblcust->setFont(large);

    // The grid starts with no rows and three columns; formLoad adds one row per category.
    msflexcust = new QTableWidget(0, 3, c);
    msflexcust->setObjectName(QStringLiteral("msflexcust"));
    ui::place(msflexcust, 240, 1200, 7935, 2535);
    msflexcust->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msflexcust->setSelectionMode(QAbstractItemView::SingleSelection);
    msflexcust->verticalHeader()->setVisible(false);
    // A minimum section size of 1 lets the 290-twip default row height apply even when it is below
    // the style's own minimum.
    msflexcust->verticalHeader()->setMinimumSectionSize(1);
    msflexcust->verticalHeader()->setDefaultSectionSize(twips::toPx(290));
    msflexcust->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msflexcust->horizontalHeader()->setStretchLastSection(false);
    msflexcust->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Element 0 is the template: it is hidden, and each box loaded later starts from its position.
    QCheckBox *first = chkcust.init(c, QStringLiteral("chkcust"), [](QWidget *parent) { return new QCheckBox(parent); });
    first->setFont(large);
    ui::place(first, 8280, 1320, 255, 255);
    first->setVisible(false);

    QPushButton *cmdcancel = ui::button(c, "cmdcancel", QStringLiteral("&Cancel"), 4800, 4080, 1335, 375);
    QPushButton *cmdsaveclose = ui::button(c, "cmdsaveclose", QStringLiteral("Save && Close"), 6360, 4080, 1815, 375);
    cmdcancel->setFont(large);
    cmdsaveclose->setFont(large);

    connect(msflexcust->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmcustomizeques::alignChecks);
    connect(cmdcancel, &QPushButton::clicked, this, &frmcustomizeques::cmdcancel_Click);
    connect(cmdsaveclose, &QPushButton::clicked, this, &frmcustomizeques::cmdsaveclose_Click);
    centreOnScreen();
}

void frmcustomizeques::formLoad()
{
    const QStringList headings = gridHeadings();
    msflexcust->setHorizontalHeaderLabels(headings);
    const QFontMetrics metrics(msflexcust->horizontalHeader()->font());
    for (int col = 0; col < headings.size(); ++col)
        msflexcust->setColumnWidth(col, metrics.horizontalAdvance(headings.at(col)) + 12);
    msflexcust->setRowCount(0);

    db::Recordset categories(QStringLiteral("select \"Index\",CatName from Categories order by \"Index\""));
    int serial = 1;
    // Declared outside the loop, so a count query that returns no record repeats the previous
    // category's number.
    int questions = 0;
    for (; !categories.eof(); categories.moveNext()) {
        const int category = categories.intField(QStringLiteral("Index"));
        db::Recordset count(QStringLiteral("select count(Qid) from Questions where CatInd=?"), {category});
        if (!count.eof())
            questions = count.intField(0);
        const int row = msflexcust->rowCount();
        msflexcust->insertRow(row);
        msflexcust->setItem(row, 0, new QTableWidgetItem(QString::number(serial)));
        msflexcust->setItem(row, 1, new QTableWidgetItem(categories.textField(QStringLiteral("CatName"))));
        msflexcust->setItem(row, 2, new QTableWidgetItem(QString::number(questions)));
        ++serial;
    }
    categories.close();
    LoadCatChecks();
}

void frmcustomizeques::LoadCatChecks()
{
    // The number of boxes comes from a separate count(*), not from the grid's rows. alignChecks
    // hides any box without a row, and SaveCustQues skips rows without a box.
    const int categories = db::scalar(QStringLiteral("select count(*) from Categories")).toInt();
    for (int i = 1; i <= categories; ++i) {
        // Each new box goes 35 twips below the one before it and takes that box's height. Box 1
        // therefore starts just under the template.
        QCheckBox *previous = chkcust[i - 1];
        QCheckBox *box = chkcust.load(i);
        box->setGeometry(previous->x(), previous->y() + previous->height() + twips::toPx(35), box->width(),
                         previous->height());
        box->setVisible(true);
        box->setChecked(true);
    }
    // The stacked positions are only a start; alignChecks moves each box level with its row.
    alignChecks();
}

void frmcustomizeques::alignChecks()
{
    // Box i belongs to grid row i (the first row under the headings).
    QWidget *viewport = msflexcust->viewport();
    for (int i : chkcust.indexes()) {
        if (i == 0)
            continue;
        QCheckBox *box = chkcust[i];
        const int row = i - 1;
        if (row >= msflexcust->rowCount()) {
            box->setVisible(false);
            continue;
        }
        const int top = msflexcust->rowViewportPosition(row);
        const int height = msflexcust->rowHeight(row);
        // Only rows fully inside the viewport show their box; a row partly scrolled out hides it.
        const bool inView = top >= 0 && top + height <= viewport->height();
        // The box is centred on its row and mapped to client coordinates. For example, a 19-pixel
        // row and a 17-pixel box give an offset of 1 below the row's top.
        const QPoint at = viewport->mapTo(client(), QPoint(0, top + (height - box->height()) / 2));
        box->move(box->x(), at.y());
        box->setVisible(inView);
    }
}

void frmcustomizeques::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The grid lays out its headings and rows when it is first shown.
    QTimer::singleShot(0, this, &frmcustomizeques::alignChecks);
    alignChecks();
}

void frmcustomizeques::cmdsaveclose_Click()
{
    SaveCustQues();
    unload();
}

void frmcustomizeques::SaveCustQues()
{
    // The delete and all inserts are committed together at the end.
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM Cust_Ques"));
    for (int i = 1; i <= msflexcust->rowCount(); ++i) {
        // Moves the grid's current cell to each row in turn while reading the category name from
        // column 1.
        msflexcust->setCurrentCell(i - 1, 1);
        const QTableWidgetItem *item = msflexcust->item(i - 1, 1);
        const QString name = item ? item->text() : QString();
        // Questions are chosen by category name, so each category with that name contributes its
        // questions.
        if (chkcust.exists(i) && chkcust[i]->isChecked())
            db::execute(QStringLiteral("insert into Cust_Ques(Qid,catind) select QId,Categories.\"Index\" from Questions "
                                       "inner join Categories on Categories.\"Index\" = Questions.CatInd "
                                       "where Categories.CatName=?"),
                        {name});
    }
    tx.commit();
}

void frmcustomizeques::cmdcancel_Click()
{
    {
        db::Transaction tx;
        // On cancel the choice becomes every question of every category, whatever the check boxes
        // show.
        db::execute(QStringLiteral("DELETE FROM Cust_Ques"));
        db::execute(QStringLiteral("insert into Cust_Ques(Qid,catind) select QId,Categories.\"Index\" from Questions "
                                   "inner join Categories on Categories.\"Index\" = Questions.CatInd"));
        tx.commit();
    }
    unload();
}
