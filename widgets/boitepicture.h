#pragma once

#include <QLabel>
#include <QPixmap>

// A picture box: shows its picture from the top left corner and, with auto-size on, takes the
// picture's size. It reports clicks, pointer moves, presses and typed characters.
class BoitePicture : public QLabel {
    Q_OBJECT
  public:
    explicit BoitePicture(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture object itself: two boxes show the same picture when the cache keys match.
    QPixmap picture() const { return picture_; }
    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }

  signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, const QPoint& position);
    void mouseMoved(const QPoint& position);
    // The character typed, as its code (63 for "?").
    void keyPressed(int characterCode);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap picture_;
    bool autoSize_ = false;
    bool pressedInside_ = false;
};
