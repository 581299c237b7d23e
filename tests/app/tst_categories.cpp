// The category choice window: its list, and how its buttons rewrite Cust_Ques.
#include "app/frmcustomizeques.h"
#include "platform/database.h"
#include "support/examfixture.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace testing;

namespace {
// Fetches the window through forms::get and shows it. Calling it again after the window has
// unloaded is how the save test checks what the next opening shows.
frmcustomizeques *openCategories()
{
    frmcustomizeques *w = forms::get<frmcustomizeques>();
    w->showForm();
    return w;
}

// Boxes are found by the name chkcust(i), where i is the category's row number counted from 1. Box
// 0 exists but stays hidden, and no box exists past the last category.
QCheckBox *box(QWidget *w, int i)
{
    return child<QCheckBox>(w, QStringLiteral("chkcust(%1)").arg(i).toLatin1().constData());
}

// Reads the chosen question ids in sorted order, so comparisons do not depend on the order in
// which the window inserted them.
QList<int> chosen(const TestDb &bank)
{
    return bank.ints(QStringLiteral("SELECT Qid FROM Cust_Ques ORDER BY Qid"));
}
} // namespace

class TestCategories : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Categories 1 and 3 get 4 and 2 questions, and categories 2 and 4 get none, so the expected
    // counts run 4, 0, 2, 0. A category without questions still gets a row. The earlier Cust_Ques
    // row unticks nothing, because every box starts ticked.
    void listsEveryCategoryTicked()
    {
        TestDb bank;
        bank.addQuestions(4, 1);
        bank.addQuestions(2, 3);
        bank.addCategory(4, QStringLiteral("Wireless"));
        bank.exec(QStringLiteral("INSERT INTO Cust_Ques (Qid, catind) VALUES (1, 1)"));   // an earlier choice
        frmcustomizeques *w = openCategories();
        QCOMPARE(w->windowTitle(), QStringLiteral("Customize Questions"));
        auto *grid = child<QTableWidget>(w, "msflexcust");
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral(" S.No "));
        // The Category header carries 57 trailing spaces, so the expected text builds them rather
        // than spelling them out.
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Category") + QString(57, QLatin1Char(' ')));
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("No.of Question Available "));
        QCOMPARE(grid->rowCount(), 4);
        const QStringList names{QStringLiteral("Network Fundamentals"), QStringLiteral("Switching"), QStringLiteral("Security"), QStringLiteral("Wireless")};
        const QStringList counts{QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(grid->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(grid->item(row, 1)->text(), names.at(row));
            QCOMPARE(grid->item(row, 2)->text(), counts.at(row));
            QVERIFY(box(w, row + 1)->isChecked());
            QVERIFY(box(w, row + 1)->isVisible());
        }
        QVERIFY(!box(w, 0)->isVisible());
        QVERIFY(!w->findChild<QCheckBox *>(QStringLiteral("chkcust(5)")));
    }

    // Each row names the boxes to untick and the question ids that end up saved. Questions 1-2 sit
    // in category 1, 3-4 in category 2, and 5-6 in category 3 (moved there from 4), which leaves
    // category 4 empty. So unticking box 2 keeps 1, 2, 5, 6, and leaving only box 4 ticked saves
    // nothing.
    void saveTakesTheTickedCategories_data()
    {
        QTest::addColumn<QList<int>>("untick");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all ticked") << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("second unticked") << QList<int>{2} << QList<int>{1, 2, 5, 6};
        QTest::newRow("only the empty one") << QList<int>{1, 2, 3} << QList<int>{};
        QTest::newRow("none ticked") << QList<int>{1, 2, 3, 4} << QList<int>{};
    }
    void saveTakesTheTickedCategories()
    {
        QFETCH(QList<int>, untick);
        QFETCH(QList<int>, expected);
        TestDb bank;
        bank.addQuestions(2, 1);                  // 1, 2
        bank.addQuestions(2, 2);                  // 3, 4
        bank.addQuestions(2, 4);                  // 5, 6: a name with a quote
        bank.addQuestions(1, 9);                  // 7: no such category, never chosen
        bank.exec(QStringLiteral("UPDATE Categories SET CatName = 'O''Brien''s Labs' WHERE \"Index\" = 3"));
        bank.exec(QStringLiteral("UPDATE Questions SET CatInd = 3 WHERE CatInd = 4"));
        bank.addCategory(4, QStringLiteral("Empty"));
        // A stale row for question 7, whose category 9 is not listed. No expected list holds 7, so
        // saving replaces whatever the table held before.
        bank.exec(QStringLiteral("INSERT INTO Cust_Ques (Qid, catind) VALUES (7, 9)"));
        frmcustomizeques *w = openCategories();
        for (int i : untick)
            clickIndicator(box(w, i));
        click(w, "cmdsaveclose");
        QCOMPARE(chosen(bank), expected);
        // Every saved row must carry its own question's category, including the category whose
        // name holds quotes.
        QCOMPARE(bank.count(QStringLiteral("Cust_Ques"),
                            QStringLiteral("catind <> (SELECT CatInd FROM Questions q WHERE q.QId = Cust_Ques.Qid)")),
                 0);
        QVERIFY(!forms::isLoaded<frmcustomizeques>());

        // The next opening shows every box ticked again.
        w = openCategories();
        for (int i = 1; i <= 4; ++i)
            QVERIFY(box(w, i)->isChecked());
    }

    // Cancel ignores the unticked box and fills Cust_Ques with every question of a listed
    // category: 1-2 from category 1 and 3-5 from category 3. Question 6, in category 8, is left
    // out.
    void cancelTakesEveryCategory()
    {
        TestDb bank;
        bank.addQuestions(2, 1);
        bank.addQuestions(3, 3);
        bank.addQuestions(1, 8);   // a question outside every category
        frmcustomizeques *w = openCategories();
        clickIndicator(box(w, 1));
        click(w, "cmdcancel");
        QCOMPARE(chosen(bank), (QList<int>{1, 2, 3, 4, 5}));
        QVERIFY(!forms::isLoaded<frmcustomizeques>());
    }

    // Closing from the title bar leaves the earlier choice {2} in place, even though box 1 was
    // unticked.
    void closingWithTheTitleBarKeepsTheChoice()
    {
        TestDb bank;
        bank.addQuestions(3, 1);
        bank.exec(QStringLiteral("INSERT INTO Cust_Ques (Qid, catind) VALUES (2, 1)"));
        frmcustomizeques *w = openCategories();
        clickIndicator(box(w, 1));
        w->close();
        QVERIFY(!forms::isLoaded<frmcustomizeques>());
        QCOMPARE(chosen(bank), (QList<int>{2}));
    }

    // The fresh bank already holds three categories (the first test lists them), so adding 4 to 40
    // gives 40 rows. Question 1 sits in category 1 and question 2 in category 40.
    void everyCategoryCanBeReachedByScrolling()
    {
        TestDb bank;
        for (int c = 4; c <= 40; ++c)
            bank.addCategory(c, QStringLiteral("Category %1").arg(c));
        bank.addQuestions(1, 1);
        bank.addQuestions(1, 40);
        frmcustomizeques *w = openCategories();
        auto *grid = child<QTableWidget>(w, "msflexcust");
        QCOMPARE(grid->rowCount(), 40);
        QVERIFY(box(w, 1)->isVisible());
        // With 40 rows only the top ones fit, so box 40 starts hidden, and scrolling to the bottom
        // swaps which boxes show.
        QVERIFY(!box(w, 40)->isVisible());   // below the grid's bottom

        grid->scrollToBottom();
        QVERIFY(box(w, 40)->isVisible());
        QVERIFY(!box(w, 1)->isVisible());
        // The box stands beside its row.
        const QRect row = QRect(grid->viewport()->mapTo(w->client(), QPoint(0, grid->rowViewportPosition(39))),
                                QSize(grid->viewport()->width(), grid->rowHeight(39)));
        // The centre of box 40 must lie within the vertical span of row 39, measured in the
        // client's coordinates, and the box must stand to the right of the grid.
        QVERIFY(box(w, 40)->geometry().center().y() >= row.top());
        QVERIFY(box(w, 40)->geometry().center().y() <= row.bottom());
        QVERIFY(box(w, 40)->x() >= grid->geometry().right());
        // Every box that shows sits inside the grid's rows area.
        const QRect rows(grid->viewport()->mapTo(w->client(), QPoint(0, 0)), grid->viewport()->size());
        // Hidden boxes are skipped. Each visible box must lie wholly inside the viewport
        // rectangle, so none overlaps the header or runs below the last row shown.
        for (int i = 1; i <= 40; ++i)
            if (box(w, i)->isVisible())
                QVERIFY(box(w, i)->geometry().top() >= rows.top() && box(w, i)->geometry().bottom() <= rows.bottom());

        // Unticking category 40 drops question 2, so only question 1 is saved.
        clickIndicator(box(w, 40));
        click(w, "cmdsaveclose");
        QCOMPARE(chosen(bank), (QList<int>{1}));
    }
};

QTEST_MAIN(TestCategories)
#include "tst_categories.moc"
