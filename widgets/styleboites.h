#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

class QStyleOptionFrame;

// The program's style for a window's many one-line text boxes. The frame the style draws around
// a box (rounded corners and lines drawn with antialiasing) costs as much as the rest of the box,
// and from one box to the next it differs only by its length. So its middle, the part between
// the two rounded ends, is drawn once for each height, state and set of colours, on a short box,
// and a box copies it, repeated along its width. The two ends are drawn on the box itself, by
// the style, each on a short box standing at that end: their antialiased corners blend with what
// lies under the box, which a copy could not know. The box looks exactly as the style draws it.
//
// Made for the Fusion style, whose frame it knows to be so; under any other style the boxes keep
// the application's own (cree() returns nullptr).
class StyleBoites : public QProxyStyle {
  public:
    // A style for boxes, owned by `proprietaire`; nullptr when the application's style is not
    // Fusion. Give it to the boxes once they are made: the owner's children made after them are
    // deleted after them.
    static StyleBoites* cree(QObject* proprietaire);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The width of the short box the middle and the ends are drawn on: each end is kBout pixels
    // wide, far wider than the rounded corners; a box narrower than two short boxes is drawn
    // whole by the style.
    static constexpr int kBout = 6;
    static constexpr int kCourte = 2 * kBout + 1;

    // How many middles were drawn: one for each height, state and set of colours met.
    qsizetype milieuxDessines() const { return milieux_.size(); }

  private:
    explicit StyleBoites(QStyle* base);

    // The middle of the frame for boxes drawn as `cadre`, a strip of columns alike; a null
    // pixmap when the style's middle is not opaque and must be drawn on each box.
    QPixmap milieu(const QStyleOptionFrame& cadre, const QWidget* widget) const;

    mutable QHash<QString, QPixmap> milieux_;
};
