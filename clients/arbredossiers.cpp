/*
 * Holds the folder tree as a flat vector, with paths relative to the client path kept both as text
 * and as bytes. A folder node is appended only once its holding node is found, so each parent
 * index is below its child's. dossierDe and octetsDe put the client path in front.
 */
#include "clients/arbredossiers.h"

#include "platform/cheminoctets.h"

#include <QHash>

namespace {
const QLatin1Char kSlash('/');
}

ArbreDossiers::ArbreDossiers(const QString& cheminClient, const QString& dossier,
                             const QString& nomRep)
    : cheminClient_(cheminClient) {
    // A client folder whose name is not UTF-8 shows as the user reads it.
    QString racine = cheminClient;
    // Root: the client path's last component, passed through bytes to text; it has an empty path
    // and bytes, and parent -1. For "/data/Dupont/" it shows "Dupont".
    noeuds_.push_back(
        {CheminOctets::texte(CheminOctets::octets(Epluche(racine))), QString(), QByteArray(), -1});
    if (!dossier.isEmpty())
        noeuds_.push_back(
            {dossier, dossier, CheminOctets::octets(nomRep.isEmpty() ? dossier : nomRep), 0});
}

// The last node is the matter, or else the root, only until AjouteRep appends folders.
QString ArbreDossiers::dossierAScanner() const {
    // By the matter folder's own bytes, which its name as read may not give back.
    return CheminOctets::chemin(octetsDe(static_cast<int>(noeuds_.size()) - 1));
}

void ArbreDossiers::AjouteRep(const std::vector<ListageDossiers::Entree>& list1) {
    // Folders are told apart by their bytes: two names may read alike.
    QHash<QByteArray, int> parChemin;
    parChemin.reserve(static_cast<qsizetype>(list1.size()) + 2);
    // The root's empty bytes are the key that entries without "/" find as their holding folder.
    for (int i = 0; i < static_cast<int>(noeuds_.size()); ++i)
        parChemin.insert(noeuds_[static_cast<std::size_t>(i)].octets, i);
    noeuds_.reserve(noeuds_.size() + list1.size());
    for (const ListageDossiers::Entree& entree : list1) {
        // Empty entries and entries already in the tree are skipped, so a repeated listing adds
        // nothing.
        if (entree.octets.isEmpty() || parChemin.contains(entree.octets))
            continue;
        // The holding folder is the bytes before the last "/": "A/B/C" gives "A/B".
        const qsizetype barre = entree.octets.lastIndexOf('/');
        const auto trouve =
            parChemin.constFind(barre < 0 ? QByteArray() : entree.octets.left(barre));
        // A holding folder must come before its children in the list.
        if (trouve == parChemin.constEnd())
            continue;
        const int index = static_cast<int>(noeuds_.size());
        const qsizetype barreTexte = entree.texte.lastIndexOf(kSlash);
        noeuds_.push_back({entree.texte.mid(barreTexte + 1), entree.texte, entree.octets, *trouve});
        parChemin.insert(entree.octets, index);
    }
}

void ArbreDossiers::AjouteRep(const QStringList& list1) {
    std::vector<ListageDossiers::Entree> entrees;
    entrees.reserve(static_cast<std::size_t>(list1.size()));
    for (const QString& chemin : list1)
        entrees.push_back({chemin, CheminOctets::octets(chemin)});
    AjouteRep(entrees);
}

QString ArbreDossiers::dossierDe(int index) const {
    if (index < 0 || index >= static_cast<int>(noeuds_.size()))
        return QString();
    return cheminClient_ + noeuds_[static_cast<std::size_t>(index)].chemin;
}

QByteArray ArbreDossiers::octetsDe(int index) const {
    if (index < 0 || index >= static_cast<int>(noeuds_.size()))
        return QByteArray();
    return CheminOctets::octets(cheminClient_) + noeuds_[static_cast<std::size_t>(index)].octets;
}

// "a/b/" gives "b", "b" stays "b", and "a//" gives an empty name, since only one "/" is dropped.
QString ArbreDossiers::Epluche(QString& nomDir) {
    if (nomDir.endsWith(kSlash))
        nomDir.chop(1);
    nomDir = nomDir.mid(nomDir.lastIndexOf(kSlash) + 1);
    return nomDir;
}
