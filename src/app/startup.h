// Program entry: registers the data source, opens the bank, shows the login window;
// and the one program exit.
#pragma once

#include <QString>
#include <functional>

namespace app {

inline constexpr const char *kBankFileName = "quillmarsh-Pelgo.mdb";
inline constexpr const char *kDataSourceName = "rivo";

// The folder that holds the program, without a trailing separator.
QString programFolder();
void setProgramFolder(const QString &folder);
// A file below the program folder named by `relative` ("/" or "\" separated);
// empty when the name would leave the folder.
QString programFile(const QString &relative);

// How the process ends; tests replace it to watch the exit instead.
using ExitHandler = std::function<void(int status)>;
void setExitHandler(ExitHandler handler);
// Ends the program with `status` through the exit handler.
void endProgram(int status);

// Wires the grade report, review list and saved-results windows into the
// program: their routes, and the program services they use.
void wireGrading();

// A database failure after start-up: one message naming it, then the program ends.
void installFatalDatabaseHandler();

// The command that ExitProgram starts for `folder`, or empty when it starts none.
QString launcherCommand(const QString &folder);

} // namespace app

// Writes the data source, opens the bank and shows the login window. Returns 0
// when the login window is up, a non-zero status when the bank could not be used
// (after a message naming the file).
int Main(const QString &programFolder);

// Starts the launcher when the program lies below a "Dozu Vorudo" folder, then
// ends the program at once.
void ExitProgram();
