#pragma once

#include <QWidget>
#include <array>

class BoitePicture;
class CadreArrime;
class BoutonImage;
class Case3D;
class Panneau3D;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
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

    // Frame.
    void ChgCoul();
    void EnregistreParametres();
    void FermeParametres();

    // "Général".
    void ChercheCoul();
    void ChgSk();
    void ChoixCouleur();
    void ValideGeneral();

    // "Fichiers".
    void ChargeCombo();
    void SelectExtension(int index);
    void ValideExtension();
    bool modeSuppression() const { return suppression_; }

    // "Dossiers" and its folder chooser.
    void ChoixRepDocuments();
    void ChoixRepIcones();
    void ValideDossiers();
    int cibleRep() const { return CibleRep_; }

    // "Outils".
    void ValideOutils();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Paire = std::array<QRadioButton*, 2>;

    void construitCadre();
    void construitGeneral(QWidget* page);
    void construitFichiers(QWidget* page);
    void construitDossiers(QWidget* page);
    void construitOutils(QWidget* page);
    void construitChoixRep();
    void AfficheParametres();
    void placeDansOnglet(QWidget* control, int left, int top, int width, int height);
    bool refuseSiTropLong(const QString& valeur, const QString& champ);
    bool refuseSiPasUnNom(const QString& valeur, const QString& champ);

    void Combo2_Click(int index);
    void Text3_Change();
    void SSCheck1_Click(bool coche);
    void Fichier_Change(const QString& texte, const QString& origine);
    void SSCommand4_Click();
    void SSCommand3_Click();
    void ChercheProg_Click();
    void montreBoutonExtension(bool suppression);
    void Dossier_Change(const QString& texte, const QString& memoire);
    void Dir1_Change();
    bool pointeDir1(const QString& dossier);
    bool pointeDrive1(const QString& chemin);
    void ouvreChoixRep(int cible, int haut, int gauche);
    void Picture3_Click();
    void Text8_Change();
    void Text9_Change();

    ShellModule& module_;
    int decalageOnglet_ = 0; // the tab strip's height, in pixels

    Panneau3D* SSPanel2_ = nullptr;
    Panneau3D* SSPanel1_ = nullptr;
    BoitePicture* Picture1_ = nullptr;
    CadreArrime* cadre_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
    BoutonImage* SSCommand2_ = nullptr;

    // "Général"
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

    // "Fichiers"
    Panneau3D* ParmExt_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    Paire Cprg_{};
    QLineEdit* Text1_ = nullptr;
    QPlainTextEdit* Text2_ = nullptr;
    BoutonImage* ChercheProg_ = nullptr;
    Panneau3D* NewExt_ = nullptr;
    QLineEdit* EXTtxt_ = nullptr;
    BoutonImage* SSCommand4_ = nullptr;
    BoutonImage* SSCommand3_ = nullptr;
    BoutonImage* SSCommand1_ = nullptr;
    QString TypeOrig_;
    QString ProgOrig_;
    bool suppression_ = false; // SSCommand1 shows the delete picture

    // "Dossiers"
    QPlainTextEdit* Text4_ = nullptr;
    QLineEdit* Text5_ = nullptr;
    QLineEdit* Text6_ = nullptr;
    QPlainTextEdit* Text7_ = nullptr;
    BoutonImage* SSCommand7_ = nullptr;
    BoutonImage* SSCommand9_ = nullptr;
    BoutonImage* SSCommand8_ = nullptr;
    Panneau3D* ChoixRep_ = nullptr;
    BoitePicture* Picture3_ = nullptr;
    QComboBox* Drive1_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QString cheminDir1_;
    int CibleRep_ = 0;

    // "Outils"
    QGroupBox* Frame2_ = nullptr;
    Paire Lanc_{};
    QLineEdit* Text9_ = nullptr;
    QLineEdit* Text8_ = nullptr;
    BoutonImage* SSCommand10_ = nullptr;
};
