/*
 * Strips line breaks from a typed value and builds the message refusing a value longer than
 * kLongueurMax characters, naming its field.
 */
#include "prefs/controlevaleurs.h"

QString ControleValeurs::sansSautsDeLigne(const QString& texte) {
    QString propre = texte;
    propre.remove(QLatin1Char('\r'));
    propre.remove(QLatin1Char('\n'));
    return propre;
}

QString ControleValeurs::messageTropLong(const QString& champ) {
    return QStringLiteral("La valeur du champ « %1 » dépasse %2 caractères : le fichier des "
                          "paramètres ne pourrait pas la relire entière.\nRaccourcissez-la.")
        .arg(champ)
        .arg(kLongueurMax);
}
