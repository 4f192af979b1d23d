#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// The palette and the few painting helpers that the program's pictures and the companion's tool
// icons share, so that both draw in one hand.
namespace ArtworkPaint {

// The palette, built around the default skin's lilac grey (231, 223, 231).
inline const QColor kLilac(231, 223, 231);
inline const QColor kPaper(250, 248, 251);
inline const QColor kMist(238, 233, 239);
inline const QColor kShade(214, 203, 217);
inline const QColor kEdge(178, 163, 186);
inline const QColor kPlumLight(150, 124, 170);
inline const QColor kPlum(112, 86, 134);
inline const QColor kPlumDark(72, 54, 90);
inline const QColor kNavy(22, 32, 138);
inline const QColor kSteel(150, 158, 172);
inline const QColor kSteelDark(88, 96, 112);
inline const QColor kOchre(236, 188, 84);
inline const QColor kOchreLight(252, 222, 140);
inline const QColor kOchreDark(168, 118, 36);
inline const QColor kTickDark(24, 110, 44);
inline const QColor kTickLight(64, 178, 84);
inline const QColor kCrossDark(140, 24, 30);
inline const QColor kCrossLight(222, 62, 62);

inline QImage canvas(int width, int height, const QColor& fill = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

inline QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A painter that smooths its edges and its scaled pictures.
class Painter : public QPainter {
  public:
    explicit Painter(QImage* image) : QPainter(image) {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::SmoothPixmapTransform);
    }
};

inline QLinearGradient vertical(double top, double bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

} // namespace ArtworkPaint
