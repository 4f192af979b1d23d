/*
 * Reads the tool entries from the settings file's lines into the table. lit reads the file once
 * and hands its lines to litLignes, which reads the four keys of each numbered section in turn.
 */
#include "tools/lecteuroutils.h"

#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "shell/schemaparametres.h"

#include <array>

std::int16_t LecteurOutils::lit(const QString& settingsPath, TableOutils& table) {
    // The file is read once for all its sections; a missing file holds no entry.
    return litLignes(TextFile::readLines(settingsPath).value_or(QStringList()), table);
}

std::int16_t LecteurOutils::litLignes(const QStringList& lignes, TableOutils& table) {
    using S = SchemaParametres;
    static constexpr std::array<QLatin1String, 4> cles = {S::kIcone, S::kTitre, S::kCommande,
                                                          S::kTypeOutil};
    std::int16_t nb = 0;
    for (int i = 1; i <= kMaxOutils; ++i) {
        std::array<QString, 4> valeurs;
        for (std::size_t k = 0; k < cles.size(); ++k) {
            valeurs[k] = ProfileStore::readFromLines(lignes, S::sectionChoix(i), cles[k]);
            // A section is taken only when all four keys are present. If section 3 has no type,
            // the count stays 2 and the third slot is left untouched.
            if (valeurs[k].isEmpty())
                return nb;
        }
        // nb is always i - 1 at this point, so entry i goes to its zero-based slot.
        EntreeOutil& entree = table[static_cast<std::size_t>(nb)];
        entree.IconeOutil = valeurs[0];
        entree.TitreOutil = valeurs[1];
        entree.CommandeOutil = valeurs[2];
        entree.TypeOutil = valeurs[3];
        ++nb;
    }
    return nb;
}
