#pragma once

#include "platform/programstarter.h"
#include "shell/shellmodule.h"
#include "support/dialoguesnotes.h"
#include "support/fakesound.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"

#include <QStringList>
#include <functional>
#include <memory>

// A starter that records what it was asked to run and runs a stand-in instead.
class FakeStarter : public ProgramStarter {
  public:
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString&) override {
        started << program;
        startedArguments << arguments;
        return true;
    }
    bool runAndWait(const QString& program, const QStringList&, int timeoutMs) override {
        ran << program;
        lastTimeout = timeoutMs;
        if (onRun)
            onRun();
        return runResult;
    }
    bool openFolder(const QString& folder) override {
        openedFolders << folder;
        return true;
    }

    QStringList started;
    QList<QStringList> startedArguments; // the arguments of each start, in step with `started`
    QStringList openedFolders;
    QStringList ran;
    int lastTimeout = 0;
    bool runResult = true;
    std::function<void()> onRun;
};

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
