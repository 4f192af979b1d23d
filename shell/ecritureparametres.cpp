/*
 * Saves a list of settings changes through one ProfileStore apply and, when that fails, turns the
 * store's failure kind into a sentence for the user. raisonRefus picks the value to blame for a
 * refusal; the other failures get fixed messages.
 */
#include "shell/ecritureparametres.h"

#include "shell/valeurtroplongue.h"

namespace {

// The value that the file could not hold, told by its section and key.
QString raisonRefus(const std::vector<ProfileStore::Change>& changements) {
    for (const ProfileStore::Change& c : changements) {
        // Changes with no key, and values the file can hold, are passed over: the first keyed
        // value it cannot hold is the one reported.
        if (!c.key || ProfileStore::holds(c.value))
            continue;
        if (c.value.contains(QLatin1Char('\n')) || c.value.contains(QLatin1Char('\r')))
            return QStringLiteral("La valeur « %1 » de la section [%2] contient un saut de ligne, "
                                  "que le fichier ne peut pas garder.")
                .arg(c.key->trimmed(), c.section.trimmed());
        // A refused value without a line break is reported by its section and key through
        // ValeurTropLongue.
        return ValeurTropLongue::deLaCle(c.section.trimmed(), c.key->trimmed());
    }
    // Reached when every keyed value can be held, so the refusal lay in a section or key name.
    return QStringLiteral("Un nom de section ou de clé ne peut pas être écrit dans le fichier.");
}

} // namespace

EcritureParametres::Resultat
EcritureParametres::ecrit(const QString& chemin,
                          const std::vector<ProfileStore::Change>& changements) {
    ProfileStore fichier(chemin);
    // On success the default Resultat stands: written, with an empty reason.
    if (fichier.apply(changements))
        return {};
    switch (fichier.failure()) {
    case ProfileStore::Failure::Refused:
        return {false, raisonRefus(changements)};
    case ProfileStore::Failure::Unreadable:
        return {false, QStringLiteral("Le fichier existe mais ne peut pas être lu : il est "
                                      "laissé tel quel.")};
    // None and NotReplaced both fall through to the message about the file not being replaced.
    case ProfileStore::Failure::None:
    case ProfileStore::Failure::NotReplaced:
        break;
    }
    return {false, QStringLiteral("Le fichier n'a pas pu être remplacé : son dossier manque ou "
                                  "refuse l'écriture, ou le disque est plein.")};
}
