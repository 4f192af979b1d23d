/*
 * Draws a bevel as nested one-pixel rings, each inset by one from the last, light on top and left
 * when raised.
 */
#include "widgets/bevel.h"

#include <QPainter>

void Bevel::draw(QPainter& painter, const QRect& area, int width, bool raised,
                 const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = raised ? light : dark;
    const QColor bottomRight = raised ? dark : light;
    QRect edge = area;
    // Stops once a ring is one pixel wide or high, so a width larger than the area allows ends
    // early instead of drawing inverted rings.
    for (int i = 0; i < width && edge.width() > 1 && edge.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    }
}
