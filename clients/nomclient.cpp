#include "clients/nomclient.h"

#include "platform/nomsimple.h"
#include "platform/textewin.h"

namespace {

const QLatin1Char kBlanc(' ');
const QLatin1Char kVirgule(',');
const QLatin1String kExtensionFiche(".vcf");

} // namespace

QString NomClient::NomStocke(const QString& affiche) {
    QString stocke = affiche;
    const qsizetype blanc = stocke.indexOf(kBlanc);
    if (blanc >= 0)
        stocke[blanc] = kVirgule;
    return stocke;
}

std::optional<QString> NomClient::NomAffiche(const QString& stocke) {
    const qsizetype virgule = stocke.indexOf(kVirgule);
    if (virgule < 0)
        return std::nullopt;
    QString affiche = stocke;
    affiche[virgule] = kBlanc;
    return affiche;
}

QString NomClient::NomPropre(const QString& tape) {
    if (tape.isEmpty())
        return QString();
    return tape.left(1).toUpper() + TexteWin::trim(tape.mid(1)).toLower();
}

QString NomClient::RefusClient(const QString& affiche) {
    if (affiche.isEmpty())
        return QString();
    // The card file takes the stored name with ".vcf" after it, the client folder takes it
    // without its outer blanks: only the folder can come out as "." or "..", and the card's
    // name is the longer of the two.
    const QString stocke = NomStocke(affiche);
    const QString refus = NomSimple::refus(TexteWin::trim(stocke));
    if (!refus.isEmpty())
        return refus;
    return NomSimple::refus(stocke + kExtensionFiche);
}

QString NomClient::RefusDossier(const QString& dossier) {
    return dossier.isEmpty() ? QString() : NomSimple::refus(dossier);
}

QString NomClient::RefusSaisie(const QString& nom) {
    for (const QChar c : nom) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            return QStringLiteral("Le nom ne doit contenir ni saut de ligne ni tabulation ! ");
    }
    return QString();
}
