/*
 * Joins the program's arguments into one line, then cuts that line into the card path and the
 * window's top and left.
 */
#include "quillet/lignecommande.h"

#include "platform/cheminoctets.h"
#include "platform/nombrewin.h"

#include <QStringList>

QString LigneCommande::depuisArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << CheminOctets::chemin(QByteArray(argv[i]));
    return arguments.join(QLatin1Char(' '));
}

LigneCommande LigneCommande::analyse(const QString& ligne) {
    LigneCommande resultat;
    QString s = ligne.trimmed();
    // Only the opening quote goes before the empty check, so a lone quote names no card; the
    // closing one goes after.
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.isEmpty())
        return resultat;
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    resultat.carte = true;

    // Example: a.vcf;1440;720 gives the path a.vcf, top 1440 and left 720; a.vcf;1440 gives top
    // 1440 and left 0.
    const qsizetype premier = s.indexOf(QLatin1Char(';'));
    if (premier < 0) {
        resultat.FicheClient = s;
        return resultat;
    }
    resultat.FicheClient = s.left(premier);
    const QString reste = s.mid(premier + 1);
    const qsizetype second = reste.indexOf(QLatin1Char(';'));
    if (second < 0) {
        resultat.haut = NombreWin::toInt16(reste).value_or(0);
        return resultat;
    }
    resultat.haut = NombreWin::toInt16(reste.left(second)).value_or(0);
    resultat.gauche = NombreWin::toInt16(reste.mid(second + 1)).value_or(0);
    return resultat;
}
