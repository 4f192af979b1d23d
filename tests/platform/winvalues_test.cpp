/*
 * Tests the reading of numbers as Windows reads them, the rounding into 16 bits, and the colour
 * and twip conversions, each against expected values.
 */
#include "platform/nombrewin.h"
#include "platform/winvalues.h"

#include <gtest/gtest.h>

TEST(WinValues, NumericTest) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // An empty expectation means the text is refused. Dot and comma both mark decimals, spaces may
    // surround the number or follow its sign but not split it, and 1e999 overflows and is refused.
    const Case cases[] = {
        {"10", 10},     {"  10  ", 10},  {"\t7\t", 7},     {"+5", 5},   {"-5", -5},  {"- 5", -5},
        {"1.5", 1.5},   {"1,5", 1.5},    {".5", 0.5},      {",5", 0.5}, {"2.", 2},   {"1e3", 1000},
        {"1E-2", 0.01}, {"0.15e1", 1.5}, {"-2,5e+1", -25}, {"", {}},    {"   ", {}}, {"abc", {}},
        {"12abc", {}},  {"1.2.3", {}},   {"1,2,3", {}},    {"+", {}},   {"-", {}},   {".", {}},
        {"1e", {}},     {"e5", {}},      {"1 000", {}},    {"--5", {}}, {"5-", {}},  {"0x10", {}},
        {"1e999", {}},  {"Oui", {}},
    };
    for (const Case& c : cases) {
        const auto value = NombreWin::readNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value && c.value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
    // Digits of other scripts are not the Windows numeric test's digits.
    EXPECT_FALSE(NombreWin::readNumber(QStringLiteral("\u0663")).has_value());
}

TEST(WinValues, SixteenBitRoundingAndRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Halves round to the even neighbour for both signs: 2.5 gives 2, 3.5 gives 4. The range check
    // follows the rounding: 32767.5 becomes 32768 and fails, while -32768.5 becomes -32768 and
    // passes.
    const Case cases[] = {
        {"0.5", 0},           {"1.5", 2},     {"2.5", 2},         {"3.5", 4},
        {"-0.5", 0},          {"-1.5", -2},   {"-2.5", -2},       {"2.4", 2},
        {"2.6", 3},           {"10", 10},     {"32767", 32767},   {"32768", {}},
        {"-32768", -32768},   {"-32769", {}}, {"32767.4", 32767}, {"32767.5", {}},
        {"-32768.5", -32768}, {"1e5", {}},    {"x", {}},          {"", {}},
    };
    for (const Case& c : cases) {
        const auto value = NombreWin::toInt16(QString::fromUtf8(c.text));
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value && c.value) {
            EXPECT_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(WinValues, ColourNumbers) {
    // Red sits in the lowest byte: 15196135 is 0xE7DFE7, so red and blue are 0xE7 (231) and green
    // is 0xDF (223).
    EXPECT_EQ(WinValues::colourFromNumber(15196135), QColor(231, 223, 231));
    EXPECT_EQ(WinValues::colourFromNumber(0x00FFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(WinValues::numberFromColour(QColor(255, 255, 192)), 0x00C0FFFFu);
    EXPECT_EQ(WinValues::colourFromText(QStringLiteral(" 15196135 ")), QColor(231, 223, 231));
    EXPECT_EQ(WinValues::colourFromText(QStringLiteral("16777215")), QColor(255, 255, 255));
    // Only 0 to 16777215 (0xFFFFFF) are colours.
    EXPECT_FALSE(WinValues::colourFromText(QStringLiteral("16777216")).has_value());
    EXPECT_FALSE(WinValues::colourFromText(QStringLiteral("-1")).has_value());
    EXPECT_FALSE(WinValues::colourFromText(QStringLiteral("rouge")).has_value());
    EXPECT_FALSE(WinValues::colourFromText(QString()).has_value());
}

TEST(WinValues, Twips) {
    // Fifteen twips make a pixel, rounded to nearest: 1275/15 = 85, 7/15 ≈ 0.47 gives 0, and 8/15
    // ≈ 0.53 gives 1.
    EXPECT_EQ(WinValues::twipsToPixels(1275), 85);
    EXPECT_EQ(WinValues::twipsToPixels(300), 20);
    EXPECT_EQ(WinValues::twipsToPixels(7), 0);
    EXPECT_EQ(WinValues::twipsToPixels(8), 1);
    EXPECT_EQ(WinValues::twipsToPixels(-8), -1);
    EXPECT_EQ(WinValues::pixelsToTwips(85), 1275);
}
