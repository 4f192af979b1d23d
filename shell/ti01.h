#pragma once

#include <QIcon>
#include <QObject>

#include <array>
#include <memory>

class QAction;
class QMenu;

// The hidden holder of the two tray pictures and of the main menu "Dossiers". It lives for the
// whole run, so the pictures a skin put there survive the reloads of the main window, and so
// does the visibility of each menu item: whoever pops the menu sets it first.
class Ti01 : public QObject {
    Q_OBJECT
  public:
    static constexpr int kNbItems = 10;

    explicit Ti01(QObject* parent = nullptr);
    ~Ti01() override;

    // index 1 or 2; any other index reads as a null icon and is not stored.
    QIcon Img(int index) const { return index == 1 ? img1_ : index == 2 ? img2_ : QIcon(); }
    void setImg(int index, const QIcon& picture) {
        if (index == 1)
            img1_ = picture;
        else if (index == 2)
            img2_ = picture;
    }

    // The menu "Dossiers", built the first time it is asked for.
    QMenu* Menu();
    // Its item mnu(index), 0 to 9; nullptr for any other index.
    QAction* mnu(int index);

  signals:
    // The user chose item mnu(index). Separators are never chosen.
    void mnuClick(int index);

  private:
    QIcon img1_;
    QIcon img2_;
    std::unique_ptr<QMenu> menu_;
    std::array<QAction*, kNbItems> mnu_{};
};
