/*
 * Registers substitute families for the font names the windows ask for, and builds fonts from a
 * family, a size in points and a weight. QFont::insertSubstitutions adds each list in the order
 * given, and Qt tries those families in that order when the requested one is missing.
 */
#include "platform/fonts.h"

namespace fonts {

void registerSubstitutes()
{
    // Metric-compatible faces first (scripts/install-deps.sh installs them), so a
    // caption keeps the width it was laid out for; the wider DejaVu faces last.
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               QStringList{QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"),
                                           QStringLiteral("URW Palladio L"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS"),
                                           QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                           QStringLiteral("DejaVu Sans")});
    // This family uses the same substitutes as the one above.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                           QStringLiteral("DejaVu Sans")});
}

QFont make(const QString &family, double pointSize, bool bold)
{
    QFont f(family);
    // Fractional sizes such as 8.25 points are kept.
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace fonts
