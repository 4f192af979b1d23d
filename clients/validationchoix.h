#pragma once

#include "shell/selectionencours.h"

#include <QString>

// The checks a choice of client and matter passes before anything is stored or made, in the
// order the user meets their refusals.
class ValidationChoix {
  public:
    // What the user typed or chose in one list, and whether the list holds it as it is.
    struct Champ {
        QString texte;
        bool liste = false;
    };

    enum class Issue {
        Refusee,    // a name is refused: nothing is stored; the refusal says why
        SansClient, // the names are taken, but the action needs a client
        Acceptee,
    };
    struct Verdict {
        Issue issue = Issue::Acceptee;
        QString refus; // with Refusee only
        QString client;
        QString dossier;
    };

    // Blanks alone name no client and no matter: they count as an empty name.
    static QString nom(const QString& texte);

    // The action must lead to a client (ActionChoisie::TempsPasse to DossierClient).
    static Verdict verifie(ActionChoisie action, const Champ& client, const Champ& dossier);
};
