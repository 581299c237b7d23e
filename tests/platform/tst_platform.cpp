// The small layers under the windows: database wrapper, units and rounding,
// settings store, window registry and message boxes.
#include "platform/clockfollowers.h"
#include "platform/controlarray.h"
#include "platform/database.h"
#include "platform/datasource.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/nestedloops.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "support/gui.h"
#include "support/realboxes.h"
#include "support/testdb.h"

#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QSettings>
#include <QTest>

using namespace testing;

namespace {
int g_loads = 0;
int g_unloads = 0;
bool g_refuse = false;
bool g_askOnce = false;   // the next unload asks first, in a box
} // namespace

class frmProbe : public Form {
    Q_OBJECT
public:
    int value = 0;

protected:
    void formLoad() override { ++g_loads; }
    bool formQueryUnload(UnloadMode) override
    {
        if (std::exchange(g_askOnce, false))
            return MsgBox::show(QStringLiteral("Close it?"), MsgBox::YesNo) == MsgBox::Yes;
        return !g_refuse;
    }
    void formUnload() override { ++g_unloads; }
};

// A window shown modal over the probe.
class frmProbeModal : public Form {
    Q_OBJECT
};

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Three windows follow the clock, and the one destroyed before the tick drops out, leaving
    // two. The expected log shows that the tick reaches only the follower that has a tick
    // callback, that closing runs in reverse order of following (second before first), and that a
    // second closeAllAtTimeUp adds nothing and leaves the count at 0.
    void clockFollowersTakeTheTimeAndCloseOnce()
    {
        QStringList log;
        auto first = std::make_unique<QWidget>();
        auto second = std::make_unique<QWidget>();
        auto gone = std::make_unique<QWidget>();
        clockfollowers::follow(first.get(), [&log](const QString &t) { log << QStringLiteral("first ") + t; },
                               [&log] { log << QStringLiteral("close first"); });
        // An empty callable as the tick handler: this follower is only closed at time up and is
        // never told the time.
        clockfollowers::follow(gone.get(), {}, [&log] { log << QStringLiteral("close gone"); });
        clockfollowers::follow(second.get(), {}, [&log] { log << QStringLiteral("close second"); });
        gone.reset();   // a destroyed window follows no more
        QCOMPARE(clockfollowers::count(), 2);
        clockfollowers::tick(QStringLiteral("00:00:01"));
        clockfollowers::closeAllAtTimeUp();
        clockfollowers::closeAllAtTimeUp();   // nothing is closed twice
        QCOMPARE(log, (QStringList{QStringLiteral("first 00:00:01"), QStringLiteral("close second"),
                                   QStringLiteral("close first")}));
        QCOMPARE(clockfollowers::count(), 0);
    }

    // The test helpers never pass silently over what is not there.
    void helpersFailOnWhatIsMissing()
    {
        QWidget window;
        // QEXPECT_FAIL with Continue marks the next check as an expected failure and lets the test
        // go on. Here, clicking a name that no child carries must fail rather than do nothing.
        QEXPECT_FAIL("", "a control that does not exist", Continue);
        click(&window, "cmdNowhere");
        // With no answer queued, a box with more than one button must fail the test instead of
        // returning a default.
        QEXPECT_FAIL("", "a question nobody scripted", Continue);
        QCOMPARE(MsgBox::show(QStringLiteral("Sure?"), MsgBox::YesNo), int(MsgBox::Yes));
        MsgBox::show(QStringLiteral("Done"), MsgBox::OkOnly);   // one button: nothing to script
        // queueAnswer supplies the reply that the next box with a choice returns.
        MsgBox::queueAnswer(MsgBox::No);
        QCOMPARE(MsgBox::show(QStringLiteral("Sure?"), MsgBox::YesNo), int(MsgBox::No));
        // Empties the queued answers and the record of shown boxes so the later tests start clean.
        MsgBox::clear();
    }

    // Fields can be looked up by name in any case ("qid", "QID") or by position from 0 in the
    // select list. Moving past the last row sets eof, and reading a field there throws DbError.
    // After moveFirst, move(2) lands on the third row, whose QId is 3.
    void recordsetWalksRowsAndReadsFieldsAnyCase()
    {
        TestDb bank;
        bank.addQuestions(3);
        db::Recordset rs(QStringLiteral("SELECT QId, QName FROM Questions ORDER BY QId"));
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.intField(QStringLiteral("qid")), 1);
        rs.moveNext();
        QCOMPARE(rs.textField(1), QStringLiteral("Question 2"));
        rs.moveLast();
        QCOMPARE(rs.intField(QStringLiteral("QID")), 3);
        rs.moveNext();
        QVERIFY(rs.eof());
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.field(0));
        rs.moveFirst();
        rs.move(2);
        QCOMPARE(rs.intField(0), 3);
    }

    void countOfEmptyTableIsOneRowWithZero()
    {
        TestDb bank;
        // QuestIds holds no rows here, so the delete reports 0 affected rows.
        QCOMPARE(db::execute(QStringLiteral("DELETE FROM QuestIds")), 0);
        // An aggregate over an empty table still yields one row, so eof is false and the count
        // reads 0.
        db::Recordset rs(QStringLiteral("SELECT count(*) FROM QuestIds"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.intField(0), 0);
    }

    void flagsDefaultToZeroAndTextComparesWithoutCase()
    {
        TestDb bank;
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (1, 7)"));
        db::Recordset rs(QStringLiteral("SELECT Attempted, Bookmarked, Incorrect FROM QuestIds"));
        // New QuestIds rows carry 0 in Attempted, Bookmarked and Incorrect, so the sum of the
        // three is 0.
        QCOMPARE(rs.intField(0) + rs.intField(1) + rs.intField(2), 0);
        // Finding exactly one row for the lower-case "default user" relies on Uname comparing
        // without case.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM User WHERE Uname = ?"), {QStringLiteral("default user")}).toInt(), 1);
    }

    void boundTextKeepsQuotes()
    {
        TestDb bank;
        // The name is passed as a bound parameter, not spliced into the SQL, so the single and
        // double quotes reach the table unchanged.
        bank.addUser(QStringLiteral("O'Brien"), QStringLiteral("Pat \"Quote\" O'Brien"));
        // The lower-case key "o'brien" finds the row stored as "O'Brien" because Uname compares
        // without case.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Name FROM User WHERE Uname = ?"), {QStringLiteral("o'brien")}).toString(),
                 QStringLiteral("Pat \"Quote\" O'Brien"));
    }

    void failedStatementRaisesAndTransactionRollsBack()
    {
        TestDb bank;
        try {
            // The second statement throws before commit, so tx leaves its scope uncommitted and
            // the first insert is rolled back. The BookMark count checked below stays 0.
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO BookMark (QId) VALUES (5)"));
            db::execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
            tx.commit();
            // Reached only if neither statement threw.
            QFAIL("a failing statement must raise");
        } catch (const db::DbError &e) {
            // The error text names the table that failed.
            QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("NoSuchTable")));
        }
        QCOMPARE(bank.count(QStringLiteral("BookMark")), 0);

        {
            // A commit on the inner transaction alone does not settle the row. It is kept once the
            // outer transaction also commits, so the count becomes 1.
            db::Transaction outer;
            {
                db::Transaction inner;
                db::execute(QStringLiteral("INSERT INTO BookMark (QId) VALUES (6)"));
                inner.commit();
            }
            outer.commit();
        }
        QCOMPARE(bank.count(QStringLiteral("BookMark")), 1);
    }

    void schemaListsEveryTable()
    {
        const QStringList tables = db::schemaTables(db::builtInSchema());
        // Every name in this list must appear in the built-in schema; QVERIFY2 prints the missing
        // one.
        for (const char *t : {"Questions", "Categories", "Answers", "QuestIds", "AnsIds", "Cust_Ques", "User", "AdminConfig",
                              "AdminDef", "AnsSelected", "BookMark", "BookMarkExam", "user_font", "dragdroptype",
                              "DragDropType1", "Coordinates", "Type1ImagePath", "FillNBlankType1", "FillNBlankType2",
                              "Coordinates1", "ImgCoord", "HsIconCoord", "NodeQus", "NodeAns", "TvwAnsSelected",
                              "Simlet_Mqus", "Simlet_SubQus", "Simlet_Ans", "Testlet_Scmqus", "Testlet_ScsubQus",
                              "Testlet_ScAns", "DragNDrop", "Simulator_commands", "Simulator_Confpath", "ResultsBrief"})
            QVERIFY2(tables.contains(QString::fromLatin1(t)), t);
    }

    void roundsHalfToEven_data()
    {
        // Ties go to the even neighbour for both signs. The result must fit a signed 16-bit
        // integer (-32768..32767): 32767.5 ties to 32768, which is out of range; -32768.5 ties to
        // the even -32768, which fits; -32769 is out.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("fits");
        QTest::newRow("2.5") << 2.5 << 2 << true;
        QTest::newRow("3.5") << 3.5 << 4 << true;
        QTest::newRow("-2.5") << -2.5 << -2 << true;
        QTest::newRow("-3.5") << -3.5 << -4 << true;
        QTest::newRow("2.4999") << 2.4999 << 2 << true;
        QTest::newRow("32767.4") << 32767.4 << 32767 << true;
        QTest::newRow("32767.5 overflows") << 32767.5 << 0 << false;
        QTest::newRow("-32768.5 rounds to -32768") << -32768.5 << -32768 << true;
        QTest::newRow("-32769") << -32769.0 << 0 << false;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QFETCH(bool, fits);
        // An empty optional means the rounded value left the 16-bit range; expected is read only
        // when the value fits.
        const auto r = rounding::toInt16(value);
        QCOMPARE(r.has_value(), fits);
        if (fits)
            QCOMPARE(int(*r), expected);
    }

    void twipsAndColours()
    {
        // 1440 twips are 96 px, so one pixel is 15 twips: 240/15=16, 120/15=8, 11415/15=761,
        // 1095/15=73.
        QCOMPARE(twips::toPx(1440), 96);
        QCOMPARE(twips::rect(240, 120, 11415, 1095), QRect(16, 8, 761, 73));
        // 0xC0FFC0 has equal low and high bytes, so it cannot show the byte order; the next line
        // does.
        QCOMPARE(colors::fromNumber(0xC0FFC0), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(colors::fromNumber(0xC0C0FF), QColor(0xFF, 0xC0, 0xC0));   // &HBBGGRR: red is the low byte
        // toNumber reverses fromNumber: pink (FF,C0,C0) goes back to 0xC0C0FF.
        QCOMPARE(colors::toNumber(QColor(0xFF, 0xC0, 0xC0)), 0xC0C0FFu);
    }

    void dataSourceIsRewrittenAndResolved()
    {
        // Writing the same name twice replaces the path, so resolve returns the later one.
        datasource::write(QStringLiteral("rivo"), QStringLiteral("/old/place/bank.mdb"));
        datasource::write(QStringLiteral("rivo"), QStringLiteral("/new/place/bank.mdb"));
        QCOMPARE(datasource::resolve(QStringLiteral("rivo")), QStringLiteral("/new/place/bank.mdb"));
        // write also leaves fixed keys under the name in the per-user ODBC.INI settings and lists
        // the name under "ODBC Data Sources".
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ODBC"), QStringLiteral("ODBC.INI"));
        QCOMPARE(s.value(QStringLiteral("rivo/DriverID")).toInt(), 25);
        QCOMPARE(s.value(QStringLiteral("rivo/Engines/Jet/MaxBufferSize")).toInt(), 2048);
        QCOMPARE(s.value(QStringLiteral("ODBC Data Sources/rivo")).toString(), QStringLiteral("MIcrosoft Access Driver (*.mdb)"));
        // A name that was never written resolves to an empty string.
        QVERIFY(datasource::resolve(QStringLiteral("unknown")).isEmpty());
    }

    void formRegistryLoadsOnceAndUnloadsExplicitly()
    {
        g_loads = g_unloads = 0;
        g_refuse = false;
        // Start from an empty registry so no instance from an earlier test is found.
        forms::destroyAll();
        QVERIFY(forms::unload<frmProbe>());          // not there: nothing happens
        // get creates the window once, names it after its class and returns the same pointer on
        // later calls. Creating it does not load it, so formLoad has not run yet.
        frmProbe *f = forms::get<frmProbe>();
        QCOMPARE(f->objectName(), QStringLiteral("frmProbe"));
        f->value = 7;                                // a public member only creates the window
        QVERIFY(!f->isLoaded());
        QCOMPARE(forms::get<frmProbe>(), f);
        // Loading through the registry and then through the form runs formLoad only once, and
        // value keeps the 7 set before the load.
        forms::load<frmProbe>();
        f->load();
        QCOMPARE(g_loads, 1);
        QCOMPARE(f->value, 7);

        g_refuse = true;
        // A refused formQueryUnload makes unload return false and leaves the window loaded.
        QVERIFY(!f->unload());
        QVERIFY(forms::isLoaded<frmProbe>());
        g_refuse = false;
        // The accepted unload runs formUnload once and removes the window from the registry, so
        // the next get builds a new instance.
        QVERIFY(forms::unload<frmProbe>());
        QCOMPARE(g_unloads, 1);
        QVERIFY(!forms::exists<frmProbe>());
        QVERIFY(forms::get<frmProbe>() != nullptr);
        QCOMPARE(forms::get<frmProbe>()->value, 0);  // a fresh instance
        // Leave the registry empty for the tests that follow.
        forms::destroyAll();
    }

    // A window that ends while nested loops run over it: a box, a modal window with a
    // box over it, its own closing question, the printer dialog.
    void windowEndingUnderOpenLoops_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("box") << "box";
        QTest::newRow("modal window and a box over it") << "modal";
        QTest::newRow("its own closing question") << "question";
        QTest::newRow("printer dialog") << "printer";
    }
    // Each row ends the probe from a handler that runs while a nested loop is open over it. The
    // window must not be deleted under those loops: once they return, the QPointer still holds it
    // and it reports hasEnded. Only after the loop depth is back to 0 may it go.
    void windowEndingUnderOpenLoops()
    {
        QFETCH(QString, open);
        TestDb bank;
        g_loads = g_unloads = 0;
        g_refuse = false;
        frmProbe *probe = forms::get<frmProbe>();
        probe->showForm();
        // Wait until the probe is active so the boxes and the modal window open over it.
        QVERIFY(QTest::qWaitForWindowActive(probe));
        // A QPointer turns null when its object is deleted, so it shows whether the probe outlived
        // the loops.
        QPointer<frmProbe> guard(probe);
        QPointer<frmProbeModal> modal;
        RealBoxes real;
        LeftoverBoxes watchdog;
        // Stays -1 unless endProbe ran; the final check proves the handler ran, and at which
        // depth.
        int depthWhenEnded = -1;
        bool aliveAfterLoops = false;
        // Clears g_askOnce so the unload inside the handler asks nothing, then requires that
        // unload to be accepted.
        auto endProbe = [&] {
            depthWhenEnded = nestedloops::depth();
            g_askOnce = false;
            QVERIFY(probe->unload());
        };

        if (open == QLatin1String("box")) {
            whenBoxOpen(QStringLiteral("Keep going?"), [&](QMessageBox *) { endProbe(); });
            // Ending the probe closes the box open over it, so the box returns Cancel.
            QCOMPARE(MsgBox::show(QStringLiteral("Keep going?"), MsgBox::YesNoCancel), int(MsgBox::Cancel));
            aliveAfterLoops = guard && probe->hasEnded();
        } else if (open == QLatin1String("modal")) {
            whenModal([&](QWidget *w) {
                modal = qobject_cast<frmProbeModal *>(w);
                QVERIFY(modal);
                whenBoxOpen(QStringLiteral("Over the modal window"), [&](QMessageBox *) { endProbe(); });
                QCOMPARE(MsgBox::show(QStringLiteral("Over the modal window"), MsgBox::OkCancel), int(MsgBox::Cancel));
                // The modal window shown over the probe ends together with it.
                QVERIFY(modal && modal->hasEnded());
            });
            forms::get<frmProbeModal>()->showModal();
            aliveAfterLoops = guard && probe->hasEnded() && modal && modal->hasEnded();
        } else if (open == QLatin1String("question")) {
            // The probe's own formQueryUnload opens "Close it?", and the handler ends the probe
            // from inside that box. The outer unload call must still return true.
            g_askOnce = true;
            whenBoxOpen(QStringLiteral("Close it?"), [&](QMessageBox *) { endProbe(); });
            QVERIFY(probe->unload());
            aliveAfterLoops = guard && probe->hasEnded();
        } else {
            // Output goes to a PDF in the test database folder; ending the probe cancels the
            // dialog, so no file may appear.
            const QString pdf = bank.folder() + QStringLiteral("/printed.pdf");
            printing::setPdfOutput(pdf);
            whenModal([&](QWidget *w) {
                QVERIFY(qobject_cast<QPrintDialog *>(w));
                endProbe();
            });
            QString error;
            QCOMPARE(printing::printWidget(probe, probe->client(), false, &error), printing::Outcome::Cancelled);
            // Clear the PDF output so later tests do not print to this file.
            printing::setPdfOutput(QString());
            QVERIFY(!QFile::exists(pdf));
            aliveAfterLoops = guard && probe->hasEnded();
        }

        // In the modal row, two loops are open (the modal window's and the box's); every other row
        // has one.
        QCOMPARE(depthWhenEnded, open == QLatin1String("modal") ? 2 : 1);
        QVERIFY2(aliveAfterLoops, "a window was destroyed while a loop ran over it");
        // formUnload ran once, although the unload was requested from inside a loop.
        QCOMPARE(g_unloads, 1);
        QCOMPARE(watchdog.answered(), QStringList());   // every box closed with the window
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(nestedloops::depth(), 0);
        QTRY_VERIFY(!guard && !modal);   // and then it goes
    }

    void controlArrayElementsCopyTheTemplate()
    {
        QWidget host;
        ControlArray<QLabel> lines;
        // init creates the template widget at index 0 under host with the given name.
        QLabel *first = lines.init(&host, QStringLiteral("lblQuestion"), [](QWidget *p) { return new QLabel(p); });
        first->setGeometry(10, 20, 300, 40);
        first->setText(QStringLiteral("template"));
        first->setWordWrap(true);
        // load(2) creates an element named "lblQuestion(2)" in the same parent, copying the
        // template's geometry, text and word wrap, and leaves it hidden.
        QLabel *second = lines.load(2);
        QCOMPARE(second->objectName(), QStringLiteral("lblQuestion(2)"));
        QCOMPARE(second->parentWidget(), &host);
        QCOMPARE(second->geometry(), first->geometry());
        QCOMPARE(second->text(), QStringLiteral("template"));
        QVERIFY(second->wordWrap());
        QVERIFY(second->isHidden());
        // Loading an index that exists returns the same widget. Index 1 was never loaded, so the
        // array may have gaps, and ubound is the highest index, 2.
        QCOMPARE(lines.load(2), second);
        QCOMPARE(lines.ubound(), 2);
        QVERIFY(!lines.exists(1));
        // Only index 0, the template, remains afterwards.
        lines.unloadAllButFirst();
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines[0], first);
    }

    void scriptedMessageBoxesAreRecordedAndAnswered()
    {
        MsgBox::clear();
        MsgBox::queueAnswer(MsgBox::No);
        // Takes the queued No. Both boxes are recorded in the order shown, and the first keeps its
        // own title.
        QCOMPARE(MsgBox::show(QStringLiteral("Do you want to end the exam"), MsgBox::YesNo | MsgBox::Question,
                              QStringLiteral("End Exam")),
                 int(MsgBox::No));
        // With the default buttons, the box returns Ok without a queued answer.
        QCOMPARE(MsgBox::show(QStringLiteral("Plain")), int(MsgBox::Ok));
        QCOMPARE(MsgBox::shown().size(), 2);
        QCOMPARE(MsgBox::shown().first().title, QStringLiteral("End Exam"));
        // A box shown without a title is recorded with the default title.
        QCOMPARE(MsgBox::last().title, QStringLiteral("Quizmere"));
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
