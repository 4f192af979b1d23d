/*
 * Makes a label a clickable picture box: it shows its pixmap from the top left, takes the
 * picture's size when auto-size is on, and turns presses, moves and printable keys into signals. A
 * click needs a left press then a left release inside the box.
 */
#include "widgets/boitepicture.h"

#include <QKeyEvent>
#include <QMouseEvent>

BoitePicture::BoitePicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void BoitePicture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture_);
    // A null picture leaves the size as it is, even with auto-size on.
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void BoitePicture::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void BoitePicture::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
    emit mousePressed(event->button(), event->position().toPoint());
    event->accept();
}

void BoitePicture::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release over the box, as a button counts it.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressedInside_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void BoitePicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
    event->accept();
}

void BoitePicture::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys without printable text, such as arrows or Tab, fall back to the label's own handling.
    if (text.isEmpty() || !text.front().isPrint()) {
        QLabel::keyPressEvent(event);
        return;
    }
    emit keyPressed(text.front().unicode());
    event->accept();
}
