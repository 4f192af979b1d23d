#pragma once

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

// A skin: a folder of pictures, the two tray icons and the colour file that dress the main
// window, the stopwatch, the folder browser's tree and the preferences' preview. This is the
// one place that knows the names of a skin's files and of the program's skins and icons
// folders, and that reads a skin's pictures.
//
// A file that is missing, is no regular file (a named pipe, a device) or holds no picture
// reads as nothing: each caller then keeps the picture it had. Reading never waits.
class Habillage {
  public:
    enum class Fichier {
        Fond,    // the main window's header, the stopwatch's background
        Ouvrir,  // tab strip of the folded main window
        Fermer,  // tab strip of the open main window
        Bouton1, // launch buttons 1 to 4
        Bouton2,
        Bouton3,
        Bouton4,
        OuvrirIco, // tray picture while the main window is folded
        FermerIco, // tray picture while it is open
        Couleur,   // the skin's background colour
        Folder1,   // the browser's closed folder
        Folder2,   // the browser's open folder
    };

    // The file's name in a skin folder ("fond.bmp"). The names and the folders below are
    // written out here, in the header, so that the companion program that writes the default
    // skin uses them without the reader.
    static QString nom(Fichier fichier) {
        static constexpr std::array<const char*, 12> kNoms = {
            "fond.bmp",    "ouvrir.bmp", "fermer.bmp", "bouton1.bmp", "bouton2.bmp", "bouton3.bmp",
            "bouton4.bmp", "ouvrir.ico", "fermer.ico", "couleur.txt", "folder1.bmp", "folder2.bmp"};
        return QString::fromLatin1(kNoms[static_cast<std::size_t>(fichier)]);
    }
    // Launch button 1 to 4.
    static Fichier bouton(int index) {
        return static_cast<Fichier>(static_cast<int>(Fichier::Bouton1) + index - 1);
    }

    // The program's skins folder, its default skin and its tool icons folder.
    static QString dossierSkins(const QString& dossierProgramme) {
        return QDir(dossierProgramme).filePath(QStringLiteral("skins"));
    }
    static QString dossierDefaut(const QString& dossierProgramme) {
        return QDir(dossierSkins(dossierProgramme)).filePath(QStringLiteral("DEFAUT"));
    }
    static QString dossierIcones(const QString& dossierProgramme) {
        return QDir(dossierProgramme).filePath(QStringLiteral("icones"));
    }

    // A skin or icons folder recorded in the settings by a program folder that has since been
    // moved: when it is missing and the program's own folder of that name exists, the latter.
    // Any other folder (blank, present, or with no counterpart) is given back as it is.
    static QString skinRetrouve(const QString& stocke, const QString& dossierProgramme);
    static QString iconesRetrouve(const QString& stocke, const QString& dossierProgramme);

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
