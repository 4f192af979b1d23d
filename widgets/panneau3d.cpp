/*
 * Paints a panel whose background comes from the palette's Window role, with an optional bevel
 * around its edge and a word-wrapped caption inside it. Each setter stores its value and asks for
 * a repaint, and the next paintEvent reads all of them.
 */
#include "widgets/panneau3d.h"

#include "platform/winvalues.h"
#include "widgets/bevel.h"

#include <QPainter>

Panneau3D::Panneau3D(QWidget* parent) : QWidget(parent) {
    // Qt fills the Window role behind the widget before each paint, so setBackgroundColour only
    // needs to change the palette.
    setAutoFillBackground(true);
}

void Panneau3D::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panneau3D::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panneau3D::setBevelOuter(Relief relief) {
    outer_ = relief;
    update();
}

void Panneau3D::setBevelWidth(int width) {
    // A negative width is clamped to zero, so the caption area below is never widened.
    bevelWidth_ = std::max(0, width);
    update();
}

void Panneau3D::setBackgroundColour(const QColor& colour) {
    QPalette shades = palette();
    shades.setColor(QPalette::Window, colour);
    setPalette(shades);
}

QColor Panneau3D::backgroundColour() const {
    return palette().color(QPalette::Window);
}

bool Panneau3D::setBackgroundFromText(const QString& text) {
    const auto colour = WinValues::colourFromText(text);
    if (!colour)
        return false;
    setBackgroundColour(*colour);
    return true;
}

void Panneau3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    if (outer_ != Relief::None) {
        Bevel::draw(painter, area, bevelWidth_, outer_ == Relief::Raised, palette());
        // The caption stays inside the bevel: a 100×40 panel with width 1 leaves a 98×38 area.
        area.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // Two pixels are kept clear on each side so the text does not touch the bevel.
        painter.drawText(area.adjusted(2, 0, -2, 0),
                         static_cast<int>(alignment_) | Qt::TextWordWrap, caption_);
    }
}
