#pragma once

#include "clients/lectureclients.h"
#include "clients/listeclients.h"
#include "shell/selecteurinterface.h"

#include <QFont>
#include <QHash>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class BoitePicture;
class BoutonImage;
class Panneau3D;
class QComboBox;
class QLabel;
class QLineEdit;
class ShellModule;

// The client and matter selector on the main window: the launch buttons' actions, the letter
// strip, the client and matter lists, the new-client and new-matter panels, the error panel and
// the OK that makes the client's card and folders and opens the window of the action.
class Selecteur : public QObject, public SelecteurInterface {
    Q_OBJECT
  public:
    explicit Selecteur(ShellModule& module);

    void installe(FenetrePrincipale& av01) override;
    void Lance_Click(int index) override; // ChoixAction
    void lettre_Click(int index) override;
    void PasDeBold() override;
    void iconeLettres(const QPixmap& icone) override;
    std::vector<std::function<void()>> etapesPreparation() override;

    void ValideChoix();
    void AjouteClient();
    void NommeDossier();

    static const QString kNouveauClient;
    static const QString kNouveauDossier;
    static const QString kChoisirClient;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void construitLettresSiBesoin();
    void construitSelectionSiBesoin();
    void construitLettres(QWidget* vignette0);
    void construitSelection(QWidget* vignette1);
    void construitErreur(QWidget* av01);

    void ChargeDossiers();
    // The matters of the listed client whose folder names are not UTF-8: the name shown, and
    // the folder's own name (see SelectionEnCours::NomRepDossier).
    QHash<QString, QString> matieresNonUtf8_;
    QString matieresDe_; // the client folder they lie in
    void Combo1_Click();
    void Combo2_Click();
    void AnnuleClient();
    void AnnuleDossier();
    void AnnuleSelection();
    void survoleLettre(int index);
    void afficheErreur(const QString& message);
    void ajouteClients(int index);
    void relitFile1();
    // Starts reading the card list when it is due.
    void lanceFile1SiBesoin();
    // The card list as last read, once any reading that is due or running has ended; the wait
    // cursor shows while the user waits on it.
    const ListeClients& File1();
    void rafraichitDir1();
    void hauteurPrincipale(int twips);
    int hauteurEntete() const;
    QString cheminClient(const QString& client) const;
    // The card file of a client: the listed file itself when its name is not UTF-8.
    QString ficheClient(const QString& client) const;

    ShellModule& module_;
    QPointer<QWidget> av01_;
    QPointer<QWidget> vignette0_;
    QPointer<QWidget> vignette1_;
    std::array<BoitePicture*, 27> lettre_{};
    QFont policeLettres_;
    BoitePicture* Image1_ = nullptr;
    BoitePicture* Picture4_ = nullptr;
    Panneau3D* Bandeau_ = nullptr;
    // The main window's panels that the selector fills; they go with it.
    QPointer<QWidget> Saisie_;
    QPointer<QWidget> identite_;
    QPointer<QWidget> NewDoss_;
    QLabel* Label3_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    QLineEdit* NOMtxt_ = nullptr;
    QLineEdit* PRENOMtxt_ = nullptr;
    QLineEdit* DOSStxt_ = nullptr;
    Panneau3D* Erreur_ = nullptr;
    QLabel* Label2_ = nullptr;
    BoutonImage* Lance0_ = nullptr;
    // The cards of the main window's card list File1, read once from its folder (after the
    // main window's load, and again after a card stub is made); a letter picks among them.
    // The reading runs away from this thread: File1() waits for it only when the user reaches
    // the list before it ends.
    ListeClients File1_;
    bool File1ARelire_ = false;
    LectureClients lecture_;
};
