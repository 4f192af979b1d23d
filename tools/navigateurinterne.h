#pragma once

#include <QString>
#include <QtPlugin>

// What the tools bar asks of the internal web browser window, which lives in a library of its
// own: show itself (loaded or brought to the front) and go to the address of the web entry
// started. That address stays its home until another entry is started.
class NavigateurInterne {
  public:
    virtual ~NavigateurInterne() = default;
    virtual void montre(const QString& adresse) = 0;
};

#define NavigateurInterne_iid "fr.varnotek.NavigateurInterne/1"
Q_DECLARE_INTERFACE(NavigateurInterne, NavigateurInterne_iid)
