#pragma once

#include "tools/navigateurhote.h"

#include <QWidget>
#include <QtPlugin>
#include <memory>

// The entry point of the web browser's library: makes the browser window, which implements
// NavigateurInterne and keeps its host.
class FabriqueNavigateur {
  public:
    virtual ~FabriqueNavigateur() = default;
    virtual std::unique_ptr<QWidget> cree(std::unique_ptr<NavigateurHote> hote) = 0;
};

#define FabriqueNavigateur_iid "fr.varnotek.FabriqueNavigateur/1"
Q_DECLARE_INTERFACE(FabriqueNavigateur, FabriqueNavigateur_iid)
