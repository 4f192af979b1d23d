#pragma once

#include "card/hotefiche.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class BoitePicture;
class BoiteValeur;
class CadreArrime;
class BoutonImage;
class Panneau3D;
class QGroupBox;
class QLabel;
class QLineEdit;

// The client card window: the 28 fields of one card in text boxes, the Open and Save buttons and
// the clipboard bar. It works in one of two ways, told by whether the Open button Command1 is
// visible: hidden, it reads and writes the card request's file and its save closes the window;
// visible, it opens and saves through the Open and Save dialogs and stays open.
class Fc01 : public QWidget {
    Q_OBJECT
  public:
    // Varnotek's docked window on its background panel, or Quillet's framed window.
    enum class Forme { Varnotek, Quillet };

    Fc01(std::unique_ptr<HoteFiche> hote, Forme forme, QWidget* parent = nullptr);
    ~Fc01() override;

    HoteFiche& hote() const { return *hote_; }
    Forme forme() const { return forme_; }

    // Varnotek's load: docks the window below the right screen edge, hides Command1 and reads
    // the requested card when ChargeFiche is set.
    void AfficheFiche();
    void OuvreFiche();
    void EnregistreFiche();
    void FermeFiche();

    void ActionPressePapier(int index);
    void SurvolPressePapier(int index);
    void MasqueBulle();
    // The hidden "Edition" menu's entries: 0 cut, 1 copy, 2 paste.
    void RelaisMenuEdition(int index);

    // Works on the card request: hides Command1 and moves Command2 to its place.
    void travailleSurLaDemande();
    bool modeDialogue() const;
    // Reads the card into the record and the boxes; a card that cannot be read shows empty
    // and is named in Infos, as is a file that holds no card. The save of either goes through
    // the Save dialog.
    void litFiche(const QString& chemin);
    void remplitBoites();
    void copieBoites();
    // One of the 28 card boxes by name ("NOMtxt"); nullptr for any other name.
    BoiteValeur* boite(const QString& nom) const;
    BoiteValeur* premiereBoite() const;

    static const std::array<QString, 28>& nomsBoites();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void construit();
    void placeTabulations();
    void afficheInfos(const QString& texte);
    QString nomPropose() const;
    void retientDossier(const QString& fichier);
    std::optional<QString> demandeFichier(const QString& propose);

    std::unique_ptr<HoteFiche> hote_;
    CadreArrime* cadre_ = nullptr;
    Forme forme_;
    // The folder the dialogs open in: the program's folder, then that of the file last chosen.
    QString dossierCourant_;
    // The file read last exists but was not read as a card (no access, too big, some other
    // file): the boxes do not hold what it holds, so saving never replaces it unasked.
    bool fichierProtege_ = false;

    QWidget* surface_ = nullptr; // Fond in Varnotek, the window itself in Quillet
    Panneau3D* Fond_ = nullptr;
    BoitePicture* Picture2_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    BoutonImage* Command1_ = nullptr;
    BoutonImage* Command2_ = nullptr;
    Panneau3D* Infos_ = nullptr;
    QLabel* Label1_ = nullptr;
    std::array<BoutonImage*, 4> presspap_{};
    std::array<BoiteValeur*, 28> boites_{}; // in the order of the record's fields
    QHash<QString, BoiteValeur*> boitesParNom_;
};
