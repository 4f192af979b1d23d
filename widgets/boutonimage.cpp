/*
 * Paints a picture button by hand: a bevel from its two appearance members, or sunk while pressed;
 * the picture centred in the room above the caption; the caption along the bottom; and a focus
 * rectangle only when there is a caption. Each setter stores its value and repaints; setPicture
 * also calls updateGeometry, because the size hint depends on the picture.
 */
#include "widgets/boutonimage.h"

#include "widgets/bevel.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

BoutonImage::BoutonImage(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void BoutonImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    updateGeometry();
    update();
}

void BoutonImage::setBevelWidth(int width) {
    // A negative width is taken as 0, a flat button.
    bevelWidth_ = std::max(0, width);
    update();
}

void BoutonImage::setRaised(bool raised) {
    raised_ = raised;
    update();
}

QSize BoutonImage::sizeHint() const {
    const QSize pictureSize =
        picture_.isNull() ? QSize(0, 0) : picture_.deviceIndependentSize().toSize();
    const QSize textSize =
        text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    // The widest of picture and caption and their stacked heights, plus 8 each way: a 32 x 32
    // picture under a 40 x 15 caption gives 48 x 55.
    return QSize(std::max(pictureSize.width(), textSize.width()) + 8,
                 pictureSize.height() + textSize.height() + 8);
}

void BoutonImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    // Pressed, the button sinks whatever its members say; otherwise the members decide.
    if (isDown())
        Bevel::draw(painter, area, std::max(1, bevelWidth_), false, palette());
    else if (bevelWidth_ > 0)
        Bevel::draw(painter, area, bevelWidth_, raised_, palette());

    // At least one pixel even when flat, so the contents keep clear of the bevel that a press
    // draws.
    const int inset = std::max(1, bevelWidth_);
    const QRect inner = area.adjusted(inset, inset, -inset, -inset);
    // Pressed, the picture and caption move one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    const int textHeight = text().isEmpty() ? 0 : fontMetrics().height();

    if (!picture_.isNull()) {
        QPixmap shown = picture_;
        if (!isEnabled())
            shown =
                QIcon(picture_).pixmap(picture_.deviceIndependentSize().toSize(), QIcon::Disabled);
        const QSize size = shown.deviceIndependentSize().toSize();
        // Centred in the room left above the caption's line of height textHeight.
        const QPoint topLeft(inner.left() + (inner.width() - size.width()) / 2 + shift,
                             inner.top() + (inner.height() - textHeight - size.height()) / 2 +
                                 shift);
        painter.drawPixmap(topLeft, shown);
    }
    if (!text().isEmpty()) {
        const QRect textArea =
            picture_.isNull()
                ? inner.translated(shift, shift)
                : QRect(inner.left(), inner.bottom() - textHeight + 1, inner.width(), textHeight)
                      .translated(shift, shift);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (hasFocus() && !text().isEmpty())
        painter.drawRect(inner.adjusted(1, 1, -2, -2));
}

void BoutonImage::mouseMoveEvent(QMouseEvent* event) {
    // With mouse tracking set in the constructor, this comes at every move over the button,
    // pressed or not.
    emit pointerOver();
    QAbstractButton::mouseMoveEvent(event);
}
