#include "clients/arbredossiers.h"

#include <QHash>

namespace {
const QLatin1Char kSlash('/');
}

ArbreDossiers::ArbreDossiers(const QString& cheminClient, const QString& dossier)
    : cheminClient_(cheminClient) {
    QString racine = cheminClient;
    noeuds_.push_back({Epluche(racine), QString(), -1});
    if (!dossier.isEmpty())
        noeuds_.push_back({dossier, dossier, 0});
}

QString ArbreDossiers::dossierAScanner() const {
    return cheminClient_ + noeuds_.back().chemin;
}

void ArbreDossiers::AjouteRep(const QStringList& list1) {
    QHash<QString, int> parChemin;
    parChemin.reserve(list1.size() + 2);
    for (int i = 0; i < static_cast<int>(noeuds_.size()); ++i)
        parChemin.insert(noeuds_[static_cast<std::size_t>(i)].chemin, i);
    noeuds_.reserve(noeuds_.size() + static_cast<std::size_t>(list1.size()));
    for (const QString& entree : list1) {
        if (entree.isEmpty() || parChemin.contains(entree))
            continue;
        const qsizetype barre = entree.lastIndexOf(kSlash);
        const QString parent = barre < 0 ? QString() : entree.left(barre);
        const auto trouve = parChemin.constFind(parent);
        if (trouve == parChemin.constEnd())
            continue;
        const int index = static_cast<int>(noeuds_.size());
        noeuds_.push_back({entree.mid(barre + 1), entree, *trouve});
        parChemin.insert(entree, index);
    }
}

QString ArbreDossiers::dossierDe(int index) const {
    if (index < 0 || index >= static_cast<int>(noeuds_.size()))
        return QString();
    return cheminClient_ + noeuds_[static_cast<std::size_t>(index)].chemin;
}

QString ArbreDossiers::DernRep(QString& nomDir) {
    const qsizetype derniere = nomDir.lastIndexOf(kSlash);
    if (derniere < 0)
        return QString();
    const qsizetype avant = derniere == 0 ? -1 : nomDir.lastIndexOf(kSlash, derniere - 1);
    const QString parent = nomDir.mid(avant + 1, derniere - avant - 1);
    nomDir = nomDir.mid(derniere + 1);
    return parent;
}

QString ArbreDossiers::Epluche(QString& nomDir) {
    if (nomDir.endsWith(kSlash))
        nomDir.chop(1);
    nomDir = nomDir.mid(nomDir.lastIndexOf(kSlash) + 1);
    return nomDir;
}
