#pragma once

// The real main window with its selector, as the program loads it, for the benchmarks: a
// program folder with its settings file (the general settings given, by default no animation;
// the documents folder given) and the default skin counted as installed.
#include "clients/creerepertoires.h"
#include "clients/selecteur.h"
#include "platform/linuxregistry.h"
#include "platform/textfile.h"
#include "shell/av01.h"
#include "shell/shellmodule.h"
#include "widgets/nomsfenetres.h"

#include <QDir>

#include <memory>

class PrincipaleBench {
  public:
    // `prog` is made; `docs` is the documents folder; `general` holds the lines of the settings'
    // general section.
    PrincipaleBench(const QString& prog, const QString& docs,
                    const QStringList& general = {QStringLiteral("Tempo=0")})
        : module(environnement(prog, docs, general, registre_)) {
        module.registerWindow(NomsFenetres::av01,
                              [](ShellModule& m) { return std::make_unique<Av01>(m); });
        module.setCreeRepertoires(&CreeRepertoires);
        auto nouveau = std::make_unique<Selecteur>(module);
        selecteur = nouveau.get();
        module.setSelecteur(std::move(nouveau));
    }

    // Loads and shows the main window.
    QWidget* charge() { return module.showWindow(NomsFenetres::av01); }

  private:
    static ShellEnvironment environnement(const QString& prog, const QString& docs,
                                          const QStringList& general, Registry& registre) {
        QDir().mkpath(prog + QStringLiteral("/skins/DEFAUT"));
        TextFile::writeLines(prog + QStringLiteral("/skins/DEFAUT/couleur.txt"), {"15196135"});
        TextFile::writeLines(prog + QStringLiteral("/varnotek.ini"),
                             QStringList{"[General]"} + general +
                                 QStringList{"[Documents]", "Chemin=" + docs});
        ShellEnvironment e;
        e.programFolder = prog;
        e.registry = &registre;
        return e;
    }

    LinuxRegistry registre_;

  public:
    ShellModule module;
    Selecteur* selecteur = nullptr; // owned by the module
};
