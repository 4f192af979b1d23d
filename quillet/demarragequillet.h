#pragma once

#include "card/etatfiche.h"

#include <QString>
#include <memory>

class Dialogs;
class Fc01;

// Quillet's start-up: its one window, the card named on its command line, and the hidden
// "Edition" menu whose shortcuts reach the clipboard bar.
class DemarrageQuillet {
  public:
    explicit DemarrageQuillet(Dialogs& dialogues);
    ~DemarrageQuillet();

    // The window's load: centres it, then, when the line names a card, moves it to the places
    // asked for, hides the Open button and reads the card. Shows the window.
    void AfficheFicheAutonome(const QString& ligneCommande);

    Fc01& fenetre() const { return *fenetre_; }
    EtatFiche& etat() { return etat_; }

  private:
    void ajouteMenuEdition();

    EtatFiche etat_;
    std::unique_ptr<Fc01> fenetre_;
};
