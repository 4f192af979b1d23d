#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The recursive listing of the folders below a folder, made by our own walk, written to the
// listing file "~varnotek.tmp" and read back. The file lives in the user's private runtime
// folder, where no other user can plant a link in its place.
class ListageDossiers {
  public:
    // "~varnotek.tmp" in $XDG_RUNTIME_DIR, else in the user's cache folder.
    static QString fichierListage();

    // Every folder below `dossier` (not the folder itself), at any depth, as full paths without
    // a trailing "/", in the order of the walk. Folders only, never files; names that begin
    // with "." are hidden on this desktop and left out. A link to a folder is listed but not
    // walked into, so that a loop of links cannot make the walk endless.
    static std::vector<QByteArray> parcours(const QString& dossier);

    // The listing of `dossierAScanner` as the browser's List1 holds it: the listing file is
    // deleted, written anew from the walk and read back; each line is cut to what follows
    // `cheminClient` (which ends with "/"); the result is sorted so that a folder comes after the
    // folder that holds it and brothers stand in alphabetical order, ignoring case. Names come
    // back intact whatever their characters. When the listing file cannot be used the walk's
    // own result is taken, so that the listing is complete all the same.
    static QStringList AffDir(const QString& dossierAScanner, const QString& cheminClient,
                              const QString& fichier = fichierListage());

    // The order of List1: component by component, ignoring case, "/" before any character.
    static bool avant(const QString& a, const QString& b);

    // A listing line for a path and back: "\", CR and LF inside a name are escaped, so that
    // every entry stays on one line.
    static QByteArray ligne(const QByteArray& chemin);
    static QByteArray cheminDeLigne(const QByteArray& ligne);
};
