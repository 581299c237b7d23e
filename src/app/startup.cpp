/*
 * Starts the program. It writes the question bank's path under the data source name, resolves that
 * name, and opens the bank with a check for the built-in schema's tables. It then shows the login
 * window. A failed write or open shows a message and returns 1. installFatalDatabaseHandler turns
 * any later database failure into a message followed by endProgram(2).
 */
#include "app/startup.h"

#include "app/frmlogin.h"
#include "platform/database.h"
#include "platform/datasource.h"
#include "platform/msgbox.h"

#include <QDir>

namespace app {

void installFatalDatabaseHandler()
{
    db::setFailureHandler([](const QString &message) {
        // The ending flag is set before the message box opens, so it is already on while the box
        // waits.
        setEnding(true);
        MsgBox::show(QStringLiteral("A database error occurred and the program must end.\n\n%1").arg(message),
                     MsgBox::Critical);
        endProgram(2);
    });
}

} // namespace app

int Main(const QString &programFolder)
{
    app::setProgramFolder(programFolder);
    const QString bankPath = QDir::toNativeSeparators(app::programFolder() + QLatin1Char('/') + QLatin1String(app::kBankFileName));
    // The path is written at every start, so moving the program folder only changes the path
    // written next time.
    if (!datasource::write(QLatin1String(app::kDataSourceName), bankPath)) {
        MsgBox::show(QStringLiteral("The settings file \"%1\" cannot be written.\n\n"
                                    "The program records the path of the question bank \"%2\" there at every start.")
                         .arg(QDir::toNativeSeparators(datasource::settingsFile()), bankPath),
                     MsgBox::Critical);
        return 1;
    }

    // The connection finds the bank through the data source, as every start wrote it.
    const QString target = QDir::fromNativeSeparators(datasource::resolve(QLatin1String(app::kDataSourceName)));
    const db::OpenResult opened = db::open(target, db::schemaTables(db::builtInSchema()), true);
    if (!opened.ok()) {
        QString why;
        switch (opened.error) {
        case db::OpenError::Missing: why = QStringLiteral("The file does not exist."); break;
        case db::OpenError::NotADatabase: why = QStringLiteral("The file is not a question-bank database."); break;
        case db::OpenError::Busy:
            why = QStringLiteral("The file is busy or locked by another program. Close that program and start again.");
            break;
        case db::OpenError::ReadOnly:
            why = QStringLiteral("The file or its folder \"%1\" is read-only. The program needs to write there.")
                      .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
            break;
        case db::OpenError::MissingTable:
            why = QStringLiteral("The table \"%1\" is missing: the file is damaged or from another program.").arg(opened.detail);
            break;
        // For an error not listed, the open result's own detail text is shown as the reason.
        default: why = opened.detail; break;
        }
        MsgBox::show(QStringLiteral("The question bank \"%1\" cannot be opened.\n\n%2")
                         .arg(QDir::toNativeSeparators(target.isEmpty() ? bankPath : target), why),
                     MsgBox::Critical);
        return 1;
    }

    // The login window is shown only after the bank has opened.
    forms::get<frmLogin>()->showForm();
    return 0;
}
