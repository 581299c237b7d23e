// Start-up on a bank or settings store the program cannot use as it is: locked by
// another program, read-only, or a settings store that cannot be written.
#include "app/startup.h"
#include "platform/database.h"
#include "platform/datasource.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace testing;

namespace {
// While alive, file access is checked as an ordinary user: root would be allowed
// to write anywhere, so a test running as root acts as "nobody" for the while.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
#ifdef Q_OS_UNIX
        // The call changes only the effective user id, so the process keeps its root rights in
        // reserve and the destructor can switch back. If seteuid fails, m_switched stays false and
        // the test simply runs as root.
        if (geteuid() == 0)
            m_switched = seteuid(65534) == 0;
#endif
    }
    // Switches back only when the constructor switched. A failed return aborts the whole run,
    // because every later test would otherwise run with the wrong user's file rights.
    ~AsOrdinaryUser()
    {
#ifdef Q_OS_UNIX
        if (m_switched && seteuid(0) != 0)
            qFatal("cannot return to the original user");
#endif
    }
    // Copying is deleted so that exactly one object undoes the switch; a copy would call
    // seteuid(0) a second time.
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    // True only after a successful seteuid in the constructor; it alone decides whether the
    // destructor switches back.
    bool m_switched = false;
};

// Read and execute for everyone but no write bits. The execute bits keep a folder with these
// permissions enterable, so the bank inside it can still be opened for reading.
const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                           | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
// The same bits plus write for everyone. The tests put these back on the bank and its folder so
// the temporary directories can be removed afterwards.
const QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                           | QFileDevice::WriteOther;
} // namespace

// Each fault test runs the program's Main on a TestDb folder and expects a non-zero status,
// exactly one message box naming the problem, no open database and no login form. The shared
// temporary folder m_settings holds the user settings between tests.
class TestStartupFaults : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;

    // QSettings::setPath moves where native-format user-scope settings are kept, for every
    // QSettings object created afterwards. The program under test then reads and writes there.
    void useSettingsFolder(const QString &folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

private slots:
    // From here on no test touches the real user settings; they go to m_settings, which lives as
    // long as the test object.
    void initTestCase()
    {
        initApplication();
        useSettingsFolder(m_settings.path());
    }

    // Runs after every test function and every data row, even when a failed check left the test
    // early. It sets the busy timeout back to 5000 after the locked-bank test lowered it, and
    // points settings back at m_settings after tests that redirected them.
    void cleanup()
    {
        db::setBusyTimeout(5000);
        useSettingsFolder(m_settings.path());
    }

    // Both rows keep a write transaction open. BEGIN EXCLUSIVE also blocks readers, while BEGIN
    // IMMEDIATE still lets them read, so the program must report a lock whether it fails while
    // reading or while writing.
    void lockedBankIsReportedAsBusy_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("held for writing, reading blocked") << "BEGIN EXCLUSIVE";
        QTest::newRow("held for writing, reading allowed") << "BEGIN IMMEDIATE";
    }
    void lockedBankIsReportedAsBusy()
    {
        QFETCH(QString, lock);
        TestDb bank(false);
        {
            // Another program holds the bank.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            // A second connection under its own name opens the same bank file, so its lock is
            // separate from the connection Main opens.
            other.setDatabaseName(bank.bankPath());
            QVERIFY(other.open());
            QSqlQuery hold(other);
            QVERIFY(hold.exec(lock));
            // The uncommitted update holds the write lock in both rows. Its value of 13 must
            // vanish with the rollback; the final check expects the original 12.
            QVERIFY(hold.exec(QStringLiteral("UPDATE user_font SET font_size = 13")));

            // A short timeout makes Main give up on the lock quickly instead of waiting; cleanup
            // sets it back.
            db::setBusyTimeout(200);
            MsgBox::clear();
            QVERIFY(Main(bank.folder()) != 0);
            QCOMPARE(MsgBox::shown().size(), 1);
            const QString text = MsgBox::last().text;
            // The message must give the bank path with native separators. It must call the bank
            // busy or locked, and must not misreport it as a file that is not a question bank.
            QVERIFY2(text.contains(QDir::toNativeSeparators(bank.bankPath())), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("busy or locked by another program")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("not a question-bank database")), qPrintable(text));
            QVERIFY(!db::isOpen());
            QVERIFY(!forms::find("frmLogin"));

            // Rolling back drops both the lock and the change to 13. finish and close release the
            // connection before it is removed.
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            hold.finish();
            other.close();
        }
        // This runs after the block so that `other` is already destroyed. Qt warns when a
        // connection is removed while a QSqlDatabase object still refers to it.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        // Once the other program lets go, the same bank opens, unchanged.
        MsgBox::clear();
        // With the lock gone, Main succeeds on the same folder and shows no message. font_size
        // still reads 12 because the 13 was never committed.
        QCOMPARE(Main(bank.folder()), 0);
        QVERIFY(MsgBox::shown().isEmpty());
        QCOMPARE(db::scalar(QStringLiteral("SELECT font_size FROM user_font")).toInt(), 12);
    }

    void unwritableSettingsAreNamed()
    {
        TestDb bank(false);
        // A plain file stands where the settings folder would have to be created.
        QTemporaryDir root;
        // The blocker is an empty ordinary file. No folder can be created beneath a file whatever
        // the user's rights, so this test needs neither permission changes nor AsOrdinaryUser.
        const QString blocker = root.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Settings now point below the plain file; cleanup points them back at m_settings
        // afterwards.
        useSettingsFolder(blocker + QStringLiteral("/settings"));

        MsgBox::clear();
        QVERIFY(Main(bank.folder()) != 0);
        QCOMPARE(MsgBox::shown().size(), 1);
        const QString text = MsgBox::last().text;
        // The message names the exact settings file the program tried, which must lie under the
        // blocker. It must say the file cannot be written, not that something does not exist.
        QVERIFY2(text.contains(QDir::toNativeSeparators(datasource::settingsFile())), qPrintable(text));
        QVERIFY2(datasource::settingsFile().startsWith(blocker), qPrintable(datasource::settingsFile()));
        QVERIFY2(text.contains(QStringLiteral("cannot be written")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("does not exist")), qPrintable(text));
        QVERIFY(!db::isOpen());
        QVERIFY(!forms::find("frmLogin"));
    }

    // One row makes only the bank file read-only, the other only its folder, where no new file can
    // be created next to the bank.
    void readOnlyBankIsFoundAtStart_data()
    {
        QTest::addColumn<bool>("fileReadOnly");
        QTest::addColumn<bool>("folderReadOnly");
        QTest::newRow("read-only file") << true << false;
        QTest::newRow("read-only folder") << false << true;
    }
    void readOnlyBankIsFoundAtStart()
    {
        QFETCH(bool, fileReadOnly);
        QFETCH(bool, folderReadOnly);
#ifndef Q_OS_UNIX
        if (folderReadOnly)
            QSKIP("A read-only folder attribute does not stop new files here.");
#endif
        TestDb bank(false);
        // Settings that the ordinary user may write.
        QTemporaryDir settings;
        // The ordinary user that Main runs as below must still be able to write settings. Only the
        // bank fault is then reported.
        QVERIFY(QFile::setPermissions(settings.path(), kWritable));
        useSettingsFolder(settings.path());

        // The size is taken first so that the end of the test can show Main wrote nothing into the
        // bank.
        const qint64 sizeBefore = QFileInfo(bank.bankPath()).size();
        QVERIFY(QFile::setPermissions(bank.bankPath(), fileReadOnly ? kReadOnly : kWritable));
        // Both items are always set, either to read-only or to kWritable, so each row has exactly
        // one read-only item.
        QVERIFY(QFile::setPermissions(bank.folder(), folderReadOnly ? kReadOnly : kWritable));

        MsgBox::clear();
        int status = 0;
        {
            // Main runs as the ordinary user so the read-only bits take effect even under root.
            // db::close runs in the same scope, so any connection Main left open is closed before
            // the user switches back.
            AsOrdinaryUser user;
            status = Main(bank.folder());
            db::close();
        }
        // Write rights come back before any check, because a failing QVERIFY returns at once and
        // would otherwise leave the folder read-only.
        QVERIFY(QFile::setPermissions(bank.folder(), kWritable));
        QVERIFY(QFile::setPermissions(bank.bankPath(), kWritable));

        QVERIFY(status != 0);
        QCOMPARE(MsgBox::shown().size(), 1);
        const QString text = MsgBox::last().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(bank.bankPath())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("read-only")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("needs to write there")), qPrintable(text));
        QVERIFY(!forms::find("frmLogin"));
        // Nothing was changed or left behind.
        QCOMPARE(QFileInfo(bank.bankPath()).size(), sizeBefore);
        // Besides the unchanged size, the folder must hold only the bank file, so no journal or
        // other file was created there.
        QCOMPARE(QDir(bank.folder()).entryList(QDir::Files),
                 QStringList{QString::fromLatin1(app::kBankFileName)});
    }

    // TestDb's own connection runs with synchronous 0. After db::close, Main opens the same folder
    // itself and must use a non-zero setting.
    void testBanksSkipDiskSyncsButTheProgramDoesNot()
    {
        TestDb bank;
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 0);
        db::close();
        QCOMPARE(Main(bank.folder()), 0);
        QVERIFY(db::scalar(QStringLiteral("PRAGMA synchronous")).toInt() != 0);
    }
};

QTEST_MAIN(TestStartupFaults)
#include "tst_startupfaults.moc"
