#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Numbers in text, read by one lenient rule wherever a setting or a typed value holds one.
class NombreWin {
  public:
    // What counts as a number: blanks around, one sign, digits with at most one
    // decimal separator ("." or ","), an optional exponent. nullopt for anything else.
    static std::optional<double> readNumber(const QString& text);
    // A number rounded to the nearest whole number (halves to the even neighbour); nullopt when
    // the text is not a number or the result does not fit a 16-bit signed whole number.
    static std::optional<std::int16_t> toInt16(const QString& text);
};
