#include "clients/dossiersclients.h"

#include "clients/nomclient.h"
#include "platform/textewin.h"

#include <QDir>

namespace {
const QLatin1Char kSlash('/');
}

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
    return racineDossiers() + TexteWin::trim(NomClient::NomStocke(clientAffiche)) + kSlash;
}

QString DossiersClients::ficheClient(const QString& clientAffiche) const {
    return racineFiches() + NomClient::NomStocke(clientAffiche) + QStringLiteral(".vcf");
}

void DossiersClients::CreeRepClient(const QString& clientChoisi) const {
    if (!NomClient::RefusClient(clientChoisi).isEmpty())
        return;
    QDir().mkdir(dossierClient(clientChoisi));
}

void DossiersClients::CreeRepDossier(const QString& clientChoisi,
                                     const QString& dossierChoisi) const {
    if (!NomClient::RefusClient(clientChoisi).isEmpty() ||
        !NomClient::RefusDossier(dossierChoisi).isEmpty() || dossierChoisi.isEmpty())
        return;
    QDir().mkdir(dossierClient(clientChoisi) + dossierChoisi);
}
