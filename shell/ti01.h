#pragma once

#include <QIcon>
#include <QObject>

// The hidden holder of the two tray pictures: Img(1) while the main window is folded, Img(2)
// while it is open. It lives for the whole run, so the pictures a skin put there survive the
// reloads of the main window.
class Ti01 : public QObject {
    Q_OBJECT
  public:
    explicit Ti01(QObject* parent = nullptr) : QObject(parent) {
        setObjectName(QStringLiteral("TI01"));
    }

    // index 1 or 2; any other index reads as a null icon and is not stored.
    QIcon Img(int index) const { return index == 1 ? img1_ : index == 2 ? img2_ : QIcon(); }
    void setImg(int index, const QIcon& picture) {
        if (index == 1)
            img1_ = picture;
        else if (index == 2)
            img2_ = picture;
    }

  private:
    QIcon img1_;
    QIcon img2_;
};
