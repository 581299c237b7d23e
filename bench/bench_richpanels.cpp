// Times showing and storing the hot-spot, tree-view, simlet, testlet and
// router-simulation questions of the delivered bank, each against 16 ms.
#include "logic/session.h"
#include "platform/programfolder.h"
#include "platform/database.h"
#include "support/richrowsB.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only when no platform is already set, so one can still
    // be chosen from the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::initApplication();
    const QString folder = QStringLiteral(QUIZMERE_PROGRAM_DIR);
    QTemporaryDir dir;
    const QString bankFile = dir.filePath(QStringLiteral("bank.mdb"));
    // The benchmark works on a copy of the bank in a temporary folder, so the QuestIds rows it
    // inserts never reach the delivered bank.
    if (!QFile::copy(folder + QStringLiteral("/quillmarsh-Pelgo.mdb"), bankFile) || !db::open(bankFile).ok()) {
        std::printf("build the program folder first (the delivered bank was not found in %s)\n", qPrintable(folder));
        return 1;
    }
    app::setProgramFolder(folder);
    // With 15 runs, index 15 / 2 = 7 of the sorted list is the exact middle value, the 8th of 15.
    constexpr int repetitions = 15;
    std::printf("%-5s %6s %14s %14s %8s\n", "type", "QId", "show (ms)", "store (ms)", "< 16 ms");
    for (const char *type : {"HS", "TW", "SML", "TL", "SIM"}) {
        const QString code = QString::fromLatin1(type);
        testing::PanelStand stand(code);
        for (db::Recordset rs(QStringLiteral("SELECT QId FROM Questions WHERE QType = ? ORDER BY QId"), {code}); !rs.eof();
             rs.moveNext()) {
            const int qid = rs.intField(0);
            // Before a question is shown, it gets a QuestIds row whose Index equals its QId.
            db::execute(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {qid, qid});
            QList<double> shows, stores;
            for (int i = 0; i < repetitions; ++i) {
                QElapsedTimer t;
                t.start();
                stand.show(qid);
                // Pending events are processed inside the timed span, so queued work from show()
                // is counted too.
                QApplication::processEvents();
                shows << t.nsecsElapsed() / 1e6;
                t.restart();
                stand.leave();
                QApplication::processEvents();
                stores << t.nsecsElapsed() / 1e6;
            }
            std::sort(shows.begin(), shows.end());
            std::sort(stores.begin(), stores.end());
            const double show = shows.at(repetitions / 2), store = stores.at(repetitions / 2);
            // Prints "yes" only when both medians are under 16 ms.
            std::printf("%-5s %6d %14.3f %14.3f %8s\n", type, qid, show, store, show < 16 && store < 16 ? "yes" : "NO");
        }
    }
    return 0;
}
