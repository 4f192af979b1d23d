#pragma once

#include "prefs/controlesprefs.h"

#include <QObject>

class ShellModule;

// What the preferences' four tabs share: the module whose settings they edit, and the places
// of their controls, which were drawn from the top of the whole tab control while a page
// begins under the tab strip.
class Onglet : public QObject {
    Q_OBJECT
  public:
    Onglet(ShellModule& module, int decalageOnglet, QObject* parent);

  protected:
    using Paire = ControlesPrefs::Paire;

    void placeDansOnglet(QWidget* control, int left, int top, int width, int height);
    bool refuseSiTropLong(const QString& valeur, const QString& champ) {
        return ControlesPrefs::refuseSiTropLong(module_, valeur, champ);
    }

    ShellModule& module_;
    int decalageOnglet_ = 0; // the tab strip's height, in pixels
};
