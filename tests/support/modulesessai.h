#pragma once

#include "shell/shellmodule.h"
#include "support/fakesound.h"
#include "support/fakestarter.h"
#include "support/horlogemanuelle.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

// A module over a program folder inside a temporary folder, its environment pointing to doubles
// it owns: a table registry whose documents and autostart folders lie in the temporary folder
// too, dialogs of the test's kind, a clock moved by hand, a recording starter and a counting
// sound. The fixtures of the windows build on it and register the windows they need.
template <typename Dialogues> struct ModuleEssai {
    // programme: the program folder, relative to the temporary folder; it is made when it can
    // be.
    explicit ModuleEssai(const QString& programme = QStringLiteral("prog")) {
        env.makeFolder(programme);
        registry.set(RegistryPaths::kPersonal, env.file(QStringLiteral("docs")));
        registry.set(RegistryPaths::kStartup, env.file(QStringLiteral("autostart")));
        module = std::make_unique<ShellModule>(ShellEnvironment{
            env.file(programme), &registry, &dialogues, &horloge, &starter, &sound});
    }
    // The module goes first, and with it the windows it unloaded and those still waiting to be
    // deleted, while the doubles they talk to exist.
    ~ModuleEssai() {
        module.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ModuleEssai(const ModuleEssai&) = delete;
    ModuleEssai& operator=(const ModuleEssai&) = delete;

    // Registers a window made from the module alone.
    template <typename Fenetre> void enregistre(const QString& nom) {
        module->registerWindow(nom, [](ShellModule& m) { return std::make_unique<Fenetre>(m); });
    }

    TempEnv env;
    TableRegistry registry;
    Dialogues dialogues;
    HorlogeManuelle horloge{QDateTime(QDate(2000, 1, 3), QTime(9, 0))};
    FakeStarter starter;
    FakeSound sound;
    std::unique_ptr<ShellModule> module;
};
