/*
 * Starts the program detached, with no arguments, and reports whether it started.
 */
#include "platform/launcher.h"

#include <QProcess>

namespace launcher {

bool start(const QString &program)
{
    return QProcess::startDetached(program, {});
}

} // namespace launcher
