#pragma once

#include "shell/selectionencours.h"

#include <QString>

// The checks a choice of client and matter passes before anything is stored or made, in the
// order the user meets their refusals, then what its making decides.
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

    // The card stub a chosen client without a card is given. The action goes on when it cannot
    // be made (the card window then says that the card could not be read): the warning says so.
    struct FicheVide {
        bool creee = false; // the card list is to be read again
        QString avertissement;
    };
    static FicheVide creeFiche(const QString& client, const QString& fiche);

    // The matter folder is made for the actions that take one, unless it is listed under a
    // name that is not UTF-8 (it is there already).
    static bool dossierACreer(ActionChoisie action, const QString& nomRepDossier) {
        return action != ActionChoisie::FicheClient && nomRepDossier.isEmpty();
    }
};
