#include "clients/listeclients.h"

#include "clients/nomclient.h"
#include "platform/cheminoctets.h"
#include "platform/ordrefrancais.h"
#include "platform/parcoursdossiers.h"

#include <utility>
#include <vector>

namespace {

bool finitParVcf(const QByteArray& nom) {
    return nom.size() > 4 && nom.right(4).toLower() == ".vcf";
}

} // namespace

std::optional<QString> ListeClients::NomListe(const QString& fichier) {
    // The first ".vcf" in any case; looked for by hand, since this runs for every card of the
    // practice at each reading.
    qsizetype extension = -1;
    for (qsizetype i = fichier.indexOf(QLatin1Char('.')); i >= 0 && i + 3 < fichier.size();
         i = fichier.indexOf(QLatin1Char('.'), i + 1)) {
        if ((fichier[i + 1] == u'v' || fichier[i + 1] == u'V') &&
            (fichier[i + 2] == u'c' || fichier[i + 2] == u'C') &&
            (fichier[i + 3] == u'f' || fichier[i + 3] == u'F')) {
            extension = i;
            break;
        }
    }
    return NomClient::NomAffiche(extension < 0 ? fichier : fichier.left(extension));
}

bool ListeClients::relit(const QString& repFiches) {
    affiches_.clear();
    fichiersNonUtf8_.clear();
    range();
    // The card files' names, then in their order each display name, made here once: a letter
    // only picks among them. Each step lets go of what the next no longer needs, so that a
    // practice of 100,000 cards never holds several copies of its names.
    std::vector<QString> fichiers;
    {
        const auto entrees = ParcoursDossiers::entrees(repFiches);
        if (!entrees)
            return false;
        fichiers.reserve(entrees->size());
        for (const ParcoursDossiers::Entree& e : *entrees) {
            if (e.genre != ParcoursDossiers::Genre::Fichier || !finitParVcf(e.nom))
                continue;
            fichiers.push_back(CheminOctets::texte(e.nom));
            if (const QString porte = CheminOctets::chemin(e.nom);
                CheminOctets::porteOctets(porte)) {
                if (auto affiche = NomListe(fichiers.back()))
                    fichiersNonUtf8_.insert(*affiche, porte);
            }
        }
    }
    OrdreFrancais::trie(fichiers, [](const QString& fichier) { return fichier; });
    affiches_.reserve(static_cast<qsizetype>(fichiers.size()));
    for (QString& fichier : fichiers) {
        if (auto affiche = NomListe(fichier))
            affiches_ << std::move(*affiche);
        fichier = QString();
    }
    range();
    return true;
}

void ListeClients::prend(const QStringList& fichiers) {
    affiches_.clear();
    fichiersNonUtf8_.clear();
    affiches_.reserve(fichiers.size());
    for (const QString& fichier : fichiers) {
        if (auto affiche = NomListe(fichier))
            affiches_ << *affiche;
    }
    range();
}

void ListeClients::range() {
    for (QStringList& lettre : parLettre_)
        lettre.clear();
    parLettre_[0] = affiches_;
    for (const QString& affiche : affiches_) {
        if (affiche.isEmpty())
            continue;
        const char16_t premiere = affiche.front().toLower().unicode();
        if (premiere >= u'a' && premiere <= u'z')
            parLettre_[static_cast<std::size_t>(premiere - u'a' + 1)] << affiche;
    }
}

QString ListeClients::fichierNonUtf8(const QString& affiche) const {
    return fichiersNonUtf8_.value(affiche);
}

QStringList ListeClients::clients(int index) const {
    if (index < 0 || index > 26)
        return {};
    return parLettre_[static_cast<std::size_t>(index)];
}
