#pragma once

#include "shell/shellmodule.h"
#include "support/dialoguesnotes.h"
#include "support/fakesound.h"
#include "support/fakestarter.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <vector>

// Dialogs that record messages and questions and answer from a script.
class DialoguesScript : public DialoguesNotes {
  public:
    std::optional<QString> openFile(const FileRequest& request) override {
        demandes.push_back(request);
        if (fichiers.isEmpty())
            return std::nullopt;
        return fichiers.takeFirst();
    }
    bool ask(const QString& text, const QString& title) override {
        questions << text;
        titres << title;
        return reponse;
    }
    void message(const QString& text, const QString& title, Icon icon) override {
        DialoguesNotes::message(text, title, icon);
        titres << title;
        icones.push_back(icon);
    }
    QStringList fichiers; // answers of the next file dialogs; empty: cancel
    bool reponse = false;
    QStringList questions;
    QStringList titres;
    std::vector<Icon> icones;
    std::vector<FileRequest> demandes;
};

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
