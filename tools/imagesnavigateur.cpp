/*
 * Paints the web browser's toolbar buttons and its window icon into square, fully transparent
 * images at run time. Every coordinate and pen width is a fraction of the side, so one drawing
 * serves any size. bouton picks a drawing by index; the back and forward buttons share one helper
 * that mirrors its shape. An index outside 0 to 5 gives a blank image.
 */
#include "tools/imagesnavigateur.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// s is 1 for left and -1 for right, and every x offset is multiplied by it, so the right arrow is
// the left one mirrored about x = c/2. For c = 32 pointing left, the shaft runs from (25.6, 24) to
// (11.2, 12.8) and the head's tip is at x = 3.84.
void fleche(QPainter& p, double c, bool gauche) {
    // A shaft bending down, its head pointing left or right.
    const double s = gauche ? 1 : -1;
    const double x0 = c / 2;
    QPainterPath trait;
    trait.moveTo(x0 + s * 0.3 * c, 0.75 * c);
    trait.cubicTo(x0 + s * 0.3 * c, 0.35 * c, x0, 0.4 * c, x0 - s * 0.15 * c, 0.4 * c);
    p.setPen(QPen(QColor(30, 90, 200), c * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trait);
    QPolygonF pointe;
    pointe << QPointF(x0 - s * 0.38 * c, 0.4 * c) << QPointF(x0 - s * 0.12 * c, 0.2 * c)
           << QPointF(x0 - s * 0.12 * c, 0.6 * c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawPolygon(pointe);
}
} // namespace

QImage ImagesNavigateur::bouton(int index, int cote) {
    // Whatever the drawing leaves unpainted stays see-through, because of the transparent fill.
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = cote;
    switch (index) {
    case 0: { // a house
        QPolygonF toit;
        toit << QPointF(0.5 * c, 0.12 * c) << QPointF(0.12 * c, 0.5 * c)
             << QPointF(0.88 * c, 0.5 * c);
        p.setPen(QPen(QColor(120, 40, 20), c * 0.04));
        p.setBrush(QColor(200, 60, 40));
        p.drawPolygon(toit);
        p.setBrush(QColor(240, 220, 170));
        p.drawRect(QRectF(0.22 * c, 0.5 * c, 0.56 * c, 0.36 * c));
        p.setBrush(QColor(120, 70, 30));
        p.drawRect(QRectF(0.44 * c, 0.62 * c, 0.14 * c, 0.24 * c));
        break;
    }
    case 1: { // two green arrows in a circle
        const QRectF cercle(0.2 * c, 0.2 * c, 0.6 * c, 0.6 * c);
        p.setPen(QPen(QColor(30, 150, 50), c * 0.1, Qt::SolidLine, Qt::FlatCap));
        // Qt takes angles in sixteenths of a degree. The arcs sweep 30 to 170 and 210 to 350
        // degrees, which leaves two 40-degree gaps in the circle.
        p.drawArc(cercle, 30 * 16, 140 * 16);
        p.drawArc(cercle, 210 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 50));
        p.drawPolygon(QPolygonF() << QPointF(0.72 * c, 0.18 * c) << QPointF(0.86 * c, 0.42 * c)
                                  << QPointF(0.6 * c, 0.4 * c));
        p.drawPolygon(QPolygonF() << QPointF(0.28 * c, 0.82 * c) << QPointF(0.14 * c, 0.58 * c)
                                  << QPointF(0.4 * c, 0.6 * c));
        break;
    }
    case 2:
    case 3:
        fleche(p, c, index == 2);
        break;
    case 4: // a red cross
        p.setPen(QPen(QColor(210, 30, 30), c * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.25 * c, 0.25 * c), QPointF(0.75 * c, 0.75 * c));
        p.drawLine(QPointF(0.75 * c, 0.25 * c), QPointF(0.25 * c, 0.75 * c));
        break;
    case 5: // a magnifying glass
        // The handle is drawn before the lens, so the lens's filled disc hides the handle's round
        // cap where the two meet near the centre.
        p.setPen(QPen(QColor(90, 60, 30), c * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.58 * c, 0.58 * c), QPointF(0.85 * c, 0.85 * c));
        p.setPen(QPen(QColor(60, 60, 60), c * 0.07));
        p.setBrush(QColor(190, 220, 250));
        p.drawEllipse(QRectF(0.15 * c, 0.15 * c, 0.48 * c, 0.48 * c));
        break;
    default:
        break;
    }
    return image;
}

QImage ImagesNavigateur::icone(int cote) {
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = cote;
    // A globe: a blue disc with a meridian and the equator.
    p.setPen(QPen(QColor(20, 60, 140), c * 0.06));
    p.setBrush(QColor(70, 140, 220));
    const QRectF disque(0.08 * c, 0.08 * c, 0.84 * c, 0.84 * c);
    p.drawEllipse(disque);
    // The meridian ellipse and the equator are drawn with no brush, so the disc's blue fill still
    // shows inside them.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.3 * c, 0.08 * c, 0.4 * c, 0.84 * c));
    p.drawLine(QPointF(0.08 * c, 0.5 * c), QPointF(0.92 * c, 0.5 * c));
    return image;
}
