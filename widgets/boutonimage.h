#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A 3-D picture button: its picture centred, an optional caption under it, and two appearance
// members that the windows set together to raise it (bevel 1, raised true) or put it at rest
// (bevel 0, raised false). Moving the pointer over it emits pointerOver().
class BoutonImage : public QAbstractButton {
    Q_OBJECT
  public:
    explicit BoutonImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    // The integer appearance member: the width of the bevel in pixels, 0 for a flat button.
    void setBevelWidth(int width);
    int bevelWidth() const { return bevelWidth_; }
    // The flag appearance member: the bevel is drawn raised rather than sunk.
    void setRaised(bool raised);
    bool isRaised() const { return raised_; }
    // True when both members give the raised look.
    bool looksRaised() const { return bevelWidth_ > 0 && raised_; }

    QSize sizeHint() const override;

  signals:
    void pointerOver();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    int bevelWidth_ = 0;
    bool raised_ = false;
};
