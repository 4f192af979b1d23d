#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The recursive listing of the folders below a folder, made by the platform's folder walk,
// written to the listing file "~varnotek.tmp" and read back. The file lives in the user's
// private runtime folder, where no other user can plant a link in its place.
class ListageDossiers {
  public:
    // One folder of the listing, relative to the client path: as the user reads it, and as the
    // file system's bytes, which open it whatever its name's encoding.
    struct Entree {
        QString texte;
        QByteArray octets;
    };

    // "~varnotek.tmp" in $XDG_RUNTIME_DIR, else in the user's cache folder.
    static QString fichierListage();

    // The listing of `dossierAScanner` as the browser's List1 holds it: the listing file is
    // deleted, written anew from the walk and read back; each line is cut to what follows
    // `cheminClient` (which ends with "/"); a folder comes after the folder that holds it and
    // brothers stand in French order. Names come back intact whatever their bytes. When the
    // listing file cannot be used the walk's own result is taken, so that the listing is
    // complete all the same.
    static std::vector<Entree> AffDir(const QString& dossierAScanner, const QString& cheminClient,
                                      const QString& fichier = fichierListage());

    // The order of List1 on relative paths: each folder right after the folder that holds it
    // (or after its nearest holder that is listed), brothers in French order of their names.
    static void ordonne(std::vector<Entree>& entrees);
    static QStringList ordonne(const QStringList& chemins);

    // A listing line for a path and back: "\", CR and LF inside a name are escaped, so that
    // every entry stays on one line.
    static QByteArray ligne(const QByteArray& chemin);
    static QByteArray cheminDeLigne(const QByteArray& ligne);
};
