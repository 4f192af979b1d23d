#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

// Values as the Windows program reads and stores them: twips, colour numbers and numbers in text.
class WinValues {
  public:
    static constexpr int kTwipsPerPixel = 15;

    static int twipsToPixels(int twips);
    static int pixelsToTwips(int pixels);

    // A Windows colour number holds red in its low byte, then green, then blue.
    static QColor colourFromNumber(std::uint32_t number);
    static std::uint32_t numberFromColour(const QColor& colour);
    // The decimal text of a colour number; nullopt when the text is not a whole number in range.
    static std::optional<QColor> colourFromText(const QString& text);

    // What the Windows numeric test accepts: blanks around, one sign, digits with at most one
    // decimal separator ("." or ","), an optional exponent. nullopt for anything else.
    static std::optional<double> readNumber(const QString& text);
    // A number rounded to the nearest whole number (halves to the even neighbour); nullopt when
    // the text is not a number or the result does not fit a 16-bit signed whole number.
    static std::optional<std::int16_t> toInt16(const QString& text);

    // The text without the spaces at its very start and end, as the Windows program trims a
    // value: other blanks (tabs, line breaks) stay.
    static QString trim(const QString& text);
};
