#pragma once

#include <QIcon>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

// The hidden holder of the two tray pictures and of the main menu "Dossiers". Img(1) shows
// while the main window is folded, Img(2) while it is open. It lives for the whole run, so the
// pictures a skin put there survive the reloads of the main window, and so does the visibility
// of each menu item: whoever pops the menu sets it first.
//
// A skin's picture is read when it is first asked for: the tray shows it only when the
// tray option is on, and reading an icon file loads the picture plugins, which a start without
// the tray need not pay for. A file that holds no picture leaves the picture there was; where
// there is none, the built-in one given with setImgIntegree takes its place.
class Ti01 : public QObject {
    Q_OBJECT
  public:
    static constexpr int kNbItems = 10;

    explicit Ti01(QObject* parent = nullptr);
    ~Ti01() override;

    // index 1 or 2; any other index reads as a null icon and is not stored.
    QIcon Img(int index) const {
        Image* image = at(index);
        return image ? image->lue() : QIcon();
    }
    // A picture read when first asked for, from the skin's icon file; nullopt when the file
    // gives none.
    void setImgSource(int index, std::function<std::optional<QIcon>()> source) {
        if (Image* image = at(index)) {
            image->lue(); // a source given before is read first: it may be the one kept
            image->source = std::move(source);
        }
    }
    // The built-in picture for when no file gave one, made when first needed.
    void setImgIntegree(int index, std::function<QIcon()> integree) {
        if (Image* image = at(index))
            image->integree = std::move(integree);
    }

    // The menu "Dossiers", built the first time it is asked for.
    QMenu* Menu();
    // Its item mnu(index), 0 to 9; nullptr for any other index.
    QAction* mnu(int index);

  signals:
    // The user chose item mnu(index). Separators are never chosen.
    void mnuClick(int index);

  private:
    std::unique_ptr<QMenu> menu_;
    std::array<QAction*, kNbItems> mnu_{};

    struct Image {
        QIcon icone;
        std::function<std::optional<QIcon>()> source;
        std::function<QIcon()> integree;

        const QIcon& lue() {
            if (source) {
                // A source that gives no picture leaves the picture there was.
                if (auto lue = source())
                    icone = std::move(*lue);
                source = nullptr;
            }
            if (icone.isNull() && integree)
                icone = integree();
            return icone;
        }
    };

    Image* at(int index) const {
        return index == 1 || index == 2 ? &images_[static_cast<std::size_t>(index - 1)] : nullptr;
    }

    mutable std::array<Image, 2> images_;
};
