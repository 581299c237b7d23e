// The Help menu as a candidate uses it: contents, disclaimer, F1 and the about box.
#include "app/frmabout.h"
#include "app/frmlogin.h"
#include "app/helpmenu.h"
#include "app/helpwindow.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

using namespace testing;

namespace {
// The help that the build compiled into its program folder.
QString builtHelpFolder()
{
    // QUIZMERE_PROGRAM_DIR is a string literal joined with "/help" at compile time. An empty
    // result means the .qch file is not there.
    const QString folder = QStringLiteral(QUIZMERE_PROGRAM_DIR "/help");
    return QFileInfo::exists(folder + QStringLiteral("/Pelgrin.qch")) ? folder : QString();
}

// Copies both help files into the help subfolder of the bank's folder, which is where these tests
// expect the program to find them. A failing QVERIFY here returns only from this helper, so the
// calling test goes on and may report further failures.
void installHelp(const TestDb &bank)
{
    const QString from = builtHelpFolder();
    QVERIFY2(!from.isEmpty(), "the compiled help was not found beside the build");
    QDir(bank.folder()).mkpath(QStringLiteral("help"));
    for (const char *name : {"Pelgrin.qch", "Pelgrin.qhc"})
        QVERIFY(QFile::copy(from + QLatin1Char('/') + QLatin1String(name),
                            bank.folder() + QStringLiteral("/help/") + QLatin1String(name)));
}

// Shows the login window and makes it active so menu triggers and key clicks reach it.
frmLogin *openLogin()
{
    frmLogin *login = forms::get<frmLogin>();
    login->showForm();
    QApplication::setActiveWindow(login);
    return login;
}

// Returns null while no help window is loaded, so callers check it before use.
HelpWindow *helpWindow() { return static_cast<HelpWindow *>(forms::find("HelpWindow")); }

QString pageTitle() { return child<QTextBrowser>(helpWindow(), "helpPage")->documentTitle(); }

// Walks the contents depth first, each title followed by its children's titles, so a topic is
// found at any depth.
QStringList titles(const QAbstractItemModel *model, const QModelIndex &parent = {})
{
    QStringList result;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        result << index.data().toString() << titles(model, index);
    }
    return result;
}

// A modal window with the Help menu, as the review list is.
class ModalWithHelp : public Form {
    Q_OBJECT
public:
    // A form whose only addition is the Help menu under the name mnuHelp. It is shown modally
    // below to see how the about box behaves when opened from a modal window.
    ModalWithHelp()
    {
        addHelpMenu(menuBar(), "mnuHelp");
    }
};
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Contents opens the help window on the start page titled Quizmere Help.
    void contentsShowOurTopics()
    {
        TestDb bank;
        installHelp(bank);
        frmLogin *login = openLogin();
        trigger(login, "mnuCont");
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(pageTitle(), QStringLiteral("Quizmere Help"));

        auto *contents = child<QHelpContentWidget>(helpWindow(), "helpContents");
        // Waits, because the contents model may still be empty right after the window shows.
        QTRY_VERIFY(contents->model()->rowCount() > 0);
        const QStringList topics = titles(contents->model());
        for (const char *t : {"Logging in", "Signing up a new user", "Choosing a mode", "Learn-mode settings",
                              "Taking an exam", "Bookmarks", "Question types", "Grading and saved results",
                              "Software Licence Agreement"})
            QVERIFY2(topics.contains(QLatin1String(t)), t);

        // Choosing an entry of the contents shows its page.
        const QModelIndexList found = contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole,
                                                               QStringLiteral("Bookmarks"), 1, Qt::MatchRecursive);
        // MatchRecursive searches the whole tree and exactly one hit is expected, so a second
        // Bookmarks entry would fail here.
        QCOMPARE(found.size(), 1);
        contents->setCurrentIndex(found.first());
        // Return on the current entry opens its page, which is checked by title and by a phrase
        // from its text.
        QTest::keyClick(contents, Qt::Key_Return);
        QCOMPARE(pageTitle(), QStringLiteral("Bookmarks"));
        QVERIFY(child<QTextBrowser>(helpWindow(), "helpPage")->toPlainText().contains(QStringLiteral("bookmark box")));
        QVERIFY(MsgBox::shown().isEmpty());
    }

    // The Disclaimer entry opens the licence page.
    void disclaimerAndF1()
    {
        TestDb bank;
        installHelp(bank);
        frmLogin *login = openLogin();
        trigger(login, "mnuDisc");
        QCOMPARE(pageTitle(), QStringLiteral("Software Licence Agreement"));
        QVERIFY(child<QTextBrowser>(helpWindow(), "helpPage")->toPlainText().contains(QStringLiteral("licensed, not sold")));

        // F1 in a window with the Help menu opens the contents at the start page.
        helpWindow()->unload();
        // The help window is unloaded first, so F1 has to create it anew; the login window must be
        // active to receive the key.
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        QTest::keyClick(login, Qt::Key_F1);
        // Polls, since the help window may appear only after the key event has been handled.
        QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(pageTitle(), QStringLiteral("Quizmere Help"));
    }

    // Two broken setups: no help folder at all, and both files filled with bytes that are not help
    // data.
    void missingHelpShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no help folder") << QByteArray();
        QTest::newRow("damaged help files") << QByteArrayLiteral("not a help file");
    }
    void missingHelpShowsNothing()
    {
        QFETCH(QByteArray, content);
        TestDb bank;
        if (!content.isEmpty()) {
            QDir(bank.folder()).mkpath(QStringLiteral("help"));
            for (const char *name : {"/help/Pelgrin.qch", "/help/Pelgrin.qhc"}) {
                QFile f(bank.folder() + QLatin1String(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
        }
        frmLogin *login = openLogin();
        trigger(login, "mnuCont");
        trigger(login, "mnuDisc");
        QVERIFY(QTest::qWaitForWindowActive(login));
        QTest::keyClick(login, Qt::Key_F1);
        // Pending events are processed so that a help window opened by a queued event would exist
        // before the check.
        QCoreApplication::processEvents();
        QVERIFY(!forms::exists<HelpWindow>());
        QVERIFY(MsgBox::shown().isEmpty());
        QVERIFY(login->isLoaded() && login->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // The damaged collection file must still hold its original bytes, so trying to open help
        // does not rewrite it.
        if (!content.isEmpty()) {
            QFile collection(bank.folder() + QStringLiteral("/help/Pelgrin.qhc"));
            QVERIFY(collection.open(QIODevice::ReadOnly));
            QCOMPARE(collection.readAll(), content);
        }
    }

    // Four ways of closing the about box, each of which must leave the login window open.
    void aboutBoxBesideTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("title bar") << "close";
    }
    void aboutBoxBesideTheWindow()
    {
        QFETCH(QString, how);
        TestDb bank;
        frmLogin *login = openLogin();
        trigger(login, "mnuAbout");
        auto *about = static_cast<frmAbout *>(forms::find("frmAbout"));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quizmere"));
        QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 2.1.0"));
        QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Quizmere for Quillmarsh - QM0-417"));
        // isVisibleTo checks that these widgets are hidden within the box itself, whatever the
        // box's own visibility.
        QVERIFY(!child<QWidget>(about, "cmdSysInfo")->isVisibleTo(about));
        QVERIFY(!child<QWidget>(about, "lblDisclaimer")->isVisibleTo(about));
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());

        // Asked again, the open box comes forward: still one box.
        trigger(login, "mnuAbout");
        // A second request must bring forward the same instance, not open another box.
        QCOMPARE(forms::find("frmAbout"), about);

        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (how == QLatin1String("OK"))
            click(about, "cmdOK");
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->close();
        QVERIFY(!forms::exists<frmAbout>());
        QVERIFY(login->isLoaded() && login->isVisible());
    }

    // The callback passed to whenModal runs every check while the host is modal, then unloads the
    // host. The flags it sets are read after showModal.
    void aboutBoxFromAModalWindowIsModal()
    {
        TestDb bank;
        auto *host = forms::get<ModalWithHelp>();
        bool wasModal = false;
        bool blocksHost = false;
        whenModal([&](QWidget *) {
            trigger(host, "mnuAbout");
            QWidget *about = forms::find("frmAbout");
            wasModal = about && about->isVisible() && about->windowModality() == Qt::ApplicationModal;
            blocksHost = QApplication::activeModalWidget() == about;
            click(about, "cmdOK");
            host->unload();
        });
        host->showModal();
        QVERIFY(wasModal);
        QVERIFY(blocksHost);
        QVERIFY(!forms::exists<frmAbout>());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
