#pragma once

#include <QString>

// One plain name of a file or folder: what may be joined to a folder's path without the path
// leaving that folder, and what the file system can hold.
class NomSimple {
  public:
    // The longest file name the file systems take, in bytes of its stored form.
    static constexpr qsizetype kNomMax = 255;

    // Why `nom` is not one plain name (a "/", a nul character, "." or "..", too long), as the
    // user is told it; empty when it is one. An empty name is left to the caller.
    static QString refus(const QString& nom);
};
