#pragma once

#include <QWidget>

class BoutonImage;
class CadreArrime;
class QLabel;
class Panneau3D;
class ShellModule;

// The about box: the product's name with its shadow, a picture, the version and the author line.
// It docks just under the main window at the right screen edge, slides in and folds the main
// window each time it becomes the active window, and slides out through its close button.
class Aprop : public QWidget {
    Q_OBJECT
  public:
    explicit Aprop(ShellModule& module, QWidget* parent = nullptr);

    // The close button: slides the box out, then opens the main window unless the tray icon
    // is in use.
    void Commande1_Click();

  private:
    void construitControles();
    void Form_Load();
    void Form_Activate();

    ShellModule& module_;
    CadreArrime* cadre_ = nullptr;
    Panneau3D* SSPanel1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Image2_ = nullptr;
    QLabel* Image1_ = nullptr;
    QLabel* Etiquette1_ = nullptr;
    Panneau3D* SSPanel2_ = nullptr;
    BoutonImage* Commande1_ = nullptr;
};
