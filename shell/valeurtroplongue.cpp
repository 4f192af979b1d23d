/*
 * Builds the three refusal texts for values longer than the settings file reads back; each puts
 * the same ProfileStore::kMaxValueLength into its own wording.
 */
#include "shell/valeurtroplongue.h"

#include "platform/profilestore.h"

// arg with several strings fills the markers in order: %1 takes the key, %2 the section and %3 the
// limit.
QString ValeurTropLongue::deLaCle(const QString& section, const QString& cle) {
    return QStringLiteral("La valeur « %1 » de la section [%2] dépasse %3 caractères : le fichier "
                          "ne la relirait pas entière.")
        .arg(cle, section, QString::number(ProfileStore::kMaxValueLength));
}

QString ValeurTropLongue::duChamp(const QString& champ) {
    return QStringLiteral("La valeur du champ « %1 » dépasse %2 caractères : le fichier des "
                          "paramètres ne pourrait pas la relire entière.\nRaccourcissez-la.")
        .arg(champ, QString::number(ProfileStore::kMaxValueLength));
}

QString ValeurTropLongue::desChampsOutil() {
    return QStringLiteral("Le chemin de l'icône, le titre et la commande ne peuvent dépasser %1 "
                          "caractères !")
        .arg(ProfileStore::kMaxValueLength);
}
