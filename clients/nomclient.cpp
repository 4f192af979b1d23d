#include "clients/nomclient.h"

#include "platform/textewin.h"

#include <QFile>

namespace {

const QLatin1Char kBlanc(' ');
const QLatin1Char kVirgule(',');
const QLatin1String kExtensionFiche(".vcf");

// The longest file name the file systems take, in bytes of its stored form.
constexpr qsizetype kNomMax = 255;

// A name that would make a path leave its folder, or that the file system cannot hold.
QString refusNom(const QString& nom) {
    if (QFile::encodeName(nom).size() > kNomMax)
        return QStringLiteral("Le nom est trop long ! ");
    if (nom.contains(QLatin1Char('/')))
        return QStringLiteral("Le nom ne doit pas contenir « / » ! ");
    if (nom.contains(QChar(u'\0')))
        return QStringLiteral("Le nom contient un caractère nul ! ");
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        return QStringLiteral("Le nom ne peut pas être « . » ni « .. » ! ");
    return QString();
}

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
    const QString refus = refusNom(TexteWin::trim(stocke));
    if (!refus.isEmpty())
        return refus;
    return refusNom(stocke + kExtensionFiche);
}

QString NomClient::RefusDossier(const QString& dossier) {
    return dossier.isEmpty() ? QString() : refusNom(dossier);
}

QString NomClient::RefusSaisie(const QString& nom) {
    for (const QChar c : nom) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            return QStringLiteral("Le nom ne doit contenir ni saut de ligne ni tabulation ! ");
    }
    return QString();
}
