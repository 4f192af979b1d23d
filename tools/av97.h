#pragma once

#include "tools/navigateurhote.h"
#include "tools/navigateurinterne.h"

#include <QWidget>
#include <array>
#include <memory>

class BoutonImage;
class Panneau3D;
class QWebEngineView;
class QWindow;

// The internal web browser: a framed, resizable window at the top left corner of the screen,
// filling it up to the tools bar, with a toolbar of six picture buttons above the page. Its
// caption follows the page's title. Its home is the address of the web entry last started.
class Av97 : public QWidget, public NavigateurInterne {
    Q_OBJECT
    Q_INTERFACES(NavigateurInterne)
  public:
    explicit Av97(std::unique_ptr<NavigateurHote> hote, QWidget* parent = nullptr);
    ~Av97() override;

    void montre(const QString& adresse) override;

    // The toolbar: 0 home, 1 reload, 2 back, 3 forward, 4 stop, 5 search.
    void BarreNavigation(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void navigue(const QString& adresse);
    void fenetreActiveChangee(QWindow* fenetre);
    // The window itself or one that the page opened over it (a drop-down list, a menu, an
    // alert): leaving for those and coming back is no return from another window.
    bool estAMoi(const QWindow* fenetre) const;

    std::unique_ptr<NavigateurHote> hote_;
    QString accueil_;
    // The user went from this window to another of the program's windows: coming back goes
    // home. Coming back from another program keeps the page (and what was typed in it).
    bool quitteePourLeProgramme_ = false;
    bool active_ = false;
    Panneau3D* SSPanel1_ = nullptr;
    std::array<BoutonImage*, 6> Bouton_{};
    QWebEngineView* WebBrowser1_ = nullptr;
};
