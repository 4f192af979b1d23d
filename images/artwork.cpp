/*
 * Draws all of the program's pictures in code rather than loading them from files. canvas() makes
 * the empty image and Painter turns on smooth drawing, and every public method uses both to build
 * a fresh image each time it is called. The palette constants give the pictures one common look.
 * The icon methods gather one picture per size, and the tool icons are looked up by index within
 * the kToolNames list.
 */
#include "images/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace {

// The palette, built around the default skin's lilac grey.
const QColor kLilac(231, 223, 231);
const QColor kLight(247, 244, 248);
const QColor kShade(206, 195, 210);
const QColor kPlum(104, 80, 124);
const QColor kPlumDark(70, 52, 86);
const QColor kInk(0, 0, 128);

// Premultiplied ARGB with a transparent default fill: pictures drawn without a fill (tray, folder,
// tick, cross, pointer) stay see-through around their shapes.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Every picture gets antialiased edges and smooth scaling of pixmaps without each method setting
// the hints itself.
struct Painter : QPainter {
    explicit Painter(QImage* image) : QPainter(image) {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::SmoothPixmapTransform);
    }
};

} // namespace

QColor Artwork::background() {
    return kLilac;
}

QImage Artwork::header() {
    QImage image = canvas(248, 85, kLilac);
    Painter p(&image);
    // The gradient runs straight down the header, from kLight at the top to kShade at the bottom
    // row (y 85).
    QLinearGradient ground(0, 0, 0, 85);
    ground.setColorAt(0, kLight);
    ground.setColorAt(1, kShade);
    p.fillRect(image.rect(), ground);
    return image;
}

static QImage tab(bool open) {
    QImage image = canvas(20, 84, kLilac);
    Painter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlum);
    // dir mirrors the arrow about x 10. Open (dir 1) puts the tip at x 14 with the base at x 7.
    // Closed puts the tip at x 6 with the base at x 13. Both span y 36 to 48.
    const double dir = open ? 1 : -1;
    QPolygonF arrow{{10 + 4 * dir, 42}, {10 - 3 * dir, 36}, {10 - 3 * dir, 48}};
    p.drawPolygon(arrow);
    return image;
}

QImage Artwork::tabClosed() {
    return tab(false);
}
QImage Artwork::tabOpen() {
    return tab(true);
}

QImage Artwork::launchButton(int index) {
    QImage image = canvas(40, 40, kLight);
    Painter p(&image);
    p.setPen(kPlum);
    // Half-pixel offsets put the 1-pixel pen on pixel centres, so the frame covers whole pixels
    // from 0 to 39.
    p.drawRect(QRectF(0.5, 0.5, 39, 39));
    // Only indexes 1 to 4 get a filled dot, of radius 4 times the index. Index 3 gives radius 12,
    // a 24-pixel dot in the 40-pixel button. Any other index leaves the frame alone.
    if (index >= 1 && index <= 4) {
        p.setBrush(kPlum);
        p.drawEllipse(QPointF(20, 20), 4.0 * index, 4.0 * index);
    }
    return image;
}

QImage Artwork::closePicture() {
    QImage image = canvas(13, 13, kLight);
    Painter p(&image);
    p.setPen(QPen(kPlum, 1.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
    p.drawLine(QPointF(9.5, 3.5), QPointF(3.5, 9.5));
    return image;
}

QImage Artwork::trayImage(bool open, int size) {
    QImage image = canvas(size, size);
    Painter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(open ? kPlumDark : kPlum);
    // The corner radius is a fifth of the side: 3.2 pixels at size 16 and 6.4 at size 32.
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    return image;
}

QIcon Artwork::trayClosed() {
    QIcon icon;
    // Both sizes go into one icon, so the tray can take the one nearest its own size.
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

// The program's picture is the closed tray picture at the size asked.
QImage Artwork::programImage(int size) {
    return trayImage(false, size);
}

QIcon Artwork::programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(programImage(size)));
    return icon;
}

static QImage folder(bool open) {
    QImage image = canvas(16, 16);
    Painter p(&image);
    p.setPen(QColor(150, 110, 30));
    p.setBrush(open ? QColor(250, 215, 120) : QColor(235, 190, 80));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    return image;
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
    p.setPen(QPen(QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{3, 8.5}, {6.5, 12}, {13, 4}});
    return image;
}

QImage Artwork::cross() {
    QImage image = canvas(16, 16);
    Painter p(&image);
    p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return image;
}

QImage Artwork::pointerImage() {
    QImage image = canvas(32, 32);
    Painter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(9.5, 0.5, 5, 16), 2.5, 2.5);
    p.drawRoundedRect(QRectF(7.5, 12.5, 16, 14), 4, 4);
    return image;
}

QCursor Artwork::pointer() {
    // The hotspot (12, 1) lies at the top of the narrow upper shape, which is where a click lands.
    return QCursor(QPixmap::fromImage(pointerImage()), 12, 1);
}

QImage Artwork::digit(int d) {
    QImage image = canvas(15, 24, kLight);
    // A value outside 0 to 9 gives the light ground with no segment lit.
    if (d < 0 || d > 9)
        return image;
    // Segments a b c d e f g as bits 0..6.
    static constexpr std::array<int, 10> lit{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The rectangles are in the order of the bits, so segment s is filled when bit s of lit[d] is
    // set.
    const std::array<QRectF, 7> segments{
        QRectF(3, 1, 9, 2),  QRectF(12, 3, 2, 8), QRectF(12, 13, 2, 8), QRectF(3, 21, 9, 2),
        QRectF(1, 13, 2, 8), QRectF(1, 3, 2, 8),  QRectF(3, 11, 9, 2)};
    Painter p(&image);
    for (int s = 0; s < 7; ++s)
        if (lit[d] & (1 << s))
            p.fillRect(segments[s], kInk);
    return image;
}

QImage Artwork::separator() {
    QImage image = canvas(9, 24, kLight);
    Painter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(4.5, 8), 1.5, 1.5);
    p.drawEllipse(QPointF(4.5, 16), 1.5, 1.5);
    return image;
}

namespace {
const std::array<const char*, 6> kToolNames{"calculatrice", "internet", "editeur",
                                            "courrier",     "agenda",   "recherche"};
}

int Artwork::toolIconCount() {
    return int(kToolNames.size());
}

QString Artwork::toolIconName(int i) {
    // An index out of range gives an empty name, as toolIcon gives a null image.
    if (i < 0 || i >= toolIconCount())
        return {};
    return QString::fromLatin1(kToolNames[std::size_t(i)]);
}

QImage Artwork::toolIcon(int i) {
    if (i < 0 || i >= toolIconCount())
        return {};
    QImage image = canvas(32, 32);
    Painter p(&image);
    p.setPen(kPlumDark);
    // The hue steps 50 degrees per tool, so index 5 gets hue 250, still within the 0 to 359 that
    // fromHsv takes.
    p.setBrush(QColor::fromHsv(i * 50, 120, 230));
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
    return image;
}
