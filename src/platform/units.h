// Layout units, colour numbers and the integer rounding the stored values follow.
#pragma once

#include <QColor>
#include <QRect>
#include <QtGlobal>
#include <optional>

namespace twips {
constexpr int perPixel = 15;   // 1440 twips per logical inch at 96 dpi
inline int toPx(int twips) { return qRound(double(twips) / perPixel); }
inline int toPx(double twips) { return qRound(twips / perPixel); }
inline int fromPx(int px) { return px * perPixel; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}
} // namespace twips

namespace colors {
// A colour number &HBBGGRR, or a system colour &H800000nn.
QColor fromNumber(quint32 number);
// The colour number of `c` (&HBBGGRR).
quint32 toNumber(const QColor &c);
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 White = 0xFFFFFF;
} // namespace colors

namespace rounding {
// Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double halfEven(double value);
// Rounds half to even into a 16-bit integer; nothing when out of range or not a number.
std::optional<qint16> toInt16(double value);
} // namespace rounding
