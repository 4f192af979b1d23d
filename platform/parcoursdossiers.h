#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Folders read straight from the system, names kept as the bytes the file system holds: a name
// that is not UTF-8 still opens what it names. Names that begin with "." are hidden on this
// desktop and never given.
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

    // A name as the user reads it: UTF-8, or Windows-1252 for a name that is not UTF-8 (names
    // brought over from Windows).
    static QString texte(const QByteArray& nom);
    // A path of bytes as the user reads it, name by name: one name that is not UTF-8 leaves
    // the others as they are. For a path carried by chemin(), texteDuChemin(octets(chemin)).
    static QString texteDuChemin(const QByteArray& octets);
    // A path in the file system's bytes, as text that gives back those very bytes: UTF-8 as it
    // reads, each byte that is not part of UTF-8 carried as a lone surrogate (U+DC80 to
    // U+DCFF), which no typed or read text holds. For paths handed on, never for showing.
    static QString chemin(const QByteArray& octets);
    // A path typed or built as text, in the file system's bytes; the bytes carried by chemin()
    // come back as they were.
    static QByteArray octets(const QString& chemin);
    // True when the text carries bytes that are not UTF-8 (see chemin()).
    static bool porteOctets(const QString& chemin);
};
