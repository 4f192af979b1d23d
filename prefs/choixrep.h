#pragma once

#include "widgets/panneau3d.h"

#include <QString>

class BoitePicture;
class QComboBox;
class QListWidget;

// The folder chooser: a panel laid on the preferences dialog, with the volumes in one list and
// the folders of the current one in another. Every folder the user opens is handed on at once
// to the field the chooser was opened for; there is no OK button. While it is shown the tabs
// are disabled.
class ChoixRep : public Panneau3D {
    Q_OBJECT
  public:
    ChoixRep(QWidget* onglets, QWidget* parent);

    bool pointeDir1(const QString& dossier);
    bool pointeDrive1(const QString& chemin);
    // Shows the chooser at a place of the dialog, for the field `cible` (2 the documents root,
    // 3 the icons folder).
    void ouvre(int cible, int haut, int gauche);
    int cible() const { return CibleRep_; }

  signals:
    void dossierOuvert(int cible, const QString& chemin);
    // The folder or volume the user chose could not be listed (gone since it was listed, or
    // not the user's to open); the chooser stays where it was.
    void dossierIllisible(const QString& chemin);

  private:
    bool montreVolumeDe(const QString& chemin);
    void Dir1_Change();
    void Picture3_Click();

    QWidget* SSTab1_;
    BoitePicture* Picture3_ = nullptr;
    QComboBox* Drive1_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QString cheminDir1_;
    int CibleRep_ = 0;
};
