#pragma once

#include <QByteArray>
#include <QString>

// Names and paths in the file system's bytes, as text: a name that is not UTF-8 (brought over
// from Windows) reads as Windows-1252, and a path carried as text still opens what it names.
class CheminOctets {
  public:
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
    // Windows-1252 text, as files and names written on Windows hold it.
    static QString decodeWindows1252(const QByteArray& bytes);
};
