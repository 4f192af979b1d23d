#pragma once

#include "prefs/onglet.h"

#include <array>

class BoutonImage;
class Case3D;
class Panneau3D;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The "Général" tab: the letter strip, the tray icon, the start with the session, the slide
// speed, the background colour and the skin with its preview.
class OngletGeneral : public Onglet {
    Q_OBJECT
  public:
    OngletGeneral(ShellModule& module, int decalageOnglet, QWidget* page, QObject* parent);

    // Fills the tab from memory.
    void affiche();
    // The skin folder chosen in the list, applied or not.
    QString skin() const;

    void ChercheCoul();
    void ChgSk();
    void ChoixCouleur();
    void ValideGeneral();

  signals:
    // The tab was applied: the dialog takes the new background colour.
    void applique();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void construitGeneral(QWidget* page);
    void Combo2_Click(int index);
    void Text3_Change();
    void SSCheck1_Click(bool coche);

    Paire IdxAlph_{};
    Paire IcoBar_{};
    Paire IcoDem_{};
    QLineEdit* Text10_ = nullptr;
    Panneau3D* CoulFond_ = nullptr;
    BoutonImage* SSCommand11_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    Case3D* SSCheck1_ = nullptr;
    Panneau3D* aper_ = nullptr;
    std::array<QLabel*, 6> apercu_{}; // Image1, Image2, Picture4 to Picture7
    QLineEdit* Text3_ = nullptr;
    BoutonImage* SSCommand6_ = nullptr;
};
