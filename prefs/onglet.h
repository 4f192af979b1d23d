#pragma once

#include "prefs/controlesprefs.h"

#include <QObject>

class BoutonImage;
class QLabel;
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
    // A caption beside a box of the tab, at its place in twips.
    QLabel* legende(QWidget* page, const char* nom, const QString& texte, int left, int top,
                    int width, int height);
    // The tab's VALIDER button at `top` twips, hidden until one of the tab's values changes.
    BoutonImage* boutonValider(QWidget* page, const char* nom, int top);
    bool refuseSiTropLong(const QString& valeur, const QString& champ) {
        return ControlesPrefs::refuseSiTropLong(module_, valeur, champ);
    }

    ShellModule& module_;
    int decalageOnglet_ = 0; // the tab strip's height, in pixels
};
