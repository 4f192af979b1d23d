#include "clients/listeclients.h"

#include "clients/nomclient.h"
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
    range();
    const auto entrees = ParcoursDossiers::entrees(repFiches);
    if (!entrees)
        return false;
    // Each card's file name and display name, made here once: a letter only picks among them.
    std::vector<std::pair<QString, QString>> cartes;
    cartes.reserve(entrees->size());
    for (const ParcoursDossiers::Entree& e : *entrees) {
        if (e.genre != ParcoursDossiers::Genre::Fichier || !finitParVcf(e.nom))
            continue;
        QString fichier = ParcoursDossiers::texte(e.nom);
        if (auto affiche = NomListe(fichier))
            cartes.emplace_back(std::move(fichier), std::move(*affiche));
    }
    OrdreFrancais::trie(cartes, [](const auto& carte) { return carte.first; });
    affiches_.reserve(static_cast<qsizetype>(cartes.size()));
    for (auto& carte : cartes)
        affiches_ << std::move(carte.second);
    range();
    return true;
}

void ListeClients::prend(const QStringList& fichiers) {
    affiches_.clear();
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

QStringList ListeClients::clients(int index) const {
    if (index < 0 || index > 26)
        return {};
    return parLettre_[static_cast<std::size_t>(index)];
}
