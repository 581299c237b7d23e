/*
 * Holds the program folder and the exit handler in file-scope state and resolves relative names
 * against that folder. Every ending goes through endProgram. When a test handler is set it is
 * called instead. Otherwise the database is closed, C streams are flushed, and std::_Exit ends the
 * process without running atexit handlers or static destructors.
 */
#include "platform/programfolder.h"

#include "platform/database.h"
#include "platform/launcher.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
QString g_folder;
ExitHandler g_exit;
bool g_ending = false;
} // namespace

QString programFolder() { return g_folder; }

void setProgramFolder(const QString &folder)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    g_folder = clean;
}

QString programFile(const QString &relative)
{
    // Paths stored in the bank may use either separator, whatever the platform.
    const QString rel = QString(relative.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty and absolute names are refused. The prefix check after cleaning refuses names that
    // climb out; for example, "../x" cleans to a path beside the folder.
    if (rel.isEmpty() || QDir::isAbsolutePath(rel))
        return {};
    const QString base = QDir::cleanPath(g_folder);
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + rel);
    if (!full.startsWith(base + QLatin1Char('/')))
        return {};
    return full;
}

void setExitHandler(ExitHandler handler) { g_exit = std::move(handler); }

void setEnding(bool ending) { g_ending = ending; }
bool isEnding() { return g_ending; }

void endProgram(int status)
{
    if (g_exit) {
        g_exit(status);
        return;
    }
    db::close();
    std::fflush(nullptr);
    std::_Exit(status);
}

QString launcherCommand(const QString &folder)
{
    const QString path = QDir::toNativeSeparators(folder);
    const QString marker = QStringLiteral("Dozu Vorudo") + QDir::separator();
    // The command keeps the path up to and including the first marker folder and appends the
    // launcher's name; with no marker the command is empty.
    const int pos = path.indexOf(marker, 0, Qt::CaseSensitive);
    if (pos < 0)
        return {};
    return path.left(pos) + marker + QStringLiteral("Torlen");
}

} // namespace app

void ExitProgram()
{
    const QString command = app::launcherCommand(app::programFolder());
    if (!command.isEmpty())
        launcher::start(command);
    app::endProgram(0);
}
