#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Folders read straight from the system, names kept as the bytes the file system holds: a name
// that is not UTF-8 still opens what it names (CheminOctets carries it as text). Names that begin
// with "." are hidden on this desktop and never given.
class ParcoursDossiers {
  public:
    enum class Genre {
        Fichier,     // a regular file, or a link to one
        Dossier,     // a folder
        LienDossier, // a link to a folder: listed, never walked into
    };
    struct Entree {
        QByteArray nom;
        Genre genre;
    };

    // The entries lying directly in a folder, in the system's order; pipes, devices and broken
    // links are left out. nullopt when the folder cannot be read.
    static std::optional<std::vector<Entree>> entrees(const QByteArray& dossier);
    static std::optional<std::vector<Entree>> entrees(const QString& dossier);

    // The names of the folders (and links to folders) lying directly in a folder, as the user
    // reads them, in the system's order; nullopt when the folder cannot be read.
    static std::optional<QStringList> nomsDesDossiers(const QString& dossier);

    // True when the path names a folder that can be read.
    static bool lisible(const QByteArray& dossier);
    // Makes one folder level, by the path's bytes; false when it was not made (it exists, or
    // the folder above is missing).
    static bool creeDossier(const QString& dossier);

    // Every folder below `dossier` (not the folder itself), at any depth, as full paths without
    // a trailing "/", each folder before the folders it holds. Folders only; a link to a folder
    // is listed but not walked into, so that a loop of links cannot make the walk endless.
    static std::vector<QByteArray> sousDossiers(const QByteArray& dossier);
};
