#pragma once

#include "prefs/onglet.h"

class BoutonImage;
class QColor;
class QGroupBox;
class QLineEdit;
class QWidget;

// The "Outils" tab: single or double click, the tool icons' size and the web search address.
class OngletOutils : public Onglet {
    Q_OBJECT
  public:
    OngletOutils(ShellModule& module, int decalageOnglet, QWidget* page, QObject* parent);

    // Fills the tab from memory.
    void affiche();
    // The frame and its options take the background colour.
    void peint(const QColor& couleur);

    void ValideOutils();

  private:
    void construitOutils(QWidget* page);
    void Text8_Change();
    void Text9_Change();

    QGroupBox* Frame2_ = nullptr;
    Paire Lanc_{};
    QLineEdit* Text9_ = nullptr;
    QLineEdit* Text8_ = nullptr;
    BoutonImage* SSCommand10_ = nullptr;
};
