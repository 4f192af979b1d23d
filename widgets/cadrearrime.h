#pragma once

#include <QObject>

#include <functional>

class BoitePicture;
class QCursor;
class QPixmap;
class QWidget;

// What every docked window shares on screen: its slide-in each time it becomes the active
// window, and its close box at its top right.
//
// The two meet when the user clicks the close box of a window that is not the active one: the
// press makes it the active window, whose slide-in lets events run, and the click may come
// during it; or the click's slide-out lets events run, and the activation may come during it.
// A close asked for during a slide-in waits until the slide-in is done, and once the window is
// on its way out no activation slides it in again: the first click always closes the window.
class CadreArrime : public QObject {
    Q_OBJECT
  public:
    // `entree` is what the window's activation does (its slide-in, and for some the main
    // window's fold). The window owns the helper.
    CadreArrime(QWidget* fenetre, std::function<void()> entree);

    // Makes the window's close box in `parent` at left, top (twips), 195 x 195 twips, showing the
    // close picture under the shared pointer; a click on it runs `fermeture`.
    BoitePicture* boiteFermeture(QWidget* parent, int left, int top,
                                 std::function<void()> fermeture);
    // Another control (a 3-D button) as the close box: its `clicked` runs `fermeture`.
    template <typename Bouton> void fermePar(Bouton* bouton, std::function<void()> fermeture) {
        fermeture_ = std::move(fermeture);
        connect(bouton, &Bouton::clicked, this, &CadreArrime::fermetureDemandee);
    }

  private:
    void entre();
    void fermetureDemandee();

    std::function<void()> entree_;
    std::function<void()> fermeture_;
    int entrees_ = 0; // slide-ins running, one inside another when events reactivate it
    bool fermetureEnAttente_ = false;
    bool sortie_ = false;
};
