/*
 * Converts colour numbers to QColor and back, and rounds doubles half to even, with an optional
 * narrowing to 16 bits. A number with the top bit set selects a role from the application palette
 * by its low byte. Any other number is unpacked into red, green and blue from its low three bytes.
 * toInt16 rounds through halfEven, so both functions settle ties the same way.
 */
#include "platform/units.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace colors {

QColor fromNumber(quint32 number)
{
    if (number & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (number & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);            // window background
        case 0x08: return pal.color(QPalette::Text);            // window text
        case 0x0A: return pal.color(QPalette::Window);          // active border
        case 0x0F: return pal.color(QPalette::Button);          // button face
        case 0x12: return pal.color(QPalette::ButtonText);      // button text
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0), and 0xFF0000 gives QColor(0, 0,
    // 255).
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

quint32 toNumber(const QColor &c)
{
    // Alpha and the system-colour flag are not kept, so a palette colour comes back as a plain BGR
    // number.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace colors

namespace rounding {

double halfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    // An exact half goes to the even neighbour. 2.5 has down 2, so the result is 2. 3.5 gives 4.
    // For -2.5, floor is -3, which is odd, so the result is -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::optional<qint16> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = halfEven(value);
    // The range is checked after rounding. 32767.4 becomes 32767 and passes, while 32767.5 rounds
    // to 32768 and gives nothing.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return qint16(r);
}

} // namespace rounding
