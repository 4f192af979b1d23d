#include "clients/validationchoix.h"

#include "card/fichiervcard.h"
#include "clients/nomclient.h"

QString ValidationChoix::nom(const QString& texte) {
    return texte.trimmed().isEmpty() ? QString() : texte;
}

ValidationChoix::Verdict ValidationChoix::verifie(ActionChoisie action, const Champ& client,
                                                  const Champ& dossier) {
    Verdict verdict;
    verdict.client = nom(client.texte);
    verdict.dossier = nom(dossier.texte);
    // A typed name becomes a folder and a file name: one that would leave its folder is refused
    // before anything is stored or made. A listed one that holds a line break (made by another
    // program) is taken; the time log writes it on one line.
    const auto tape = [](const Champ& champ, const QString& texte) {
        return champ.liste ? QString() : NomClient::RefusSaisie(texte);
    };
    const bool avecDossier = action != ActionChoisie::FicheClient;
    QString refus = NomClient::RefusClient(verdict.client);
    if (refus.isEmpty())
        refus = tape(client, verdict.client);
    if (refus.isEmpty() && avecDossier)
        refus = NomClient::RefusDossier(verdict.dossier);
    if (refus.isEmpty() && avecDossier)
        refus = tape(dossier, verdict.dossier);
    if (!refus.isEmpty()) {
        verdict.issue = Issue::Refusee;
        verdict.refus = refus;
    } else if (verdict.client.isEmpty() && action != ActionChoisie::DossierClient) {
        verdict.issue = Issue::SansClient;
    }
    return verdict;
}

ValidationChoix::FicheVide ValidationChoix::creeFiche(const QString& client, const QString& fiche) {
    switch (FichierVcard::CreeFicheVide(client, fiche)) {
    case FichierVcard::ResultatStub::Creee:
        return {true, {}};
    case FichierVcard::ResultatStub::Echec:
        return {false,
                QStringLiteral("La fiche du client n'a pas pu être créée dans le fichier\n%1")
                    .arg(fiche)};
    case FichierVcard::ResultatStub::Existante:
        break;
    }
    return {};
}
