// The user data source that names the bank file, kept in the user's native
// settings store under ODBC/ODBC.INI (the registry on Windows).
#pragma once

#include <QString>

namespace datasource {

// Writes the entry of data source `name` for the database file `databasePath`.
// False when the entry could not be stored (the settings store cannot be written).
bool write(const QString &name, const QString &databasePath);

// Where the entries are kept: the settings file (or the registry key on Windows).
QString settingsFile();

// The database file the entry of `name` points at; empty when there is none.
QString resolve(const QString &name);

} // namespace datasource
