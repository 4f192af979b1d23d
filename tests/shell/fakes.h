#pragma once

#include "support/dialoguesnotes.h"
#include "support/modulesessai.h"

// A module whose documents folder exists, with recording dialogs, over a desktop whose
// notification area the test chooses.
struct ShellFixture : ModuleEssai<DialoguesNotes> {
    ShellFixture() {
        env.makeFolder(QStringLiteral("docs"));
        module->setTrayDisponible([this] { return tray; });
    }

    bool tray = false; // the desktop's notification area
};
