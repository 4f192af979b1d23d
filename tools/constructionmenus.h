#pragma once

#include "platform/profilestore.h"
#include "shell/tableoutils.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The tools-menu builder's rules on the table, apart from its window.
class ConstructionMenus {
  public:
    // The builder shows an entry as a program exactly when the bar starts it as one.
    static bool estProgramme(const QString& type);

    // The message that refuses an entry, in the order the checks are made; nullopt when it can
    // be stored. The texts are taken as the boxes hold them, less their line breaks.
    static std::optional<QString> refus(const QString& icone, const QString& titre,
                                        const QString& commande, bool programme);
    // Removes entry `numero` (1 to nb): the entries behind it move up one place, the last slot
    // is emptied and the count goes down by one. A number beyond the count removes nothing.
    static void supprime(TableOutils& table, std::int16_t& nb, int numero);

    // The save: every entry 1 to nb written with its fields trimmed, then the sections of the
    // entries removed since the load (nb + 1 to nbAuChargement) deleted.
    static std::vector<ProfileStore::Change>
    enregistrement(const TableOutils& table, std::int16_t nb, std::int16_t nbAuChargement);

    static const QString kTitre; // "Construction menus"
};
