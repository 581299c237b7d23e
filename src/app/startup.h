// Program entry: registers the data source, opens the bank, shows the login window.
#pragma once

#include "platform/programfolder.h"

#include <QString>

namespace app {

inline constexpr const char *kBankFileName = "quillmarsh-Pelgo.mdb";
inline constexpr const char *kDataSourceName = "rivo";

// A database failure after start-up: one message naming it, then the program ends.
void installFatalDatabaseHandler();

} // namespace app

// Writes the data source, opens the bank and shows the login window. Returns 0
// when the login window is up, a non-zero status when the bank could not be used
// (after a message naming the file).
int Main(const QString &programFolder);
