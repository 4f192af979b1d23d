#include "tools/av97.h"

#include "tools/dispositionbarre.h"
#include "tools/imagesnavigateur.h"
#include "tools/vueweb.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/placecadre.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>

namespace {
constexpr int kHautBarreOutils = 675;
} // namespace

Av97::Av97(std::unique_ptr<NavigateurHote> hote, QWidget* parent)
    : QWidget(parent, Qt::Window), hote_(std::move(hote)) {
    setObjectName(NomsFenetres::av97);
    setWindowTitle(QStringLiteral("Navigateur Web"));
    setWindowIcon(QIcon(QPixmap::fromImage(ImagesNavigateur::icone(32))));
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    setAutoFillBackground(true);

    SSPanel1_ = new Panneau3D(this);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    const std::array<int, 6> gauches = {50, 600, 1150, 1700, 2250, 2800};
    for (int i = 0; i < 6; ++i) {
        auto* b = Controles::bouton(SSPanel1_, QStringLiteral("Bouton(%1)").arg(i),
                                    Twips::rect(gauches[static_cast<std::size_t>(i)], 60, 540, 540),
                                    ImagesNavigateur::bouton(i, Twips::px(540) - 8));
        connect(b, &BoutonImage::clicked, this, [this, i] { BarreNavigation(i); });
        Bouton_[static_cast<std::size_t>(i)] = b;
    }

    WebBrowser1_ = new VueWeb(this);
    WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    connect(WebBrowser1_, &QWebEngineView::titleChanged, this,
            [this](const QString& titre) { setWindowTitle(titre); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Av97::fenetreActiveChangee);

    // The load: the frame's outside at the top left corner, the screen's height, up to the
    // tools bar's left edge.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 800, 600);
    new PlaceCadre(this, QRect(g.topLeft(),
                               QSize(std::max(g.width() - Twips::px(DispositionBarre::kLargeur), 0),
                                     g.height())));
    SSPanel1_->setBackgroundFromText(hote_->couleurFond());
}

Av97::~Av97() = default;

void Av97::navigue(const QString& adresse) {
    // An address typed without a scheme ("www.site.fr") is read as a browser's address bar
    // reads it.
    const QUrl url = QUrl::fromUserInput(adresse.trimmed());
    if (url.isValid())
        WebBrowser1_->load(url);
}

void Av97::montre(const QString& adresse) {
    accueil_ = adresse;
    navigue(accueil_);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    // Coming here from the tools bar is no return to the page to go home for: it was just
    // asked for.
    quitteePourLeProgramme_ = false;
}

void Av97::BarreNavigation(int index) {
    switch (index) {
    case 0:
        navigue(accueil_);
        break;
    case 1:
        WebBrowser1_->reload();
        break;
    case 2:
        WebBrowser1_->back();
        break;
    case 3:
        WebBrowser1_->forward();
        break;
    case 4:
        WebBrowser1_->stop();
        break;
    case 5:
        navigue(hote_->moteurRecherche());
        break;
    default:
        break;
    }
}

bool Av97::estAMoi(const QWindow* fenetre) const {
    const QWindow* propre = windowHandle();
    if (!fenetre || !propre)
        return false;
    for (const QWindow* w = fenetre; w; w = w->transientParent()) {
        if (w == propre)
            return true;
    }
    // The page's drop-down lists and menus are widgets of the page shown as windows of their
    // own.
    for (const QWidget* haut : QApplication::topLevelWidgets()) {
        if (haut->windowHandle() != fenetre)
            continue;
        for (const QWidget* w = haut; w; w = w->parentWidget()) {
            if (w == this)
                return true;
        }
    }
    return false;
}

void Av97::fenetreActiveChangee(QWindow* fenetre) {
    if (fenetre && fenetre == windowHandle()) {
        if (quitteePourLeProgramme_)
            navigue(accueil_);
        quitteePourLeProgramme_ = false;
        active_ = true;
        return;
    }
    // A window of the page belongs to the page: the user is still in the browser.
    if (estAMoi(fenetre)) {
        active_ = true;
        return;
    }
    // Another of the program's windows took the focus from this one; none means another
    // program has it.
    if (active_ && fenetre)
        quitteePourLeProgramme_ = true;
    if (!fenetre)
        return;
    active_ = false;
}

void Av97::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A closed browser is not loaded: its page stops, and the next web entry opens a new one.
    if (event->isAccepted())
        hote_->fermee();
}

void Av97::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The toolbar across the window's top, the page in all the rest; nothing below zero. The
    // size here is the window's inside, without its frame and title bar, which a size taken
    // from the outside would have to leave out.
    SSPanel1_->setGeometry(0, 0, width(), Twips::px(kHautBarreOutils));
    WebBrowser1_->setGeometry(0, Twips::px(kHautBarreOutils), width(),
                              std::max(height() - Twips::px(kHautBarreOutils), 0));
}
