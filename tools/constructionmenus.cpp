/*
 * Holds the builder's table rules, apart from any window: telling a program entry from a web one,
 * checking an entry's values before they enter the table, deleting an entry by shifting the later
 * ones down, and turning the whole table into the list of settings changes that the save writes.
 * The builder calls refus before storing an entry, supprime on deletion, and enregistrement when
 * saving.
 */
#include "tools/constructionmenus.h"

#include "shell/schemaparametres.h"
#include "shell/valeurtroplongue.h"

const QString ConstructionMenus::kTitre = QStringLiteral("Construction menus");

// Only the exact text "exe" is a program; "url", an empty type or anything else is taken as a web
// address.
bool ConstructionMenus::estProgramme(const QString& type) {
    return type == QLatin1String("exe");
}

// Checks the icon, then the title, then the command, and returns the first refusal's message; the
// command's message depends on the chosen type. No value means the entry can be stored.
std::optional<QString> ConstructionMenus::refus(const QString& icone, const QString& titre,
                                                const QString& commande, bool programme) {
    if (icone.trimmed().isEmpty())
        return QStringLiteral("Vous devez choisir un icône !");
    if (titre.trimmed().isEmpty())
        return QStringLiteral("Vous devez donner un titre !");
    if (commande.trimmed().isEmpty())
        return programme ? QStringLiteral("Vous devez choisir un programme !")
                         : QStringLiteral("Vous devez saisir l'adresse d'un site Web !");
    // The save writes them trimmed, and the bar reads at most 254 characters of a value: a
    // longer one would come back cut, and a cut address or path opens something else.
    for (const QString* texte : {&icone, &titre, &commande}) {
        if (!ProfileStore::holds(texte->trimmed()))
            return ValeurTropLongue::desChampsOutil();
    }
    return std::nullopt;
}

void ConstructionMenus::supprime(TableOutils& table, std::int16_t& nb, int numero) {
    // Numbers out of range, including a new entry's NbOutils + 1, change nothing. With nb 4 and
    // numero 2, entries 3 and 4 move to slots 2 and 3, slot 4 is reset to an empty entry, and nb
    // becomes 3.
    if (numero < 1 || numero > nb)
        return;
    for (int i = numero; i < nb; ++i)
        table[static_cast<std::size_t>(i - 1)] = table[static_cast<std::size_t>(i)];
    table[static_cast<std::size_t>(nb - 1)] = EntreeOutil{};
    --nb;
}

std::vector<ProfileStore::Change> ConstructionMenus::enregistrement(const TableOutils& table,
                                                                    std::int16_t nb,
                                                                    std::int16_t nbAuChargement) {
    using S = SchemaParametres;
    std::vector<ProfileStore::Change> changements;
    // Each entry gives four changes in its numbered section, with values trimmed as refus measured
    // them.
    for (int n = 1; n <= nb; ++n) {
        const EntreeOutil& e = table[static_cast<std::size_t>(n - 1)];
        const QString section = S::sectionChoix(n);
        changements.push_back({section, S::kIcone, e.IconeOutil.trimmed()});
        changements.push_back({section, S::kTitre, e.TitreOutil.trimmed()});
        changements.push_back({section, S::kCommande, e.CommandeOutil.trimmed()});
        changements.push_back({section, S::kTypeOutil, e.TypeOutil.trimmed()});
    }
    // Sections past the current count up to the count at load, left by deleted entries, each get
    // one change with no key and an empty value. When the table grew, this loop does not run.
    for (int n = nb + 1; n <= nbAuChargement; ++n)
        changements.push_back({S::sectionChoix(n), std::nullopt, QString()});
    return changements;
}
