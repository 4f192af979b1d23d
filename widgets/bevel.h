#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

// The 3-D edge the buttons and panels share: light above and to the left and dark below and to
// the right when raised, the other way round when sunk.
class Bevel {
  public:
    static void draw(QPainter& painter, const QRect& area, int width, bool raised,
                     const QPalette& palette);
};
