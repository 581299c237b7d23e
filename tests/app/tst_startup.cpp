// Start-up on a good or a bad bank, the data source, and the program exit.
#include "app/frmlogin.h"
#include "app/startup.h"
#include "platform/database.h"
#include "platform/datasource.h"
#include "platform/msgbox.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // A good bank folder makes Main return 0, point the "rivo" data source at the bank file, open
    // the database and show the login window without any message.
    void mainWritesDataSourceAndShowsLogin()
    {
        TestDb bank(false);
        QCOMPARE(Main(bank.folder()), 0);
        // resolve may return native separators, so the path is converted to forward slashes before
        // it is compared.
        QCOMPARE(QDir::fromNativeSeparators(datasource::resolve(QStringLiteral("rivo"))), bank.bankPath());
        QVERIFY(db::isOpen());
        auto *login = forms::find("frmLogin");
        QVERIFY(login && login->isLoaded() && login->isVisible());
        QCOMPARE(login->windowTitle(), QStringLiteral("LOGIN"));
        QVERIFY(MsgBox::shown().isEmpty());

        // A program folder moved elsewhere is picked up by the next start.
        TestDb moved(false);
        // A second bank folder at a new path must replace the data source's path, not keep the
        // first one.
        QCOMPARE(Main(moved.folder()), 0);
        QCOMPARE(QDir::fromNativeSeparators(datasource::resolve(QStringLiteral("rivo"))), moved.bankPath());
    }

    // Each row names a way to spoil the bank file and a phrase the start-up error message must
    // contain.
    void badBankIsReportedAndNothingCreated_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("not a database") << "garbage" << "is not a question-bank database";
        QTest::newRow("empty file") << "empty" << "The table \"Questions\" is missing";
        QTest::newRow("table dropped") << "drop" << "The table \"user_font\" is missing";
    }
    void badBankIsReportedAndNothingCreated()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        TestDb bank(false);
        // The table is dropped through a normal open and close, so the file stays a valid database
        // that lacks only user_font.
        if (damage == QLatin1String("drop")) {
            QVERIFY(db::open(bank.bankPath()).ok());
            db::execute(QStringLiteral("DROP TABLE user_font"));
            db::close();
        } else {
            QFile f(bank.bankPath());
            // Opening with Truncate leaves an empty file; "garbage" then fills it with 4096 bytes
            // that are not a database.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (damage == QLatin1String("garbage"))
                f.write(QByteArray(4096, 'x'));
            f.close();
            if (damage == QLatin1String("missing"))
                QVERIFY(QFile::remove(bank.bankPath()));
        }
        // Taken before Main, so the check at the end can show that a failed start neither writes
        // to nor creates the bank file.
        const qint64 sizeBefore = QFileInfo(bank.bankPath()).size();

        MsgBox::clear();
        // A failed start returns nonzero and shows exactly one message, which names the file by
        // its native path and the reason.
        QVERIFY(Main(bank.folder()) != 0);
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY2(MsgBox::last().text.contains(QDir::toNativeSeparators(bank.bankPath())), qPrintable(MsgBox::last().text));
        QVERIFY2(MsgBox::last().text.contains(reason), qPrintable(MsgBox::last().text));
        QVERIFY(!forms::find("frmLogin"));
        QVERIFY(!db::isOpen());
        if (damage == QLatin1String("missing"))
            QVERIFY(!QFile::exists(bank.bankPath()));
        else
            QCOMPARE(QFileInfo(bank.bankPath()).size(), sizeBefore);
    }

    // The launcher command is the path up to the first "Dozu Vorudo" folder followed by "/Torlen".
    // The match is case-sensitive and needs a folder below it; otherwise the command is empty.
    void launcherCommandFollowsTheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("command");
        QTest::newRow("below") << "/suite/Dozu Vorudo/Exam" << "/suite/Dozu Vorudo/Torlen";
        QTest::newRow("twice: first wins") << "/a/Dozu Vorudo/b/Dozu Vorudo/c" << "/a/Dozu Vorudo/Torlen";
        QTest::newRow("other case") << "/suite/dozu vorudo/Exam" << "";
        QTest::newRow("the folder itself") << "/suite/Dozu Vorudo" << "";
        QTest::newRow("elsewhere") << "/opt/quizmere" << "";
    }
    void launcherCommandFollowsTheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, command);
        // Expected paths are written with forward slashes and converted, so the rows hold on any
        // platform.
        QCOMPARE(app::launcherCommand(folder), QDir::toNativeSeparators(command));
    }

    void exitStartsTheLauncherThenEnds()
    {
        // Builds a suite folder holding an Exam subfolder and a Torlen shell script. When the
        // script runs, it creates the marker file.
        QTemporaryDir root;
        const QString suite = root.filePath(QStringLiteral("Dozu Vorudo"));
        QVERIFY(QDir().mkpath(suite + QStringLiteral("/Exam")));
        const QString marker = root.filePath(QStringLiteral("started"));
        QFile script(suite + QStringLiteral("/Torlen"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        script.close();
        // The script needs the owner's execute bit to be started as a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        resetExits();
        app::setProgramFolder(suite + QStringLiteral("/Exam"));
        // ExitProgram records exit code 0 and starts the launcher found from the program folder.
        ExitProgram();
        QCOMPARE(exits(), QList<int>{0});
        // The launcher runs in a separate process, so the marker is polled for up to 5000 ms
        // instead of being checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);

        // Without the folder in the path nothing is started, and the program still ends.
        resetExits();
        // The temporary root has no "Dozu Vorudo" folder in its path, so no launcher is found, yet
        // the exit is still recorded.
        app::setProgramFolder(root.path());
        ExitProgram();
        QCOMPARE(exits(), QList<int>{0});
    }

    void closingLoginEndsProgramButLoggingInDoesNot()
    {
        TestDb bank(false);
        QCOMPARE(Main(bank.folder()), 0);
        auto *login = forms::find("frmLogin");
        resetExits();
        // Closing the login window from its title bar ends the program with code 0.
        login->close();   // the title-bar close
        QCOMPARE(exits(), QList<int>{0});

        QCOMPARE(Main(bank.folder()), 0);
        resetExits();
        // Entering closes the login window but must not end the program, so no exit is recorded.
        click(forms::find("frmLogin"), "cmdEnter");
        QVERIFY(!forms::find("frmLogin"));
        QVERIFY(exits().isEmpty());
    }

    void exitCommandsEndTheProgram_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << "cmdExit";
        QTest::newRow("menu") << "mnuexit";
    }
    // The Exit button and the exit menu item both end the program with code 0.
    void exitCommandsEndTheProgram()
    {
        QFETCH(QString, control);
        TestDb bank(false);
        QCOMPARE(Main(bank.folder()), 0);
        resetExits();
        auto *login = forms::find("frmLogin");
        if (control == QLatin1String("cmdExit"))
            click(login, "cmdExit");
        else
            trigger(login, "mnuexit");
        QCOMPARE(exits(), QList<int>{0});
    }

    void databaseFailureAfterStartIsReportedOnceAndEnds()
    {
        TestDb bank;
        // With the fatal handler installed, the first failing query shows one message naming the
        // bad table and records exit code 2.
        app::installFatalDatabaseHandler();
        resetExits();
        MsgBox::clear();
        // The failing query may still throw after the handler runs; catching it lets the test go
        // on to check what the handler recorded.
        try {
            db::execute(QStringLiteral("SELECT * FROM Missing"));
        } catch (const db::DbError &) {
        }
        // Clears the handler so later failures in this process do not end the program.
        db::setFailureHandler({});
        QCOMPARE(exits(), QList<int>{2});
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY(MsgBox::last().text.contains(QStringLiteral("Missing")));
    }
};

// Expands to a main that creates the application object and runs every private slot of
// TestStartup.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
