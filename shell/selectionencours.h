#pragma once

#include <QString>

// The selection made on the main window; it outlives the reloads of the main window.
struct SelectionEnCours {
    // 0 before the first action, then 1 time spent, 2 client card, 3 client folder, 4 tools.
    int ActionEnCours = 0;
    QString ClientChoisi;
    QString DossierChoisi;
    // The matter folder's own name when it is not UTF-8 (brought from Windows), its bytes
    // carried as CheminOctets::chemin() carries them; empty for any other matter, whose
    // folder is named DossierChoisi.
    QString NomRepDossier;
    // The client's folder with a trailing "/".
    QString CheminClient;
};
