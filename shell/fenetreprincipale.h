#pragma once

#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;
class TrayIcon;

// What the shared module needs of the main window to open, fold, roll and dress it. The main
// window registers itself with the module when it loads and withdraws when it is destroyed.
class FenetrePrincipale {
  public:
    virtual ~FenetrePrincipale() = default;

    // av01 itself.
    virtual QWidget* fenetre() = 0;
    // True while the window is folded (its tab strip shows o1's picture).
    virtual bool estFermee() const = 0;
    // The tab strip Picture3 shows o2's picture (open) or o1's picture (folded).
    virtual void montreOngletOuvert() = 0;
    virtual void montreOngletFerme() = 0;
    // Height of the header Picture1, in twips.
    virtual int hauteurEntete() const = 0;
    // The window's height as the user sees it, in pixels: the rolls set it at every step, the
    // selector after them. The window itself may be taller and show only its top part.
    virtual int hauteurVisible() const = 0;
    virtual void poseHauteurVisible(int pixels) = 0;
    // The sliding panels: 0 the letter strip, 1 the selection panel; nullptr for another index.
    virtual QWidget* vignette(int index) = 0;
    // The new-client, new-matter and list panels inside the selection panel, empty: the
    // selector fills them.
    virtual QWidget* identite() = 0;
    virtual QWidget* NewDoss() = 0;
    virtual QWidget* Saisie() = 0;
    // The picture of the launch button Lance(index), 1 to 4.
    virtual QPixmap imageLance(int index) const = 0;
    // The hidden card list File1: the client-cards folder it is pointed at, with a trailing
    // "/"; empty when it could not be read. The selector reads the cards themselves.
    virtual QString File1() const = 0;
    // The hidden folder list Dir1: the folder it is pointed at, with a trailing "/" (empty when
    // none could be read), and the names of the folders lying in it, in the system's order,
    // when it was last pointed
    // or refreshed. Pointing it reads the folder again; a folder that cannot be read leaves
    // the list as it was and gives false.
    virtual QString Dir1() const = 0;
    virtual const QStringList& Dir1Dossiers() const = 0;
    virtual bool pointeDir1(const QString& dossier) = 0;
    // Backgrounds of vignette(0), vignette(1), identite, NewDoss and Saisie; a colour that is
    // not a number leaves them as they are.
    virtual void repeintPanneaux(const QString& couleurFond) = 0;
    virtual TrayIcon& trayIco() = 0;
    // The skin's pictures and colour on the main window's own controls; a missing file or a
    // colour that is not a number leaves the control concerned as it was.
    virtual void chargeSkin(const QString& repSkin, const QString& couleurFond) = 0;
};
