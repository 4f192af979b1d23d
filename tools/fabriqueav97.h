#pragma once

#include "tools/fabriquenavigateur.h"

#include <QObject>

// The web browser library's plugin object: makes the browser window.
class FabriqueAv97 : public QObject, public FabriqueNavigateur {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FabriqueNavigateur_iid)
    Q_INTERFACES(FabriqueNavigateur)
  public:
    std::unique_ptr<QWidget> cree(std::unique_ptr<NavigateurHote> hote) override;
};
