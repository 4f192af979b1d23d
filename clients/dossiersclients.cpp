/*
 * Builds the paths of the client-folders tree and of the card files from the three names given at
 * construction, and makes one folder level for a client or a matter. Each folder path ends with
 * "/", so a matter name can be appended to it directly. Folders are made through the byte-path
 * helper, and only after NomClient's checks accept the names.
 */
#include "clients/dossiersclients.h"

#include "clients/nomclient.h"
#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "platform/textewin.h"

namespace {
const QLatin1Char kSlash('/');

// One folder level, by the path's own bytes; a failure (the folder exists) is ignored.
void cree(const QString& dossier) {
    ParcoursDossiers::creeDossier(dossier);
}
} // namespace

DossiersClients::DossiersClients(const QString& repDocuments, const QString& repDossiers,
                                 const QString& repFiches)
    : repDocuments_(repDocuments), repDossiers_(repDossiers), repFiches_(repFiches) {}

QString DossiersClients::racineDossiers() const {
    return repDocuments_ + kSlash + repDossiers_ + kSlash;
}

QString DossiersClients::racineFiches() const {
    return repDocuments_ + kSlash + repFiches_ + kSlash;
}

QString DossiersClients::dossierClient(const QString& clientAffiche) const {
    if (clientAffiche.isEmpty())
        return racineDossiers();
    // The stored name loses its outer blanks here, while ficheClient keeps them. A stored name
    // with trailing blanks therefore has a card that keeps the blanks and a folder that drops
    // them.
    return racineDossiers() + TexteWin::trim(NomClient::NomStocke(clientAffiche)) + kSlash;
}

QString DossiersClients::dossierClient(const QString& clientAffiche,
                                       const QString& ficheNonUtf8) const {
    const QString lu = dossierClient(clientAffiche);
    if (clientAffiche.isEmpty() || ficheNonUtf8.isEmpty())
        return lu;
    // The card name is cut at its first ".vcf", in any case, wherever it lies: "Dupont.VCF" gives
    // "Dupont". A name without ".vcf" is used whole.
    const qsizetype vcf = ficheNonUtf8.indexOf(QLatin1String(".vcf"), 0, Qt::CaseInsensitive);
    const QString propre =
        racineDossiers() + TexteWin::trim(vcf < 0 ? ficheNonUtf8 : ficheNonUtf8.left(vcf)) + kSlash;
    // The folder named after the read name wins only when it is readable and the card-named one is
    // not. When both or neither can be read, the card-named folder is used.
    if (!ParcoursDossiers::lisible(CheminOctets::octets(propre)) &&
        ParcoursDossiers::lisible(CheminOctets::octets(lu)))
        return lu;
    return propre;
}

QString DossiersClients::ficheClient(const QString& clientAffiche) const {
    return racineFiches() + NomClient::NomStocke(clientAffiche) + QStringLiteral(".vcf");
}

void DossiersClients::CreeRepClient(const QString& clientChoisi,
                                    const QString& ficheNonUtf8) const {
    // An empty refusal text means the name is accepted.
    if (!NomClient::RefusClient(clientChoisi).isEmpty())
        return;
    cree(dossierClient(clientChoisi, ficheNonUtf8));
}

void DossiersClients::CreeRepDossier(const QString& clientChoisi, const QString& dossierChoisi,
                                     const QString& ficheNonUtf8) const {
    // An empty matter also makes nothing, because the path would then be the client's folder
    // itself.
    if (!NomClient::RefusClient(clientChoisi).isEmpty() ||
        !NomClient::RefusDossier(dossierChoisi).isEmpty() || dossierChoisi.isEmpty())
        return;
    cree(dossierClient(clientChoisi, ficheNonUtf8) + dossierChoisi);
}
