// Starts another program as a separate process, without a shell and without waiting.
#pragma once

#include <QString>

namespace launcher {
bool start(const QString &program);
} // namespace launcher
