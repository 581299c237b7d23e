// Fonts requested by the names the windows use, with substitutes where the machine lacks them.
#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

namespace fonts {
void registerSubstitutes();
QFont make(const QString &family, double pointSize, bool bold = false);
} // namespace fonts
