#pragma once

#include "card/champsfiche.h"

#include <QString>

// The card state a program holds for its card window: the record, the card request and the
// name of the text box that last took the focus.
struct EtatFiche {
    ChampsFiche Champs;
    // Full path of the card file the card window reads when it loads and writes when it saves.
    QString FicheClient;
    // Varnotek only: read FicheClient when the card window loads.
    bool ChargeFiche = false;
    QString ChampActif;
};
