#pragma once

#include <QDir>
#include <QString>

#include <array>

// The names of a skin's files and of the program's skins and icons folders: the companion
// program writes the default skin under these names and the program reads its skins by them.
class FichiersSkin {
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

    // The file's name in a skin folder ("fond.bmp").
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
};
