// The program folder (the bank, pictures, help and results beside the executable),
// files below it, and the one way the program ends.
#pragma once

#include <QString>
#include <functional>

namespace app {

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
// The program is on its way out: a fatal error is being reported, and the program ends
// once its message is closed. Nothing starts meanwhile (the exam clock stands still).
void setEnding(bool ending);
bool isEnding();

// The command that ExitProgram starts for `folder`, or empty when it starts none.
QString launcherCommand(const QString &folder);

} // namespace app

// Starts the launcher when the program lies below a "Dozu Vorudo" folder, then
// ends the program at once.
void ExitProgram();
