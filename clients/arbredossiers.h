#pragma once

#include "clients/listagedossiers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The folder tree of the client-folder browser, built from the listing: a root standing for
// the client's folder (or for the client-folders folder when every client is shown), in the
// client-with-a-matter mode one node for the matter, and a node for every listed folder, hung
// under the node of its own holding folder so that the tree mirrors the disk exactly.
class ArbreDossiers {
  public:
    struct Noeud {
        QString texte;     // the folder's name
        QString chemin;    // relative to the client path, "" for the root
        QByteArray octets; // the same path as the file system's bytes
        int parent;        // index of the holding node, -1 for the root
    };

    // `cheminClient` ends with "/". A non-empty `dossier` (the chosen matter) gives the matter
    // node and narrows the scanned folder to the matter's.
    // `nomRep` is the matter folder's own name when it is not the matter's name read as UTF-8.
    ArbreDossiers(const QString& cheminClient, const QString& dossier,
                  const QString& nomRep = QString());

    // InitOutline: the root (node 0) and, with a matter, the matter (node 1).
    const std::vector<Noeud>& noeuds() const { return noeuds_; }
    // The folder that the listing scans.
    QString dossierAScanner() const;
    // AjouteRep: a node for every entry of List1 whose holding folder has a node, in List1's
    // order; an entry whose holding folder has none is dropped, and so are the folders below
    // it. Each entry costs one look-up, whatever the size of the tree.
    void AjouteRep(const std::vector<ListageDossiers::Entree>& list1);
    void AjouteRep(const QStringList& list1);

    // The folder that a node stands for, as the user reads it and as the bytes that open it.
    QString dossierDe(int index) const;
    QByteArray octetsDe(int index) const;

    // Drops one "/" at the end of `nomDir`, then keeps what follows its last "/"; returns that
    // last component, which `nomDir` also holds afterwards.
    static QString Epluche(QString& nomDir);

  private:
    QString cheminClient_;
    std::vector<Noeud> noeuds_;
};
