/*
 * Converts twips to pixels and back at 15 twips a pixel, and Windows colour numbers to colours and
 * back; colourFromText reads the number with NombreWin first.
 */
#include "platform/winvalues.h"

#include "platform/nombrewin.h"

#include <cmath>

int WinValues::twipsToPixels(int twips) {
    // Round to the nearest pixel, halves away from zero, symmetric for negative places.
    const int sign = twips < 0 ? -1 : 1;
    // Adding 7 rounds to nearest: 22 twips gives (22+7)/15 = 1 pixel, -23 gives -2.
    return sign * ((std::abs(twips) + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int WinValues::pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QColor WinValues::colourFromNumber(std::uint32_t number) {
    // 255 gives pure red, 16711680 (0xFF0000) pure blue.
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

std::uint32_t WinValues::numberFromColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

std::optional<QColor> WinValues::colourFromText(const QString& text) {
    const auto number = NombreWin::readNumber(text);
    // 16777215 is 0xFFFFFF, the largest three-byte number.
    if (!number || *number < 0 || *number > 16777215.0)
        return std::nullopt;
    return colourFromNumber(static_cast<std::uint32_t>(std::nearbyint(*number)));
}
