/*
 * Edits the fixed-size extension table in place. The listed entries run from the first slot up to
 * the first blank name, and stocke and supprime keep that run unbroken: a new entry fills the slot
 * right after it, and a deletion shifts the later slots up. Lookups normalise the name and ignore
 * case.
 */
#include "prefs/editeurextensions.h"

#include "platform/profilestore.h"

QStringList EditeurExtensions::liste() const {
    QStringList noms;
    for (const EntreeExt& slot : table_) {
        const QString nom = slot.ExtNom.trimmed();
        // A blank name ends the list even when later slots hold names; those slots stay unlisted.
        if (nom.isEmpty())
            break;
        noms << nom;
    }
    return noms;
}

QString EditeurExtensions::normalise(const QString& nom) {
    QString propre = ProfileStore::withoutLineBreaks(nom).trimmed();
    // For example " txt" becomes ".txt"; a name that is empty or only spaces stays empty, which
    // stocke refuses.
    if (!propre.isEmpty() && !propre.startsWith(QLatin1Char('.')))
        propre.prepend(QLatin1Char('.'));
    return propre;
}

int EditeurExtensions::position(const QString& nom) const {
    const QString cherche = normalise(nom);
    const QStringList noms = liste();
    for (int i = 0; i < noms.size(); ++i) {
        if (noms.at(i).compare(cherche, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

EditeurExtensions::Resultat EditeurExtensions::stocke(int selection, const QString& nom,
                                                      const QString& type, const QString& programme,
                                                      bool creation) {
    const int listees = nombre();
    // A selection past the listed entries counts as none, so the entry is looked up or made from
    // nom.
    if (selection >= listees)
        selection = -1;
    if (selection < 0) {
        const QString nouveau = normalise(nom);
        if (nouveau.isEmpty())
            return {Refus::SansExtension, -1};
        selection = position(nouveau);
        if (selection < 0) {
            // Every slot is listed, so there is no blank slot to append into.
            if (listees >= static_cast<int>(table_.size()))
                return {Refus::TableComplete, -1};
            selection = listees;
            table_[static_cast<std::size_t>(selection)].ExtNom = nouveau;
        }
    }
    EntreeExt& slot = table_[static_cast<std::size_t>(selection)];
    slot.ExtType = ProfileStore::withoutLineBreaks(type);
    slot.ExtProgramme = ProfileStore::withoutLineBreaks(programme);
    slot.ExtCreation = creation;
    return {Refus::Aucun, selection};
}

bool EditeurExtensions::supprime(int selection) {
    if (selection < 0 || selection >= nombre())
        return false;
    // The last slot is blanked after the shift because its content has moved up one place.
    for (std::size_t i = static_cast<std::size_t>(selection); i + 1 < table_.size(); ++i)
        table_[i] = table_[i + 1];
    table_.back() = EntreeExt{};
    return true;
}
