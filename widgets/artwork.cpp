#include "widgets/artwork.h"
#include "widgets/artworkpaint.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace ArtworkPaint;

namespace {

// The accept mark in a 16 x 16 square: a bold tick with a darker edge.
void drawTick(QPainter& p, const QColor& dark, const QColor& light) {
    const QPolygonF mark{{2.8, 8.6}, {6.4, 12.2}, {13.2, 3.8}};
    p.setPen(QPen(dark, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(mark);
    p.setPen(QPen(light, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(mark);
}

// The launch buttons' places on the header, from its left edge.
constexpr std::array<int, 4> kButtonLeft{23, 77, 130, 183};
constexpr int kButtonTop = 20;
constexpr int kButtonSize = 40;

// ---- launch button glyphs, drawn in a 40 x 40 tile ----

void drawStopwatch(QPainter& p) {
    const QPointF centre(20, 22.5);
    const double radius = 11.5;
    // Crown and side button.
    p.setPen(QPen(kPlumDark, 1));
    p.setBrush(vertical(6, 10, kSteel, kSteelDark));
    p.drawRoundedRect(QRectF(17.5, 6.5, 5, 4), 1, 1);
    p.drawRect(QRectF(19, 9.5, 2, 2.5));
    p.save();
    p.translate(centre);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-1.5, -radius - 3.5, 3, 3), 0.8, 0.8);
    p.restore();
    // Case and face.
    QRadialGradient ring(centre.x() - 3, centre.y() - 4, radius + 4);
    ring.setColorAt(0, kPlumLight);
    ring.setColorAt(1, kPlumDark);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);
    QRadialGradient face(centre.x() - 3, centre.y() - 4, radius);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(232, 228, 240));
    p.setBrush(face);
    p.drawEllipse(centre, radius - 0.5, radius - 0.5);
    // Time already counted: a soft sector from twelve o'clock.
    p.setBrush(withAlpha(kPlumLight, 70));
    p.drawPie(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), 90 * 16, -125 * 16);
    // The hour marks, the quarters stronger.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        const double outer = radius - 2;
        const double inner = i % 3 == 0 ? radius - 4.5 : radius - 3;
        p.setPen(QPen(i % 3 == 0 ? kPlumDark : kEdge, i % 3 == 0 ? 1.3 : 1, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(
            QPointF(centre.x() + outer * std::sin(angle), centre.y() - outer * std::cos(angle)),
            QPointF(centre.x() + inner * std::sin(angle), centre.y() - inner * std::cos(angle)));
    }
    // The hand.
    const double hand = -125 * std::numbers::pi / 180;
    p.setPen(QPen(QColor(190, 40, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, QPointF(centre.x() - 8 * std::sin(hand), centre.y() - 8 * std::cos(hand)));
    p.setPen(Qt::NoPen);
    p.setBrush(kPlumDark);
    p.drawEllipse(centre, 1.6, 1.6);
}

void drawCard(QPainter& p) {
    // A filing card with its tab, a portrait and lines of text.
    QPainterPath card;
    card.addRoundedRect(QRectF(6.5, 11.5, 27, 19), 2, 2);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(9.5, 8.5, 9, 5), 1.5, 1.5);
    const QPainterPath shape = card.united(tab);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kPlumDark, 40));
    p.drawPath(shape.translated(1, 1.5));
    p.setPen(QPen(QColor(70, 92, 150), 1));
    p.setBrush(vertical(8, 31, Qt::white, QColor(232, 238, 250)));
    p.drawPath(shape);
    // Portrait.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 222, 242));
    p.drawRoundedRect(QRectF(9, 14, 10, 13), 1.5, 1.5);
    p.setBrush(QColor(70, 92, 150));
    p.drawEllipse(QPointF(14, 18), 2.6, 2.6);
    QPainterPath shoulders;
    shoulders.moveTo(9.5, 27);
    shoulders.cubicTo(9.5, 21.5, 18.5, 21.5, 18.5, 27);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    // Lines of text.
    p.setPen(QPen(kPlum, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.5, 16), QPointF(30, 16));
    p.setPen(QPen(kEdge, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.5, 20), QPointF(30, 20));
    p.drawLine(QPointF(21.5, 23.5), QPointF(28, 23.5));
    p.drawLine(QPointF(21.5, 27), QPointF(29, 27));
}

void drawFolder(QPainter& p, double x, double y, double w, double h, double lift) {
    // A manila folder: back with its tab, a sheet, the front tilted open by "lift".
    QPainterPath back;
    back.moveTo(x, y + h);
    back.lineTo(x, y + 2);
    back.quadTo(x, y, x + 2, y);
    back.lineTo(x + w * 0.36, y);
    back.lineTo(x + w * 0.36 + 3, y + 3);
    back.lineTo(x + w - 1.5, y + 3);
    back.quadTo(x + w, y + 3, x + w, y + 4.5);
    back.lineTo(x + w, y + h);
    back.closeSubpath();
    p.setPen(QPen(kOchreDark, 1));
    p.setBrush(vertical(y, y + h, kOchre, kOchreDark.lighter(130)));
    p.drawPath(back);
    // The sheet inside.
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x + 3, y + 5.5 - lift * 0.4, w - 6, h - 6));
    // The front.
    QPainterPath front;
    front.moveTo(x, y + h);
    front.lineTo(x + lift, y + 7);
    front.lineTo(x + w + lift, y + 7);
    front.lineTo(x + w, y + h);
    front.closeSubpath();
    p.setPen(QPen(kOchreDark, 1));
    p.setBrush(vertical(y + 7, y + h, kOchreLight, kOchre));
    p.drawPath(front);
}

void drawTools(QPainter& p) {
    // A wrench and a screwdriver, crossed.
    p.save();
    p.translate(20, 20.5);
    p.rotate(45);
    // Screwdriver: steel shaft, plum handle.
    p.setPen(QPen(kSteelDark, 0.8));
    p.setBrush(vertical(-1.5, 1.5, QColor(220, 224, 232), kSteel));
    p.drawRect(QRectF(-1.2, -14.5, 2.4, 14));
    p.setBrush(kSteelDark);
    p.drawRect(QRectF(-1.6, -15.5, 3.2, 1.5));
    QLinearGradient handle(-3, 0, 3, 0);
    handle.setColorAt(0, kPlumLight);
    handle.setColorAt(0.5, kPlum);
    handle.setColorAt(1, kPlumDark);
    p.setPen(QPen(kPlumDark, 0.8));
    p.setBrush(handle);
    p.drawRoundedRect(QRectF(-3, -1, 6, 15), 2.5, 2.5);
    p.setPen(QPen(withAlpha(Qt::white, 120), 0.8));
    p.drawLine(QPointF(-1, 1), QPointF(-1, 12));
    p.restore();

    p.save();
    p.translate(20, 20.5);
    p.rotate(-45);
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-2.2, -8, 4.4, 21), 2.2, 2.2);
    QPainterPath head;
    head.addEllipse(QPointF(0, -10), 6, 6);
    QPainterPath jaw;
    jaw.addRect(QRectF(-2.3, -17, 4.6, 8));
    QPainterPath tool = wrench.united(head).subtracted(jaw);
    QLinearGradient steel(-6, 0, 6, 0);
    steel.setColorAt(0, QColor(226, 230, 238));
    steel.setColorAt(1, kSteel);
    p.setPen(QPen(kSteelDark, 1));
    p.setBrush(steel);
    p.drawPath(tool);
    p.setPen(Qt::NoPen);
    p.setBrush(kSteelDark);
    p.drawEllipse(QPointF(0, 10), 1.1, 1.1);
    p.restore();
}

// The ground of the header and of the about picture: light paper at the top, two slow waves
// across the lower part like a sheet lifting, and a thin plum rule along the top that fades out
// towards the right. Laid out for 248 x 85 and stretched to the size asked for.
void drawGround(QPainter& p, double width, double height) {
    p.fillRect(QRectF(0, 0, width, height), vertical(0, height, kPaper, QColor(224, 215, 226)));
    p.save();
    p.scale(width / 248.0, 1);
    p.translate(0, height - 85);
    QPainterPath wave;
    wave.moveTo(0, 70);
    wave.cubicTo(70, 58, 150, 86, 248, 60);
    wave.lineTo(248, 85);
    wave.lineTo(0, 85);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kPlum, 22));
    p.drawPath(wave);
    QPainterPath wave2;
    wave2.moveTo(0, 78);
    wave2.cubicTo(90, 70, 160, 90, 248, 72);
    wave2.lineTo(248, 85);
    wave2.lineTo(0, 85);
    wave2.closeSubpath();
    p.setBrush(withAlpha(kPlum, 26));
    p.drawPath(wave2);
    p.setPen(QPen(withAlpha(Qt::white, 150), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath crest;
    crest.moveTo(0, 70);
    crest.cubicTo(70, 58, 150, 86, 248, 60);
    p.drawPath(crest);
    p.restore();

    QLinearGradient rule(0, 0, width, 0);
    rule.setColorAt(0, kPlum);
    rule.setColorAt(0.75, withAlpha(kPlum, 90));
    rule.setColorAt(1, withAlpha(kPlum, 0));
    p.fillRect(QRectF(0, 0, width, 2), rule);
}

// A launch button's face in a 40 x 40 square: a raised tile with its glyph (1 to 4).
void drawTile(QPainter& p, int index) {
    // A soft shadow under the tile, inside the square: the header stays plain where no button
    // stands (the stopwatch shows the header as its background).
    const QRectF tile(1.5, 0.5, 37, 37);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kPlumDark, 28));
    p.drawRoundedRect(tile.adjusted(-1, 0.5, 1, 2), 9, 9);
    p.setBrush(withAlpha(kPlumDark, 22));
    p.drawRoundedRect(tile.adjusted(-0.5, 0.5, 0.5, 1), 8.5, 8.5);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(vertical(0, 38, Qt::white, kMist));
    p.drawRoundedRect(tile, 8, 8);
    p.setPen(QPen(withAlpha(Qt::white, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 7, 7);
    p.save();
    p.translate(0, -1); // the glyph sits in the middle of the tile
    switch (index) {
    case 1:
        drawStopwatch(p);
        break;
    case 2:
        drawCard(p);
        break;
    case 3:
        drawFolder(p, 7.5, 9.5, 25, 21, 2.5);
        break;
    case 4:
        drawTools(p);
        break;
    default:
        break;
    }
    p.restore();
}

// ---- the tab strip ----

QImage tab(bool open) {
    QImage image = canvas(20, 84, kLilac);
    Painter p(&image);
    p.fillRect(image.rect(), vertical(0, 84, kPaper, kShade));
    // The grip: a plum bar with rounded ends, lit from above.
    const QRectF bar(3.5, 6.5, 13, 71);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kPlumDark, 40));
    p.drawRoundedRect(bar.translated(0, 1), 6.5, 6.5);
    p.setPen(QPen(kPlumDark, 1));
    p.setBrush(vertical(bar.top(), bar.bottom(), kPlumLight, kPlum));
    p.drawRoundedRect(bar, 6.5, 6.5);
    p.setPen(QPen(withAlpha(Qt::white, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar.adjusted(1, 1, -1, -1), 5.5, 5.5);
    // Grip dots above and below the arrow.
    p.setPen(Qt::NoPen);
    for (double y : {18.0, 23.0, 28.0, 56.0, 61.0, 66.0}) {
        p.setBrush(withAlpha(kPlumDark, 150));
        p.drawEllipse(QPointF(10, y + 0.6), 1.2, 1.2);
        p.setBrush(withAlpha(Qt::white, 150));
        p.drawEllipse(QPointF(10, y), 1.1, 1.1);
    }
    // The arrow: left on the folded window (it opens), right on the open one (it folds).
    const double dir = open ? 1 : -1;
    const QPolygonF arrow{{10 + 3.5 * dir, 42}, {10 - 2.5 * dir, 36.5}, {10 - 2.5 * dir, 47.5}};
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    // Edges: a lit left edge and a shaded right edge against the header.
    p.setPen(QPen(withAlpha(Qt::white, 160), 1));
    p.drawLine(QPointF(0.5, 0), QPointF(0.5, 84));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(19.5, 0), QPointF(19.5, 84));
    return image;
}

// ---- small pictures ----

QImage folder(bool open) {
    // Drawn on the pixel grid: at 16 pixels a folder needs crisp edges to read as one.
    QImage image = canvas(16, 16);
    Painter p(&image);
    QPainterPath back;
    back.moveTo(1.5, 14.5);
    back.lineTo(1.5, 3);
    back.quadTo(1.5, 2.5, 2, 2.5);
    back.lineTo(6, 2.5);
    back.lineTo(7.5, 4.5);
    back.lineTo(14.5, 4.5);
    back.lineTo(14.5, 14.5);
    back.closeSubpath();
    p.setPen(QPen(kOchreDark, 1));
    p.setBrush(open ? kOchreDark.lighter(135) : kOchre);
    p.drawPath(back);
    if (open) {
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 3.5, 9, 7));
        p.setPen(QPen(kShade, 1));
        p.drawLine(QPointF(5, 6), QPointF(11, 6));
        const QPolygonF front{{1.5, 14.5}, {4.5, 8.5}, {15.5, 8.5}, {12.5, 14.5}};
        p.setPen(QPen(kOchreDark, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(vertical(8, 15, kOchreLight, kOchre));
        p.drawPolygon(front);
    } else {
        p.setPen(QPen(kOchreDark, 1));
        p.setBrush(vertical(6, 15, kOchreLight, kOchre));
        p.drawRect(QRectF(1.5, 6.5, 13, 8));
        p.setPen(QPen(withAlpha(Qt::white, 150), 1));
        p.drawLine(QPointF(2.5, 7.5), QPointF(13.5, 7.5));
    }
    return image;
}

// The program's mark: a notebook page with its binding, on a rounded tile. Drawn on a 32-unit
// grid; the 16 pixel size keeps whole-pixel lines so that it stays sharp in the tray.
QImage notebook(int size, const QColor& tileTop, const QColor& tileBottom, const QColor& border,
                const QColor& page, const QColor& lines, const QColor& binding) {
    QImage image = canvas(size, size);
    Painter p(&image);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(border == Qt::transparent ? QPen(Qt::NoPen) : QPen(border, 2));
    p.setBrush(vertical(1, 31, tileTop, tileBottom));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(page);
    p.drawRoundedRect(QRectF(10, 6, 16, 20), 2, 2);
    p.setBrush(lines);
    for (double y : {10.0, 14.0, 18.0})
        p.drawRect(QRectF(14, y, 8, 2));
    p.setBrush(binding);
    for (double y : {8.0, 14.0, 20.0})
        p.drawRoundedRect(QRectF(6, y, 6, 2), 1, 1);
    return image;
}

QImage notebook(int size) {
    return notebook(size, kPlumLight, kPlumDark, Qt::transparent, Qt::white, kPlumLight, kPlumDark);
}

QImage trayPicture(bool open, int size) {
    // Folded: the plum mark. Open: the same mark lit, plum on white, as the window is out.
    if (open)
        return notebook(size, Qt::white, kMist, kPlum, kPlumLight, Qt::white, kPlumDark);
    return notebook(size);
}

} // namespace

QImage Artwork::header() {
    QImage image = canvas(248, 85, kLilac);
    Painter p(&image);
    drawGround(p, 248, 85);

    // Bevel: light at the top, a darker line at the bottom against the panels that roll down.
    p.setPen(QPen(withAlpha(Qt::white, 200), 1));
    p.drawLine(QPointF(0, 2.5), QPointF(248, 2.5));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(0, 84.5), QPointF(248, 84.5));
    return image;
}

QImage Artwork::tabClosed() {
    return tab(false);
}
QImage Artwork::tabOpen() {
    return tab(true);
}

QImage Artwork::launchButton(int index) {
    // The tile starts from the header under the button, so its rounded corners blend in.
    const int place = index >= 1 && index <= 4 ? index - 1 : 0;
    QImage image = header()
                       .copy(kButtonLeft[std::size_t(place)], kButtonTop, kButtonSize, kButtonSize)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Painter p(&image);
    drawTile(p, index);
    return image;
}

QImage Artwork::aboutPicture() {
    QImage image = canvas(330, 191, kLilac);
    Painter p(&image);
    drawGround(p, 330, 191);
    // The program's mark beside the four actions.
    p.drawImage(QPointF(51, 36), notebook(96));
    const QPointF tiles(187, 38);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(tiles + QPointF((i % 2) * 52, (i / 2) * 52));
        drawTile(p, i + 1);
        p.restore();
    }
    return image;
}

QImage Artwork::closePicture() {
    QImage image = canvas(13, 13, kLilac);
    Painter p(&image);
    p.setPen(QPen(kPlum, 1));
    p.setBrush(vertical(0, 13, Qt::white, kShade));
    p.drawRect(QRectF(0.5, 0.5, 12, 12));
    p.setPen(QPen(kPlumDark, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.8, 3.8), QPointF(9.2, 9.2));
    p.drawLine(QPointF(9.2, 3.8), QPointF(3.8, 9.2));
    return image;
}

QImage Artwork::trayImage(bool open, int size) {
    return trayPicture(open, size);
}

QIcon Artwork::trayClosed() {
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(trayImage(false, size)));
    return icon;
}

QIcon Artwork::trayOpen() {
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(trayImage(true, size)));
    return icon;
}

QImage Artwork::programImage(int size) {
    return trayPicture(false, size);
}

QIcon Artwork::programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(programImage(size)));
    return icon;
}

QImage Artwork::folderClosed() {
    return folder(false);
}
QImage Artwork::folderOpen() {
    return folder(true);
}

QImage Artwork::tick() {
    QImage image = canvas(16, 16);
    Painter p(&image);
    drawTick(p, kTickDark, kTickLight);
    return image;
}

QImage Artwork::tickWithWord(const QString& word, bool red, QSize size) {
    QImage image = canvas(size.width(), size.height());
    if (size.isEmpty())
        return image;
    Painter p(&image);
    // The word in bold, as large as the height allows and small enough to fit beside the tick.
    const int gap = word.isEmpty() ? 0 : 6;
    QFont font = p.font();
    font.setBold(true);
    int pixels = std::max(7, std::min(13, size.height() - 12));
    font.setPixelSize(pixels);
    while (pixels > 7 && QFontMetrics(font).horizontalAdvance(word) > size.width() - 16 - gap - 6)
        font.setPixelSize(--pixels);
    p.setFont(font);
    // A word too long even in the smallest size is cut with an ellipsis, never past the edge.
    const int room = std::max(0, size.width() - 16 - gap - 4);
    const QString shown = QFontMetrics(font).elidedText(word, Qt::ElideRight, room);
    const int textWidth = QFontMetrics(font).horizontalAdvance(shown);
    const double left = std::max(2.0, (size.width() - 16 - gap - textWidth) / 2.0);
    p.save();
    p.translate(std::round(left), std::round((size.height() - 16) / 2.0));
    if (red)
        drawTick(p, kCrossDark, kCrossLight);
    else
        drawTick(p, kTickDark, kTickLight);
    p.restore();
    p.setPen(red ? kCrossDark : kTickDark);
    const double textLeft = std::round(left) + 16 + gap;
    p.drawText(QRectF(textLeft, 0, std::max(0.0, size.width() - textLeft), size.height()),
               Qt::AlignLeft | Qt::AlignVCenter, shown);
    return image;
}

QImage Artwork::browse() {
    // A page with a magnifier over it: look for a file.
    QImage image = canvas(16, 16);
    Painter p(&image);
    p.setPen(QPen(QColor(120, 120, 140), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{1.5, 0.5}, {8.5, 0.5}, {11.5, 3.5}, {11.5, 13.5}, {1.5, 13.5}});
    p.setPen(QPen(QColor(150, 160, 200), 1));
    for (double y : {4.5, 7.5, 10.5})
        p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
    p.setPen(QPen(QColor(90, 50, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(14.6, 14.6));
    p.setPen(QPen(kSteelDark, 1.4));
    p.setBrush(QColor(200, 224, 250, 200));
    p.drawEllipse(QPointF(9.5, 9.5), 3.6, 3.6);
    return image;
}

QImage Artwork::cross() {
    QImage image = canvas(16, 16);
    Painter p(&image);
    for (const auto& [colour, width] : {std::pair{kCrossDark, 3.6}, std::pair{kCrossLight, 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return image;
}

QImage Artwork::pointerImage() {
    // A hand whose index finger points up, its tip on the hot spot (12, 1).
    QImage image = canvas(32, 32);
    Painter p(&image);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10, 2, 5, 16), 2.5, 2.5);     // index finger
    hand.addRoundedRect(QRectF(14.5, 10, 4.5, 9), 2.2, 2.2); // folded fingers
    hand.addRoundedRect(QRectF(18.5, 11, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(22.5, 12.5, 4.5, 9), 2.2, 2.2);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(10, 14, 17, 15), 4.5, 4.5);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.2, -10, 4.4, 11), 2.2, 2.2);
    palm = palm.united(QTransform().translate(12.5, 24).rotate(-48).map(thumb));
    hand = hand.united(palm).simplified();
    p.strokePath(hand, QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(hand, Qt::white);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.8, 14), QPointF(18.8, 18));
    p.drawLine(QPointF(22.8, 15), QPointF(22.8, 19));
    return image;
}

QCursor Artwork::pointer() {
    return QCursor(QPixmap::fromImage(pointerImage()), 12, 1);
}

QImage Artwork::digit(int d) {
    const QColor ground(240, 240, 250);
    const QColor unlit(224, 224, 240);
    QImage image = canvas(15, 24, ground);
    if (d < 0 || d > 9)
        return image;
    // Segments a b c d e f g as bits 0 to 6.
    static constexpr std::array<int, 10> lit{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    constexpr double left = 2.6, right = 12.4, top = 2.6, middle = 12, bottom = 21.4;
    constexpr double half = 1.35, gap = 0.7;
    auto horizontal = [&](double y) {
        const double x0 = left + gap, x1 = right - gap;
        return QPolygonF{{x0, y}, {x0 + half, y - half}, {x1 - half, y - half},
                         {x1, y}, {x1 - half, y + half}, {x0 + half, y + half}};
    };
    auto upright = [&](double x, double y0, double y1) {
        y0 += gap;
        y1 -= gap;
        return QPolygonF{{x, y0}, {x + half, y0 + half}, {x + half, y1 - half},
                         {x, y1}, {x - half, y1 - half}, {x - half, y0 + half}};
    };
    const std::array<QPolygonF, 7> segments{
        horizontal(top),    upright(right, top, middle),   upright(right, middle, bottom),
        horizontal(bottom), upright(left, middle, bottom), upright(left, top, middle),
        horizontal(middle)};
    Painter p(&image);
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        p.setBrush(lit[std::size_t(d)] & (1 << s) ? kNavy : unlit);
        p.drawPolygon(segments[std::size_t(s)]);
    }
    return image;
}

QImage Artwork::separator() {
    QImage image = canvas(9, 24, QColor(240, 240, 250));
    Painter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(3.2, 6.8, 2.6, 2.6), 0.6, 0.6);
    p.drawRoundedRect(QRectF(3.2, 14.6, 2.6, 2.6), 0.6, 0.6);
    return image;
}
