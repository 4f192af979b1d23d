#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

// Twips and colour numbers, as the settings and the layouts hold them: 15 twips a pixel, a colour
// as a decimal number 0xBBGGRR. Numbers in text are NombreWin's.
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
};
