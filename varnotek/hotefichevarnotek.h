#pragma once

#include "card/hotefiche.h"

#include <memory>

class ShellModule;

// Varnotek's card window: program-wide state and slides through the shared module.
class HoteFicheVarnotek : public HoteFiche {
  public:
    explicit HoteFicheVarnotek(ShellModule& shell) : shell_(shell) {}

    // The factory of the window "fc01": creates the window and runs its load.
    static std::unique_ptr<QWidget> fabrique(ShellModule& shell);

    EtatFiche& etatFiche() override;
    Dialogs& dialogs() override;
    FichierVcard::Dialecte dialecte() const override { return FichierVcard::Dialecte::Varnotek; }
    QString couleurFond() const override;
    bool trayActif() const override;
    void entreeFiche() override;
    void sortieFiche() override;
    void ouvreMenu() override;
    void fermeApresEnregistrement(QWidget& fenetre) override;

  private:
    ShellModule& shell_;
};
