#pragma once

#include "shell/shellmodule.h"
#include "support/dialoguesnotes.h"
#include "support/fakesound.h"
#include "support/fakestarter.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"

#include <QStringList>
#include <functional>
#include <memory>

// A module over a temporary program folder, a table registry whose documents and autostart
// folders lie in that folder too, a counting sound, a recording starter and recording dialogs.
struct ShellFixture {
    ShellFixture() {
        env.makeFolder(QStringLiteral("prog"));
        env.makeFolder(QStringLiteral("docs"));
        registry.set(RegistryPaths::kPersonal, env.file(QStringLiteral("docs")));
        registry.set(RegistryPaths::kStartup, env.file(QStringLiteral("autostart")));
        ShellEnvironment e;
        e.programFolder = env.file(QStringLiteral("prog"));
        e.registry = &registry;
        e.starter = &starter;
        e.dialogs = &dialogues;
        e.slideSound = &sound;
        module = std::make_unique<ShellModule>(e);
        module->setTrayDisponible([this] { return tray; });
    }

    TempEnv env;
    TableRegistry registry;
    FakeSound sound;
    FakeStarter starter;
    DialoguesNotes dialogues;
    bool tray = false; // the desktop's notification area
    std::unique_ptr<ShellModule> module;
};
