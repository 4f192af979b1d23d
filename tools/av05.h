#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class BoitePicture;
class BoutonImage;
class Panneau3D;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class ShellModule;

// The tools-menu builder: picks an entry or "<Nouveau>", edits its icon, title, type and
// command, validates or deletes it in the module's table, and saves the whole table to the
// settings file, which shows the tools bar again.
class Av05 : public QWidget {
    Q_OBJECT
  public:
    explicit Av05(ShellModule& shell, QWidget* parent = nullptr);

    void ComboIni();
    void ChoisitMenu(const QString& texte);
    void Qtype_Click(int index);
    void RechercheIcone();
    void RechercheProgramme();
    void ValideMenu();
    void AnnuleMenu();
    void EnregistreMenus();
    // The close box: drops the unsaved edits and shows the tools bar again.
    void FermeConstruction();

    int OutilEdite() const { return OutilEdite_; }
    int NbOutilsAuChargement() const { return NbOutilsAuChargement_; }

  private:
    void montreType(bool programme);
    void montreIcone(const QString& fichier, bool repli);

    ShellModule& shell_;
    std::int16_t OutilEdite_ = 0;
    std::int16_t NbOutilsAuChargement_ = 0;

    Panneau3D* Fond_ = nullptr;
    Panneau3D* SSPanel1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    Panneau3D* Champs_ = nullptr;
    BoitePicture* PicIco_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    std::array<QRadioButton*, 2> Qtype_{};
    QLabel* Label6_ = nullptr;
    QPlainTextEdit* Text3_ = nullptr;
    BoutonImage* SSCommand7_ = nullptr;
    BoutonImage* SSCommand3_ = nullptr;
    BoutonImage* SSCommand4_ = nullptr;
    BoutonImage* SSCommand2_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLabel* Sac_ = nullptr;
};
