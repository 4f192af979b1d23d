#pragma once

#include "shell/chargeurparametres.h"
#include "shell/hoteparametres.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"

#include <QDir>
#include <QStringList>

// The settings' loader's host without a module: a program folder and a documents folder inside
// a temporary folder, a table registry whose autostart folder lies there too, and the steps that
// belong to the windows' side recorded instead of run.
struct HoteEssai final : HoteParametres {
    HoteEssai() {
        env.makeFolder(QStringLiteral("prog"));
        env.makeFolder(QStringLiteral("docs"));
        registre.set(RegistryPaths::kStartup, env.file(QStringLiteral("autostart")));
    }

    Parametres& parametres() override { return params; }
    TableExt& tableExt() override { return table; }
    Registry& registry() override { return registre; }
    QString dossierProgramme() const override { return env.file(QStringLiteral("prog")); }
    QString fichierProgramme(const QString& nom) const override {
        return QDir(dossierProgramme()).filePath(nom);
    }
    QString cheminParametres() const override {
        return fichierProgramme(QStringLiteral("varnotek.ini"));
    }
    QString RepMesDocuments() const override { return env.file(QStringLiteral("docs")); }
    void MoteurParDefaut() override { params.MoteurRecherche = moteurParDefaut; }
    void ChargeSkin() override { ++skinsCharges; }
    void avertitUneFois(const QString& message) override { avertissements << message; }

    // Loads the settings file as the module does at start.
    void charge() { ChargeurParametres(*this).LitParametres(); }

    TempEnv env;
    TableRegistry registre;
    Parametres params;
    TableExt table;
    QString moteurParDefaut; // what the desktop gives as its search page
    QStringList avertissements;
    int skinsCharges = 0;
};
