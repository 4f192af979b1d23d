#pragma once

#include "card/hotefiche.h"

// Quillet's card window: its own card state and dialogs; no slides, no main window, no colour.
// Closing the window ends the program.
class HoteQuillet : public HoteFiche {
  public:
    HoteQuillet(EtatFiche& etat, Dialogs& dialogues) : etat_(etat), dialogues_(dialogues) {}

    EtatFiche& etatFiche() override { return etat_; }
    Dialogs& dialogs() override { return dialogues_; }
    FichierVcard::Dialecte dialecte() const override { return FichierVcard::Dialecte::Quillet; }
    QString couleurFond() const override { return {}; }
    bool trayActif() const override { return false; }
    void entreeFiche() override {}
    void sortieFiche() override {}
    void ouvreMenu() override {}
    void fermeApresEnregistrement(QWidget& fenetre) override;

  private:
    EtatFiche& etat_;
    Dialogs& dialogues_;
};
