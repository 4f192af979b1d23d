#pragma once

#include <QString>

// What the internal web browser reads of the program, read again at each use.
class NavigateurHote {
  public:
    virtual ~NavigateurHote() = default;
    virtual QString moteurRecherche() const = 0;
    virtual QString couleurFond() const = 0;
    // The user closed the window: the program unloads it.
    virtual void fermee() = 0;
};
