#pragma once

#include <QWidget>

class BoitePicture;
class BoutonImage;
class CadreArrime;
class ChoixRep;
class OngletDossiers;
class OngletFichiers;
class OngletGeneral;
class OngletOutils;
class Panneau3D;
class QTabWidget;
class ShellModule;

// The preferences dialog: every setting but the external browser on four tabs ("Général",
// "Fichiers", "Dossiers", "Outils"). Each tab's changes wait for its apply button, which copies
// them into the program-wide settings; the save button writes the settings file, and the save
// and the close cross both reload the main window.
class Av98 : public QWidget {
    Q_OBJECT
  public:
    explicit Av98(ShellModule& module, QWidget* parent = nullptr);

    void ChgCoul();
    void EnregistreParametres();
    void FermeParametres();

    // The "Fichiers" tab's list and button, and the field the folder chooser fills.
    void ChargeCombo();
    bool modeSuppression() const;
    int cibleRep() const;

  private:
    void construitCadre();
    void AfficheParametres();

    ShellModule& module_;

    Panneau3D* SSPanel2_ = nullptr;
    Panneau3D* SSPanel1_ = nullptr;
    BoitePicture* Picture1_ = nullptr;
    CadreArrime* cadre_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
    BoutonImage* SSCommand2_ = nullptr;
    OngletGeneral* general_ = nullptr;
    OngletFichiers* fichiers_ = nullptr;
    OngletDossiers* dossiers_ = nullptr;
    OngletOutils* outils_ = nullptr;
    ChoixRep* ChoixRep_ = nullptr;
};
