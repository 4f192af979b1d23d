/*
 * Stands in for the program behind a card window built outside the shell. It hands the window the
 * caller's state, scripted dialogs and dialect, answers with no background colour and the tray
 * off, and logs each request to the program as one word in the caller's list, so a test can check
 * which requests were made and in what order.
 */
#pragma once

#include "card/hotefiche.h"
#include "support/dialoguesscript.h"

#include <QStringList>

// A host that records what the window asks of its program.
class HoteEssai : public HoteFiche {
  public:
    HoteEssai(EtatFiche& etat, DialoguesScript& d, FichierVcard::Dialecte dialecte,
              QStringList& journal)
        : appels(journal), etat_(etat), dialogues_(d), dialecte_(dialecte) {}
    EtatFiche& etatFiche() override { return etat_; }
    Dialogs& dialogs() override { return dialogues_; }
    FichierVcard::Dialecte dialecte() const override { return dialecte_; }
    QString couleurFond() const override { return {}; }
    bool trayActif() const override { return false; }
    void entreeFiche() override { appels << "entree"; }
    void sortieFiche() override { appels << "sortie"; }
    void ouvreMenu() override { appels << "menu"; }
    void fermeApresEnregistrement(QWidget&) override { appels << "ferme"; }

    // These refer to the caller's objects, which must outlive the host.
    QStringList& appels;
    EtatFiche& etat_;
    DialoguesScript& dialogues_;
    FichierVcard::Dialecte dialecte_;
};
