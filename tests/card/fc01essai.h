#pragma once

#include "card/hotefiche.h"
#include "platform/dialogs.h"

#include <QQueue>
#include <QStringList>

// Dialogs answered from a script: each file dialog takes the next answer (nullopt = cancel) and
// records what it was asked.
class DialoguesScriptes : public Dialogs {
  public:
    std::optional<QString> openFile(const FileRequest& r) override {
        ouvertures << r;
        return reponses.isEmpty() ? std::nullopt : reponses.dequeue();
    }
    std::optional<QString> saveFile(const FileRequest& r) override {
        enregistrements << r;
        return reponses.isEmpty() ? std::nullopt : reponses.dequeue();
    }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }
    void message(const QString& text, const QString& title, Icon) override {
        messages << text;
        titres << title;
    }
    bool ask(const QString&, const QString&) override { return false; }

    QQueue<std::optional<QString>> reponses;
    QList<FileRequest> ouvertures, enregistrements;
    QStringList messages, titres;
};

// A host that records what the window asks of its program.
class HoteEssai : public HoteFiche {
  public:
    HoteEssai(EtatFiche& etat, DialoguesScriptes& d, FichierVcard::Dialecte dialecte,
              QStringList& appels)
        : appels(appels), etat_(etat), dialogues_(d), dialecte_(dialecte) {}
    EtatFiche& etatFiche() override { return etat_; }
    Dialogs& dialogs() override { return dialogues_; }
    FichierVcard::Dialecte dialecte() const override { return dialecte_; }
    QString couleurFond() const override { return {}; }
    bool trayActif() const override { return false; }
    void entreeFiche() override { appels << "entree"; }
    void sortieFiche() override { appels << "sortie"; }
    void ouvreMenu() override { appels << "menu"; }
    void fermeApresEnregistrement(QWidget&) override { appels << "ferme"; }

    QStringList& appels;
    EtatFiche& etat_;
    DialoguesScriptes& dialogues_;
    FichierVcard::Dialecte dialecte_;
};
