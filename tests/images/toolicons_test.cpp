/*
 * Checks every tool icon by index. Each must have a distinct name without a slash, and must be a
 * 32-pixel drawing with more than four colours and a transparent corner. The icon must also draw
 * at 16 and 48 pixels, and out-of-range indices and a zero size must give nothing.
 */
#include "images/toolicons.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(ToolIcons, AreNamedAndDrawn) {
    ASSERT_GE(ToolIcons::count(), 4);
    QSet<QString> names;
    for (int i = 0; i < ToolIcons::count(); ++i) {
        const QString name = ToolIcons::name(i);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
        names.insert(name);
        const QImage icon = ToolIcons::icon(i);
        EXPECT_EQ(icon.size(), QSize(32, 32)) << i;
        QSet<QRgb> colours; // a drawing, not a flat square
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        EXPECT_GT(colours.size(), 4) << i;
        // The top-left pixel stands for the margin left transparent around the drawing.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << i; // transparent ground around the drawing
        for (int size : {16, 48})
            EXPECT_EQ(ToolIcons::icon(i, size).size(), QSize(size, size)) << i;
    }
    EXPECT_EQ(names.size(), ToolIcons::count());
    // An index of -1, an index of count, and a size of 0 must all give a null image rather than a
    // crash.
    EXPECT_TRUE(ToolIcons::icon(-1).isNull());
    EXPECT_TRUE(ToolIcons::icon(0, 0).isNull());
    EXPECT_TRUE(ToolIcons::icon(ToolIcons::count()).isNull());
    EXPECT_TRUE(ToolIcons::name(ToolIcons::count()).isEmpty());
}
