#pragma once

#include "clients/arbredossiers.h"

#include <QStringList>
#include <QWidget>

class BoitePicture;
class BoutonImage;
class CadreArrime;
class Outline;
class Panneau3D;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class ShellModule;

// The client-folder browser: the tree of the chosen client's folders (or of every client's),
// the files of the folder picked in the tree, which open with their program, and the panel
// that creates a new document there. It keeps the selection as it was at its load: a new
// choice on the main window builds a new browser.
class Av03 : public QWidget {
    Q_OBJECT
  public:
    explicit Av03(ShellModule& shell, QWidget* parent = nullptr);

    // Builds the tree: root, matter node, listing, nodes; then shows the root's files.
    void InitOutline();
    // The listing of the scanned folder into list1().
    void AffDir();
    // The nodes from list1(), then the root's files.
    void AjouteRep();
    // The tree's click: the files of the current node's folder. When that folder is gone the
    // list and the highlight stay on the folder shown before, and the user is told.
    void AfficheDossier();
    // The tree's double click: as a click, then the folder shown opens in the file manager.
    void OuvreExplorateur();
    // A click (or a double click) on a file: opens it with its program, in the click mode that
    // the settings name.
    void OuvreDocument(QListWidgetItem* fichier, bool doubleClic);
    // A type picked in Combo1: proposes the matter's name and the date when no name is typed.
    void ProposeNom();
    // Creates the new document in the folder shown, unless it exists, and opens it.
    void CreeDocument();
    // The close box: slides out, then opens the main window unless the tray icon is in use.
    void FermeDossier();

    // The folder whose files the list shows; empty when none could be shown.
    QString dossierCourant() const { return dossierCourant_; }
    const QStringList& list1() const { return list1_; }
    const ArbreDossiers& arbre() const { return arbre_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void construit();
    bool litFichiers(const QString& dossier, const QByteArray& octets);
    void chargeImages();
    void montreMessage(const QString& texte);
    void cacheMessage();
    // The folder shown, when it still exists; otherwise the user is told and "" is returned.
    QString dossierUtilisable();

    ShellModule& shell_;
    CadreArrime* cadre_ = nullptr;
    // The selection as it was at the load; the mode lies in the tree's matter node.
    const QString dossierChoisi_;
    const QString cheminClient_;
    ArbreDossiers arbre_;
    std::vector<ListageDossiers::Entree> listage_;
    QStringList list1_;
    QString dossierCourant_;
    QByteArray dossierOctets_; // the same folder as the file system's bytes
    // True while the type box handles the end of a typing.
    bool saisieFinie_ = false;

    Panneau3D* SSPanel1_ = nullptr;
    BoitePicture* Picture2_ = nullptr;
    Panneau3D* SSPanel2_ = nullptr;
    Outline* Outline1_ = nullptr;
    QListWidget* File1_ = nullptr;
    Panneau3D* SSPanel3_ = nullptr;
    Panneau3D* SSPanel4_ = nullptr;
    QLabel* Label1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* NewDoc_ = nullptr;
    BoutonImage* SSCommand2_ = nullptr;
    QLabel* Message_ = nullptr;
};
