#pragma once

#include "support/dialoguesscript.h"
#include "support/modulesessai.h"
#include "support/octets.h"

#include <QStringList>
#include <vector>

// A module with an instant slide and scripted dialogs; the test registers the windows it needs.
struct OutilsFixture : ModuleEssai<DialoguesScript> {
    OutilsFixture() {
        module->parametres.TailleIcones = 32;
        module->parametres.ModeClic = 1;
        module->parametres.CouleurFond = QStringLiteral("15196135");
    }

    QString ini() const { return module->settingsPath(); }
    void ecritIni(const QByteArray& octets) const { writeBytes(ini(), octets); }
};
