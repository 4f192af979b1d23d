#include "platform/winvalues.h"

#include <QRegularExpression>

#include <cmath>

int WinValues::twipsToPixels(int twips) {
    // Round to the nearest pixel, halves away from zero, symmetric for negative places.
    const int sign = twips < 0 ? -1 : 1;
    return sign * ((std::abs(twips) + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int WinValues::pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QColor WinValues::colourFromNumber(std::uint32_t number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

std::uint32_t WinValues::numberFromColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

std::optional<QColor> WinValues::colourFromText(const QString& text) {
    const auto number = readNumber(text);
    if (!number || *number < 0 || *number > 16777215.0)
        return std::nullopt;
    return colourFromNumber(static_cast<std::uint32_t>(std::nearbyint(*number)));
}

std::optional<double> WinValues::readNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*([+-])?\\s*([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE]([+-]?[0-9]+))?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // One conversion of the whole mantissa and exponent, so that "0.15e1" is exactly 1.5.
    QString digits = match.captured(2);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    if (match.capturedLength(3) > 0)
        digits += QLatin1Char('e') + match.captured(3);
    bool ok = false;
    double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (match.captured(1) == QLatin1String("-"))
        value = -value;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> WinValues::toInt16(const QString& text) {
    const auto number = readNumber(text);
    if (!number)
        return std::nullopt;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(*number);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}
