#pragma once

#include <QColor>
#include <QWidget>

// A 3-D panel: an outer and an inner bevel, a caption and a background colour. The windows put
// their controls inside it with absolute geometry and set its colour from the settings' decimal
// colour number.
class Panneau3D : public QWidget {
    Q_OBJECT
  public:
    enum class Relief { None, Inset, Raised };

    explicit Panneau3D(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }

    void setBevelOuter(Relief relief);
    void setBevelWidth(int width);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;
    // The decimal text of a Windows colour number; a text that is not one leaves the colour as
    // it was and returns false.
    bool setBackgroundFromText(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    Relief outer_ = Relief::Raised;
    int bevelWidth_ = 1;
};
