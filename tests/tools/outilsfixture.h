#pragma once

#include "shell/shellmodule.h"
#include "support/dialoguesscript.h"
#include "support/fakesound.h"
#include "support/fakestarter.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <vector>

// A module over a temporary program folder with an instant slide, scripted dialogs and a
// recording starter; the test registers the windows it needs.
struct OutilsFixture {
    OutilsFixture() {
        env.makeFolder(QStringLiteral("prog"));
        ShellEnvironment e;
        e.programFolder = env.file(QStringLiteral("prog"));
        e.dialogs = &dialogues;
        e.starter = &demarreur;
        e.slideSound = &son;
        module = std::make_unique<ShellModule>(e);
        module->parametres.TailleIcones = 32;
        module->parametres.ModeClic = 1;
        module->parametres.CouleurFond = QStringLiteral("15196135");
    }
    ~OutilsFixture() {
        module.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString ini() const { return module->settingsPath(); }
    void ecritIni(const QByteArray& octets) const { writeBytes(ini(), octets); }

    TempEnv env;
    DialoguesScript dialogues;
    FakeStarter demarreur;
    FakeSound son;
    std::unique_ptr<ShellModule> module;
};
