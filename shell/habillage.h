#pragma once

#include "shell/fichiersskin.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

// A skin: a folder of pictures, the two tray icons and the colour file that dress the main
// window, the stopwatch, the folder browser's tree and the preferences' preview. This is the
// one place that reads a skin's pictures; the files' names are FichiersSkin's.
//
// A file that is missing, is no regular file (a named pipe, a device) or holds no picture
// reads as nothing: each caller then keeps the picture it had. Reading never waits.
class Habillage : public FichiersSkin {
  public:
    explicit Habillage(QString dossier) : dossier_(std::move(dossier)) {}

    const QString& dossier() const { return dossier_; }
    QString chemin(Fichier fichier) const;

    // A picture of the skin; nullopt when there is none. The same unchanged file read twice
    // gives the same picture object.
    std::optional<QPixmap> image(Fichier fichier) const;
    // An icon of the skin with every size its file holds; nullopt when there is none.
    std::optional<QIcon> icone(Fichier fichier) const;
    // The first value of the colour file: a colour number; nullopt when it cannot be read or
    // is no colour.
    std::optional<QColor> couleur() const;

  private:
    QString dossier_;
};
