#pragma once

#include <QString>

// The action chosen on the main window, numbered as its launch buttons and tray items.
enum class ActionChoisie {
    Aucune = 0,
    TempsPasse = 1,
    FicheClient = 2,
    DossierClient = 3,
    Outils = 4
};

// The actions that lead to the selection of a client (and of a matter).
constexpr bool actionClient(ActionChoisie action) {
    return action == ActionChoisie::TempsPasse || action == ActionChoisie::FicheClient ||
           action == ActionChoisie::DossierClient;
}

// The selection made on the main window; it outlives the reloads of the main window.
struct SelectionEnCours {
    ActionChoisie ActionEnCours = ActionChoisie::Aucune;
    QString ClientChoisi;
    QString DossierChoisi;
    // The matter folder's own name when it is not UTF-8 (brought from Windows), its bytes
    // carried as CheminOctets::chemin() carries them; empty for any other matter, whose
    // folder is named DossierChoisi.
    QString NomRepDossier;
    // The client's folder with a trailing "/".
    QString CheminClient;
};
