#include "logic/resultsfile.h"

namespace logic {

bool writeResultsFile(const QString &path, QString *error)
{
    (void)path;
    if (error)
        *error = QStringLiteral("Saving results is not available yet.");
    return false;
}

bool restoreResultsFile(const QString &path, QString *error)
{
    (void)path;
    if (error)
        *error = QStringLiteral("Opening saved results is not available yet.");
    return false;
}

} // namespace logic
