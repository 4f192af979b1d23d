#pragma once

#include "card/etatfiche.h"
#include "card/fichiervcard.h"

#include <QString>

class Dialogs;
class QWidget;

// What the card window takes from the program that shows it. Varnotek shows it as a docked
// window that slides in and out through its shared module; Quillet shows it as its only window,
// whose closing ends the program. The window itself knows neither.
class HoteFiche {
  public:
    virtual ~HoteFiche() = default;

    // The card record, the card request and the active field.
    virtual EtatFiche& etatFiche() = 0;
    virtual Dialogs& dialogs() = 0;
    // The dialect the program writes its cards in.
    virtual FichierVcard::Dialecte dialecte() const = 0;
    // The background colour of the panels as a decimal colour number; empty for none.
    virtual QString couleurFond() const = 0;
    // The main window folds into the tray (the option is on and the desktop has one).
    virtual bool trayActif() const = 0;

    // The window's first activation: the slide in from the right screen edge.
    virtual void entreeFiche() = 0;
    // The close box: the slide out, which closes the window.
    virtual void sortieFiche() = 0;
    // Open the main window again.
    virtual void ouvreMenu() = 0;
    // A save without dialogs closes the window at once, without a slide.
    virtual void fermeApresEnregistrement(QWidget& fenetre) = 0;
};
