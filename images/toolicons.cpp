/*
 * Paints the six tool icons with vector drawing, so one description serves every size. icon()
 * makes a square canvas of the asked size, scales the painter so a 32-unit grid fills it, then
 * picks a drawing function by index. kToolNames lists the base names in the switch's order: index
 * 0 is the calculator and "calculatrice", and index 5 falls to the default case, the magnifier.
 */
#include "images/toolicons.h"

#include "widgets/artworkpaint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>

using namespace ArtworkPaint;

namespace {

// Keep this order in step with icon()'s switch: a name added here without a new case would be
// drawn as the magnifier.
const std::array<const char*, 6> kToolNames{"calculatrice", "internet", "editeur",
                                            "courrier",     "agenda",   "recherche"};

void drawCalculator(QPainter& p) {
    p.setPen(QPen(QColor(60, 62, 78), 1));
    p.setBrush(vertical(2, 30, QColor(120, 124, 142), QColor(74, 76, 92)));
    p.drawRoundedRect(QRectF(5.5, 1.5, 21, 29), 3, 3);
    p.setPen(QPen(QColor(60, 70, 60), 0.8));
    p.setBrush(vertical(4, 11, QColor(206, 226, 196), QColor(168, 196, 160)));
    p.drawRoundedRect(QRectF(8.5, 4.5, 15, 6), 1, 1);
    p.setPen(QPen(QColor(40, 60, 40), 1.2));
    p.drawLine(QPointF(16, 7.5), QPointF(21.5, 7.5));
    p.setPen(Qt::NoPen);
    // Keys step 5.3 across and 4.1 down. Columns start at 8.5, 13.8 and 19.1, so the last 4.2-wide
    // key ends at 23.3, inside the body's edge at 26.5. The bottom row ends at 29.0, inside 30.5.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const bool equals = row == 3 && col == 2;
            p.setBrush(equals ? QColor(236, 150, 60) : QColor(234, 234, 240));
            p.drawRoundedRect(QRectF(8.5 + col * 5.3, 13.5 + row * 4.1, 4.2, 3.2), 0.8, 0.8);
        }
}

void drawGlobe(QPainter& p) {
    const QPointF centre(16, 16);
    // The gradient's centre sits up and to the left of the globe's centre at (16,16), so the sea
    // is lightest there.
    QRadialGradient sea(11, 10, 17);
    sea.setColorAt(0, QColor(150, 200, 246));
    sea.setColorAt(1, QColor(30, 88, 176));
    p.setPen(QPen(QColor(24, 66, 140), 1));
    p.setBrush(sea);
    p.drawEllipse(centre, 13.5, 13.5);
    // Land masses in a soft green.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(108, 176, 96));
    QPainterPath land;
    land.moveTo(8, 9);
    land.cubicTo(12, 6, 16, 8, 15, 12);
    land.cubicTo(14, 15, 10, 14, 11, 18);
    land.cubicTo(11, 21, 7, 20, 6, 16);
    land.cubicTo(5, 13, 6, 11, 8, 9);
    land.moveTo(19, 15);
    land.cubicTo(23, 13, 27, 16, 26, 20);
    land.cubicTo(25, 24, 21, 26, 19, 23);
    land.cubicTo(18, 20, 17, 17, 19, 15);
    p.drawPath(land);
    // Meridians and parallels.
    p.setPen(QPen(withAlpha(Qt::white, 150), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 6, 13.5);
    p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
    p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
    p.drawLine(QPointF(5, 9.5), QPointF(27, 9.5));
    p.drawLine(QPointF(5, 22.5), QPointF(27, 22.5));
    // Sheen.
    QRadialGradient shine(11, 9, 9);
    shine.setColorAt(0, withAlpha(Qt::white, 110));
    shine.setColorAt(1, withAlpha(Qt::white, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, 13.5, 13.5);
}

void drawEditor(QPainter& p) {
    // A page with a folded corner, lines of text and a pencil.
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(19.5, 2.5);
    page.lineTo(25.5, 8.5);
    page.lineTo(25.5, 29.5);
    page.lineTo(5.5, 29.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 140), 1));
    p.setBrush(vertical(2, 30, Qt::white, QColor(236, 236, 244)));
    p.drawPath(page);
    p.setBrush(QColor(214, 214, 226));
    p.drawPolygon(QPolygonF{{19.5, 2.5}, {19.5, 8.5}, {25.5, 8.5}});
    p.setPen(QPen(QColor(130, 140, 190), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double y : {8.0, 12.0, 16.0, 20.0, 24.0})
        p.drawLine(QPointF(8.5, y), QPointF(y < 10 ? 17 : 22.5, y));
    // The pencil is drawn along its own vertical axis, in a frame moved to (22,21) and turned 40
    // degrees. Save and restore keep that turn out of the painter's later state.
    p.save();
    p.translate(22, 21);
    p.rotate(40);
    p.setPen(QPen(QColor(120, 80, 20), 0.8));
    p.setBrush(vertical(-2, 2, QColor(255, 214, 90), QColor(226, 160, 30)));
    // In that frame the body runs from y -10 to 4, the pink end starts at -13, the wood tip runs
    // from 4 to 9 and its dark point from 7 to 9.
    p.drawRect(QRectF(-2.2, -10, 4.4, 14));
    p.setBrush(QColor(236, 140, 150));
    p.drawRoundedRect(QRectF(-2.2, -13, 4.4, 3.4), 1, 1);
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF{{-2.2, 4}, {2.2, 4}, {0, 9}});
    p.setBrush(QColor(50, 50, 60));
    p.drawPolygon(QPolygonF{{-0.8, 7}, {0.8, 7}, {0, 9}});
    p.restore();
}

void drawEnvelope(QPainter& p) {
    const QRectF body(2.5, 7.5, 27, 18);
    p.setPen(QPen(QColor(90, 110, 150), 1));
    p.setBrush(vertical(7, 26, Qt::white, QColor(226, 232, 244)));
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setPen(QPen(QColor(150, 164, 196), 1));
    p.drawLine(QPointF(3, 25), QPointF(13, 16.5));
    p.drawLine(QPointF(29, 25), QPointF(19, 16.5));
    p.setPen(QPen(QColor(90, 110, 150), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(7, 19, QColor(244, 246, 252), QColor(214, 222, 240)));
    p.drawPolygon(QPolygonF{{3, 8}, {16, 19}, {29, 8}});
    // The seal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 52, 64));
    // The seal is centred at (16,18) with radius 2.6, so it covers the flap's point at (16,19).
    p.drawEllipse(QPointF(16, 18), 2.6, 2.6);
}

void drawCalendar(QPainter& p) {
    const QRectF sheet(3.5, 5.5, 25, 24);
    p.setPen(QPen(QColor(120, 110, 140), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 2.5, 2.5);
    QPainterPath band;
    // The band is a rounded rect 7 high joined to a plain rect from y 9 to 12.5, which squares its
    // lower corners. simplified() merges the two into one outline before filling.
    band.addRoundedRect(QRectF(3.5, 5.5, 25, 7), 2.5, 2.5);
    band.addRect(QRectF(3.5, 9, 25, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(5, 12, kPlumLight, kPlum));
    p.drawPath(band.simplified());
    // The rings.
    p.setPen(QPen(QColor(90, 90, 100), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    // The days, today marked.
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            const bool today = row == 1 && col == 3;
            p.setBrush(today ? QColor(214, 60, 70) : QColor(190, 184, 204));
            // Columns start every 4.2 from 6.5, so the fifth 3-wide day ends at 26.3, inside the
            // sheet's edge at 28.5.
            p.drawRoundedRect(QRectF(6.5 + col * 4.2, 15 + row * 4.4, 3, 3), 0.6, 0.6);
        }
}

void drawMagnifier(QPainter& p) {
    // The handle is drawn first, in a frame at (20.5,20.5) turned 45 degrees, so it runs down and
    // to the right. It starts about 11.6 units from the lens centre, just past the rim's outer
    // edge at 10.5.
    p.save();
    p.translate(20.5, 20.5);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 40, 40), 0.8));
    p.setBrush(vertical(-3, 3, QColor(150, 100, 80), QColor(90, 50, 40)));
    p.drawRoundedRect(QRectF(1, -2.6, 10.5, 5.2), 2.4, 2.4);
    p.restore();
    const QPointF centre(13, 13);
    p.setPen(QPen(kSteelDark, 3));
    QRadialGradient glass(10, 10, 11);
    glass.setColorAt(0, QColor(240, 248, 255, 230));
    glass.setColorAt(1, QColor(170, 200, 236, 200));
    p.setBrush(glass);
    p.drawEllipse(centre, 9, 9);
    p.setPen(QPen(withAlpha(Qt::white, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree. The highlight runs 70 degrees from 100, on
    // the upper left of a radius-6 circle inside the lens.
    p.drawArc(QRectF(7, 7, 12, 12), 100 * 16, 70 * 16);
}

} // namespace

int ToolIcons::count() {
    return int(kToolNames.size());
}

QString ToolIcons::name(int i) {
    if (i < 0 || i >= count())
        return {};
    return QString::fromLatin1(kToolNames[std::size_t(i)]);
}

QImage ToolIcons::icon(int i, int size) {
    if (i < 0 || i >= count() || size < 1)
        return {};
    QImage image = canvas(size, size);
    Painter p(&image);
    // A 16-pixel icon gets a scale of 0.5 and a 48-pixel icon 1.5, so each drawing is written once
    // on the 32-unit grid.
    p.scale(size / 32.0, size / 32.0); // drawn on a 32-unit grid
    switch (i) {
    case 0:
        drawCalculator(p);
        break;
    case 1:
        drawGlobe(p);
        break;
    case 2:
        drawEditor(p);
        break;
    case 3:
        drawEnvelope(p);
        break;
    case 4:
        drawCalendar(p);
        break;
    default:
        drawMagnifier(p);
        break;
    }
    return image;
}
