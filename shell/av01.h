#pragma once

#include "shell/fenetreprincipale.h"

#include <QWidget>
#include <array>

class BoitePicture;
class BoutonImage;
class Panneau3D;
class QFrame;
class QLabel;
class ShellModule;
class TrayIcon;

// The main window: a borderless strip docked at the right screen edge, closed down to its tab
// strip at start. It carries the header with the four launch buttons and their hint, the tab
// strip that opens and folds it, the close picture that ends the program, the two sliding
// panels that the selector fills, and the tray icon.
//
// The window keeps the size of its tallest view, the header over the rolled-down selection
// panel, and shows only its top part, as high as hauteurVisible(), through its window shape:
// a roll changes the shape at each step, never the window's size. Resizing a top-level window
// makes the window system and Qt allocate a new backing store and repaint the whole window, far
// more than a step of a roll may take; a shape only uncovers what is already drawn. The shape
// also bounds where the window takes the pointer: a click under its visible part reaches the
// window beneath.
class Av01 : public QWidget, public FenetrePrincipale {
    Q_OBJECT
  public:
    explicit Av01(ShellModule& module, QWidget* parent = nullptr);
    ~Av01() override;

    // FenetrePrincipale
    QWidget* fenetre() override { return this; }
    bool estFermee() const override;
    void montreOngletOuvert() override;
    void montreOngletFerme() override;
    int hauteurEntete() const override;
    int hauteurVisible() const override { return hauteurVisible_; }
    void poseHauteurVisible(int pixels) override;
    QWidget* vignette(int index) override;
    QWidget* identite() override;
    QWidget* NewDoss() override;
    QWidget* Saisie() override;
    QPixmap imageLance(int index) const override;
    QString File1() const override { return File1_; }
    QString Dir1() const override { return Dir1_; }
    const QStringList& Dir1Dossiers() const override { return Dir1Dossiers_; }
    bool pointeDir1(const QString& dossier) override;
    void repeintPanneaux(const QString& couleurFond) override;
    TrayIcon& trayIco() override { return *TrayIco_; }
    void chargeSkin(const QString& repSkin, const QString& couleurFond) override;

    // Procedures that other windows run.
    void Picture2_Click();
    void SSCommand7_Click();
    void MouseOut();
    void SurvolBouton(int index);
    void lettre_Click(int index);
    void PasDeBold();
    // The tray icon's toggle: opens the window folded past the right edge, folds it otherwise.
    void BasculeFenetre();
    // The tray icon's menu event: pops up the whole menu "Dossiers" at the pointer.
    void TrayIco_Menu();
    // The choice of the menu's item mnu(index).
    void ActionMenuTray(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void construitControles();
    void prepareLesPremiersUsages();
    void InitPrincipale();
    void montreImagesIntegrees();
    void appliqueForme();
    void placeRouleau();
    bool pointeListes(const QString& mesDocuments);
    void Picture3_Click();
    void Picture1_KeyPress(int characterCode);
    void Picture1_MouseMove(const QPoint& position);
    void Picture1_MouseDown(Qt::MouseButton button);
    void montreMenu(bool complet);
    void montreAPropos();
    void Lance_Click(int index);

    ShellModule& module_;
    BoitePicture* Picture3_ = nullptr;
    BoitePicture* o1_ = nullptr;
    BoitePicture* o2_ = nullptr;
    BoitePicture* Picture1_ = nullptr;
    std::array<BoutonImage*, 4> Lance_{}; // Lance(1) to Lance(4)
    QLabel* Label1_ = nullptr;
    BoitePicture* Picture2_ = nullptr;
    BoutonImage* SSCommand7_ = nullptr;
    // The hidden lists, as data: File1's folder (the selector reads its cards), Dir1's folder
    // and its folders.
    QString File1_;
    QString Dir1_;
    QStringList Dir1Dossiers_;
    QWidget* rouleau_ = nullptr; // the frame the panels roll in, under the header
    std::array<QFrame*, 2> vignette_{};
    Panneau3D* identite_ = nullptr;
    Panneau3D* NewDoss_ = nullptr;
    Panneau3D* Saisie_ = nullptr;
    TrayIcon* TrayIco_ = nullptr;
    bool ferme_ = true; // folded: the tab strip shows o1's picture
    int hauteurVisible_ = 0;
};
