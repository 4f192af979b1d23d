#pragma once

#include "shell/parametres.h"

#include <QString>

class Registry;

// What the settings' loader needs of the program around it: the state it fills, where the files
// lie, the registry, and the steps that belong to the windows' side (the skin, the warning).
// The shared module gives one; a test can give its own.
class HoteParametres {
  public:
    virtual ~HoteParametres() = default;

    virtual Parametres& parametres() = 0;
    virtual TableExt& tableExt() = 0;
    virtual Registry& registry() = 0;
    // The folder of varnotek.ini, skins/ and icones/.
    virtual QString dossierProgramme() const = 0;
    // "<program folder>/<name>"
    virtual QString fichierProgramme(const QString& nom) const = 0;
    virtual QString cheminParametres() const = 0;
    // The user's documents folder.
    virtual QString RepMesDocuments() const = 0;
    // MoteurRecherche := the desktop's search page, empty when it has none.
    virtual void MoteurParDefaut() = 0;
    // Applies the skin folder RepSkin.
    virtual void ChargeSkin() = 0;
    // Shows the warning unless this very one was shown already while the program runs.
    virtual void avertitUneFois(const QString& message) = 0;

  protected:
    HoteParametres() = default;
    HoteParametres(const HoteParametres&) = default;
    HoteParametres& operator=(const HoteParametres&) = default;
};
