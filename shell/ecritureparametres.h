#pragma once

#include "platform/profilestore.h"

#include <QString>
#include <vector>

// A save of the settings file by one of the program's windows: every change in one replacement
// of the file and, when it fails, why, in words the user can act on.
class EcritureParametres {
  public:
    struct Resultat {
        bool ecrit = true;
        QString raison; // empty when written
        explicit operator bool() const { return ecrit; }
    };

    static Resultat ecrit(const QString& chemin,
                          const std::vector<ProfileStore::Change>& changements);
};
