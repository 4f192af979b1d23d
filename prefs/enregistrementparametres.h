#pragma once

#include "platform/profilestore.h"
#include "shell/ecritureparametres.h"
#include "shell/parametres.h"

#include <QString>
#include <vector>

// The save of the preferences: the fourteen keys of "General", "Documents" and "Menus", then the
// ten document-type sections, in that order. Two values come from the dialog's fields rather
// than from memory: the skin folder and the icons folder.
class EnregistrementParametres {
  public:
    struct Champs {
        QString skins;  // the skin folder being edited
        QString icones; // the icons folder shown on the folders tab
    };

    static std::vector<ProfileStore::Change> changements(const Parametres& p, const TableExt& table,
                                                         const Champs& champs);
    // Writes every change in one replacement of the file; when that fails the file is left as
    // it was and the result says why.
    static EcritureParametres::Resultat enregistre(const QString& chemin, const Parametres& p,
                                                   const TableExt& table, const Champs& champs);
};
