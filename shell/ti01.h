#pragma once

#include <QFileInfo>
#include <QIcon>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;

// The hidden holder of the two tray pictures and of the main menu "Dossiers". Img(1) shows
// while the main window is folded, Img(2) while it is open. It lives for the whole run, so the
// pictures a skin put there survive the reloads of the main window, and so does the visibility
// of each menu item: whoever pops the menu sets it first.
//
// A picture given as a file is read when it is first asked for: the tray shows it only when the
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
    // The picture of an icon file, read when first asked for.
    void setImgFichier(int index, const QString& fichier) {
        if (Image* image = at(index)) {
            image->lue(); // a file given before is read first: it may be the one kept
            image->fichier = fichier;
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
        QString fichier;
        std::function<QIcon()> integree;

        const QIcon& lue() {
            if (!fichier.isEmpty()) {
                // An icon made from a file reads every picture in it at once. One made from a
                // file that is missing or holds no picture is not null but has no size and
                // shows nothing: the picture there was stays.
                // Only a regular file is read: a pipe or a device would block the program.
                if (QFileInfo(fichier).isFile()) {
                    QIcon depuisFichier(fichier);
                    if (!depuisFichier.availableSizes().isEmpty())
                        icone = depuisFichier;
                }
                fichier.clear();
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
