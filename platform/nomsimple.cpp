/*
 * Checks a name the user typed against the rules for one plain name and returns the French message
 * for the first rule it breaks.
 */
#include "platform/nomsimple.h"

#include <QFile>

QString NomSimple::refus(const QString& nom) {
    // The length is measured in encoded bytes, not in characters.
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
