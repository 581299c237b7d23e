/*
 * Records and reads a per-user data source entry that points at the bank file. write stores the
 * path under a group named after the source, along with fixed driver values, lists the source
 * under "ODBC Data Sources", flushes, and then confirms the entry by reading it back through
 * resolve. resolve reads only the DBQ key. Each function opens its own QSettings with the same
 * format, scope and names, so all of them address the same store.
 */
#include "platform/datasource.h"

#include <QSettings>

namespace datasource {

QString settingsFile()
{
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ODBC"), QStringLiteral("ODBC.INI"));
    return s.fileName();
}

bool write(const QString &name, const QString &databasePath)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope,
                QStringLiteral("ODBC"), QStringLiteral("ODBC.INI"));
    // Keys set here land under name/..., and Engines/Jet nests inside that group; both groups must
    // end before the list group is opened, so that it sits at the top level.
    s.beginGroup(name);
    s.setValue(QStringLiteral("DBQ"), databasePath);
    s.setValue(QStringLiteral("Description"), QStringLiteral("<Desired Description>"));
    s.setValue(QStringLiteral("Driver"), QStringLiteral("C:\\windows\\System\\odbcjt32.dll"));
    s.setValue(QStringLiteral("DriverID"), 25);
    s.setValue(QStringLiteral("FIL"), QStringLiteral("MS Access"));
    s.setValue(QStringLiteral("PWD"), QString());
    s.setValue(QStringLiteral("SafeTransactions"), 0);
    s.setValue(QStringLiteral("UID"), QStringLiteral("admin"));
    s.beginGroup(QStringLiteral("Engines/Jet"));
    s.setValue(QStringLiteral("ImplicitCommitSync"), QString());
    s.setValue(QStringLiteral("MaxBufferSize"), 2048);
    s.setValue(QStringLiteral("PageTimeout"), 5);
    s.setValue(QStringLiteral("Threads"), 3);
    s.setValue(QStringLiteral("UserCommitSync"), QStringLiteral("Yes"));
    s.endGroup();
    s.endGroup();
    s.beginGroup(QStringLiteral("ODBC Data Sources"));
    s.setValue(name, QStringLiteral("MIcrosoft Access Driver (*.mdb)"));
    s.endGroup();
    // Flushed before the status is read, so a failure to write the store shows up.
    s.sync();
    // The store may refuse quietly: check the status, then read the entry back.
    return s.status() == QSettings::NoError && resolve(name) == databasePath;
}

QString resolve(const QString &name)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope,
                QStringLiteral("ODBC"), QStringLiteral("ODBC.INI"));
    // The same name/DBQ key that write stores; a missing key gives an empty string.
    return s.value(name + QStringLiteral("/DBQ")).toString();
}

} // namespace datasource
