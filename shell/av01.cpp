#include "shell/av01.h"

#include "platform/cheminoctets.h"
#include "platform/dialogs.h"
#include "platform/formefenetre.h"
#include "platform/parcoursdossiers.h"
#include "platform/sound.h"
#include "platform/trayicon.h"
#include "platform/winvalues.h"
#include "shell/ecritureparametres.h"
#include "shell/habillage.h"
#include "shell/schemaparametres.h"
#include "shell/selecteurinterface.h"
#include "shell/shellmodule.h"
#include "shell/ti01.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/preparationdifferee.h"
#include "widgets/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The hover hints under the launch buttons: button Left, hint Width and caption.
struct Survol {
    int gauche;
    int largeurBulle;
    const char* texte;
};
constexpr std::array<Survol, 4> kSurvols = {{
    {350, 990, "Temps passé"},
    {1150, 890, "Fiche client"},
    {1950, 990, "Dossier client"},
    {2750, 670, "Utilitaires"},
}};
constexpr int kHautBouton = 300;
constexpr int kTailleBouton = 600;
// The selection panel's height: a shaped window is as tall as the header and the panel.
constexpr int kHauteurSelection = 1950;

// A folder with a trailing "/".
QString avecBarre(const QString& dossier) {
    return dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
}
} // namespace

Av01::Av01(ShellModule& module, QWidget* parent) : QWidget(parent), module_(module) {
    setObjectName(NomsFenetres::av01);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Varnotek"));
    // The face the window was drawn with; its controls, and the selector's, take it from it.
    // Nothing at start shows a caption: the face is read when the first one is measured.
    setFont(Polices::msSansSerifNommee());
    construitControles();
    module_.setPrincipale(this);
    if (SelecteurInterface* selecteur = module_.selecteur())
        selecteur->installe(*this);
    InitPrincipale();
    prepareLesPremiersUsages();
}

Av01::~Av01() {
    // The unload of the main window always removes the tray icon.
    TrayIco_->remove();
    module_.retirePrincipale(this);
}

void Av01::construitControles() {
    const auto picture = [](const char* nom, QWidget* parent) {
        auto* box = new BoitePicture(parent);
        box->setObjectName(QString::fromUtf8(nom));
        return box;
    };

    // The two sliding panels roll out from under the header, in a frame that begins at the
    // header's bottom edge: no control lies over a rolling panel, so that Qt moves it by copying
    // its pixels and paints only the row that comes out, not the whole panel at each step.
    rouleau_ = new QWidget(this);
    rouleau_->setObjectName(QStringLiteral("rouleau"));
    rouleau_->move(0, Twips::px(1275));
    for (int i = 0; i < 2; ++i) {
        vignette_[static_cast<std::size_t>(i)] = new QFrame(rouleau_);
        vignette_[static_cast<std::size_t>(i)]->setObjectName(
            QStringLiteral("vignette(%1)").arg(i));
        vignette_[static_cast<std::size_t>(i)]->hide();
    }
    // Their places in the frame: rolled up, their bottom edge on the header's.
    vignette_[0]->setGeometry(Twips::rect(-350, -520, 5000, 520));
    vignette_[1]->setGeometry(Twips::rect(30, -1950, 3975, 1950));
    const auto panneau = [this](const char* nom, const QRect& place) {
        auto* p = new Panneau3D(vignette_[1]);
        p->setObjectName(QString::fromUtf8(nom));
        p->setGeometry(place);
        return p;
    };
    Saisie_ = panneau("Saisie", Twips::rect(60, 450, 3825, 975));
    identite_ = panneau("identite", Twips::rect(75, 915, 3825, 945));
    identite_->hide();
    NewDoss_ = panneau("NewDoss", Twips::rect(75, 1305, 3825, 555));
    NewDoss_->hide();

    // The pictures that a skin may replace are given at the load, once the skin has had its say
    // (montreImagesIntegrees).
    o1_ = picture("o1", this);
    o1_->hide();
    o2_ = picture("o2", this);
    o2_->hide();

    Picture3_ = picture("Picture3", this);
    Picture3_->setAutoSize(true);
    Picture3_->move(0, 0);
    Picture3_->resize(Twips::px(300), Twips::px(1260));
    Picture3_->setCursor(Qt::UpArrowCursor);
    Picture3_->setFocusPolicy(Qt::NoFocus);
    connect(Picture3_, &BoitePicture::clicked, this, &Av01::Picture3_Click);

    Picture1_ = picture("Picture1", this);
    Picture1_->setAutoSize(true);
    Picture1_->setGeometry(Twips::rect(300, 0, 3720, 1275));
    connect(Picture1_, &BoitePicture::keyPressed, this, &Av01::Picture1_KeyPress);
    connect(Picture1_, &BoitePicture::mouseMoved, this, &Av01::Picture1_MouseMove);
    connect(Picture1_, &BoitePicture::mousePressed, this,
            [this](Qt::MouseButton button, const QPoint&) { Picture1_MouseDown(button); });

    for (int i = 1; i <= 4; ++i) {
        // At rest until the pointer comes over them.
        auto* bouton =
            Controles::bouton(Picture1_, QStringLiteral("Lance(%1)").arg(i),
                              Twips::rect(kSurvols[static_cast<std::size_t>(i - 1)].gauche,
                                          kHautBouton, kTailleBouton, kTailleBouton),
                              QPixmap(), Controles::Relief::Plat);
        bouton->setFocusPolicy(Qt::NoFocus);
        connect(bouton, &BoutonImage::pointerOver, this, [this, i] { SurvolBouton(i); });
        connect(bouton, &BoutonImage::clicked, this, [this, i] { Lance_Click(i); });
        Lance_[static_cast<std::size_t>(i - 1)] = bouton;
    }

    Label1_ = Controles::bulle(Picture1_, "Label1");
    Label1_->setGeometry(Twips::rect(550, 975, 990, 225));
    Label1_->installEventFilter(this);

    Picture2_ = picture("Picture2", Picture1_);
    Picture2_->setGeometry(Twips::rect(3450, 90, 195, 195));
    Picture2_->setPicture(QPixmap::fromImage(Artwork::closePicture()));
    Picture2_->installEventFilter(this); // its hand pointer comes with the first hover
    Picture2_->setFocusPolicy(Qt::NoFocus);
    connect(Picture2_, &BoitePicture::clicked, this, &Av01::Picture2_Click);
    connect(Picture2_, &BoitePicture::mouseMoved, this, &Av01::MouseOut);

    // Outside the window's width: never seen, run from the popup menu.
    SSCommand7_ = Controles::bouton(this, "SSCommand7", Twips::rect(5500, 200, 885, 705), QPixmap(),
                                    Controles::Relief::Plat);
    connect(SSCommand7_, &BoutonImage::clicked, this, &Av01::SSCommand7_Click);

    TrayIco_ = new TrayIcon(this);
    TrayIco_->setObjectName(QStringLiteral("TrayIco"));
    connect(TrayIco_, &TrayIcon::toggleRequested, this, &Av01::BasculeFenetre);
    connect(TrayIco_, &TrayIcon::menuRequested, this, &Av01::TrayIco_Menu);
    // Its unload removes the tray icon at once, not when the deletion comes: a main window
    // loaded again meanwhile must not find its predecessor's icon still in the tray.
    connect(&module_, &ShellModule::windowUnloaded, this, [this](const QString& name) {
        if (name == NomsFenetres::av01)
            TrayIco_->remove();
    });
    // The menu outlives the main window: a main window already unloaded, whose deletion is
    // still pending, leaves the choice to the one loaded after it.
    connect(&module_.ti01(), &Ti01::mnuClick, this, [this](int index) {
        if (module_.findWindow(NomsFenetres::av01) == this)
            ActionMenuTray(index);
    });
}

// What the first slide and the first launch of an action would load and build, made ready
// once the window has painted, while the program waits for the user: the slide sound's player,
// the tab strip's pointer, the faces (the desktop's whole font configuration), the letter strip
// and the selection panel, each panel then drawn once out of sight.
void Av01::prepareLesPremiersUsages() {
    std::vector<PreparationDifferee::Etape> etapes;
    if (Sound* son = module_.environment().slideSound)
        etapes.push_back([son] { son->prepare(); });
    // The tab strip's pointer: the display server's cursor for it is made when the pointer first
    // comes over the strip, after a search of the desktop's cursor themes (some thirty files)
    // that the first slide would otherwise wait for. Made once on a window of its own that is
    // never shown; the display connection keeps it for every window after.
    etapes.push_back([forme = Picture3_->cursor().shape()] {
        QWindow temoin;
        temoin.create();
        temoin.setCursor(forme);
    });
    etapes.push_back([] { Polices::charge(); });
    // The hover hint's face, the desktop's own, read the first time the pointer comes over a
    // launch button (SurvolBouton).
    etapes.push_back(
        [] { QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Temps passé")); });
    if (SelecteurInterface* selecteur = module_.selecteur()) {
        for (auto& etape : selecteur->etapesPreparation())
            etapes.push_back(std::move(etape));
    }
    // Each panel drawn once out of sight: the letters' and the lists' glyphs and the style's
    // pictures are then ready for the first roll.
    for (QFrame* vignette : vignette_)
        etapes.push_back([vignette] { vignette->grab(); });
    new PreparationDifferee(this, std::move(etapes));
}

// The built-in pictures of the controls that the skin left as they were: painting one that the
// skin replaces at once would be wasted.
void Av01::montreImagesIntegrees() {
    const auto integree = [](auto* control, const auto& artwork) {
        if (control->picture().isNull())
            control->setPicture(QPixmap::fromImage(artwork()));
    };
    integree(o1_, &Artwork::tabClosed);
    integree(o2_, &Artwork::tabOpen);
    integree(Picture1_, &Artwork::header);
    for (int i = 1; i <= 4; ++i)
        integree(Lance_[static_cast<std::size_t>(i - 1)], [i] { return Artwork::launchButton(i); });

    // The tray pictures outlive the main window: they are set once, then only by a skin.
    module_.ti01().setImgIntegree(1, &Artwork::trayClosed);
    module_.ti01().setImgIntegree(2, &Artwork::trayOpen);
}

void Av01::InitPrincipale() {
    module_.InstalleSkins();
    module_.LitParametres();
    montreImagesIntegrees();
    montreOngletFerme();
    resize(Picture1_->width() + Picture3_->width(), Picture1_->height());
    if (FormeFenetre::disponible())
        resize(width(), Picture1_->height() + Twips::px(kHauteurSelection));
    poseHauteurVisible(Picture1_->height());
    placeRouleau();
    const int ecran = module_.screenWidthTwips();
    move(Twips::px(ecran - 300), Twips::px(1275));

    identite_->move(identite_->x(), Twips::px(915));
    NewDoss_->move(NewDoss_->x(), Twips::px(1305));
    vignette_[1]->resize(vignette_[1]->width(), Twips::px(kHauteurSelection));

    Parametres& p = module_.parametres;
    const QString mesDocuments = module_.RepMesDocuments();
    if (!pointeListes(mesDocuments)) {
        // The documents root cannot be used: the user's documents folder takes its place, and
        // is saved as the documents root once it works. A folder that cannot be used is never
        // saved, and the user learns which one it is; the lists stay empty and the program
        // goes on.
        p.RepDocuments = mesDocuments;
        if (pointeListes(mesDocuments)) {
            const QString chemin = module_.settingsPath();
            const auto resultat = EcritureParametres::ecrit(
                chemin, {SchemaParametres::ecrit(SchemaParametres::Chemin, p.RepDocuments)});
            if (!resultat)
                module_.dialogs().message(
                    QStringLiteral("Le dossier des documents n'a pas pu être enregistré dans le "
                                   "fichier\n%1\n%2")
                        .arg(chemin, resultat.raison),
                    QStringLiteral("Varnotek"), Dialogs::Icon::Warning);
        } else {
            module_.dialogs().message(
                QStringLiteral("Le dossier des documents ne peut pas être utilisé :\n%1\n"
                               "Les dossiers et les fiches des clients ne pourront pas y être "
                               "enregistrés.")
                    .arg(QDir::toNativeSeparators(p.RepDocuments)),
                QStringLiteral("Varnotek"), Dialogs::Icon::Warning);
        }
    }

    repeintPanneaux(p.CouleurFond);

    if (p.TrayActif) {
        if (module_.plieDansTray())
            move(Twips::px(ecran), Twips::px(1275));
        TrayIco_->add();
        TrayIco_->setPicture(module_.ti01().Img(1));
        TrayIco_->setTooltip(QStringLiteral("Varnotek - Ouvrir menu..."));
    }
}

// Makes the two top folders, then points the card list at the client-cards folder and the
// folder list at the documents root. False when either cannot be listed.
// A new account or a bare desktop may have no documents folder yet: the user's documents folder
// is made, with its parents, when it is the documents root. Any other root that is missing may
// be a drive that is not there, and is left for the fallback.
bool Av01::pointeListes(const QString& mesDocuments) {
    const Parametres& p = module_.parametres;
    if (!p.RepDocuments.trimmed().isEmpty() &&
        QDir::cleanPath(p.RepDocuments) == QDir::cleanPath(mesDocuments))
        QDir().mkpath(p.RepDocuments);
    module_.CreeRepertoires();
    const QString fiches = p.RepDocuments + QLatin1Char('/') + p.RepFiches;
    // The cards themselves are the selector's to read: here the folder is only checked.
    const bool fichesOk =
        !p.RepDocuments.isEmpty() && ParcoursDossiers::lisible(CheminOctets::octets(fiches));
    File1_ = fichesOk ? avecBarre(fiches) : QString();
    const bool racineOk = pointeDir1(p.RepDocuments);
    return fichesOk && racineOk;
}

bool Av01::pointeDir1(const QString& dossier) {
    // A folder that cannot be read leaves the list on its earlier folder.
    auto dossiers = dossier.isEmpty() ? std::nullopt : ParcoursDossiers::nomsDesDossiers(dossier);
    if (!dossiers)
        return false;
    Dir1_ = avecBarre(dossier);
    Dir1Dossiers_ = std::move(*dossiers);
    return true;
}

// The window's own state, not a comparison of pictures: the skin's pictures come from a cache
// that gives the same picture for every reading of a file.
bool Av01::estFermee() const {
    return ferme_;
}

void Av01::montreOngletOuvert() {
    ferme_ = false;
    Picture3_->setPicture(o2_->picture());
}

void Av01::montreOngletFerme() {
    ferme_ = true;
    Picture3_->setPicture(o1_->picture());
}

int Av01::hauteurEntete() const {
    return WinValues::pixelsToTwips(Picture1_->height());
}

void Av01::poseHauteurVisible(int pixels) {
    hauteurVisible_ = pixels;
    // Unshaped, the window is as high as what it shows; shaped, it grows only for a view taller
    // than it was made for.
    if (!FormeFenetre::disponible() || pixels > height())
        resize(width(), pixels);
    appliqueForme();
}

void Av01::appliqueForme() {
    // Before its first showing the window has no handle yet: it is shaped when it is shown.
    FormeFenetre::pose(windowHandle(), QRegion(0, 0, width(), hauteurVisible_));
}

void Av01::showEvent(QShowEvent* event) {
    appliqueForme();
    QWidget::showEvent(event);
}

// The panels' frame spans the window under the header; a header of another height (a skin's)
// moves it, the panels keeping their places in the window.
void Av01::placeRouleau() {
    const int haut = Picture1_->height();
    const int decalage = haut - rouleau_->y();
    rouleau_->setGeometry(0, haut, width(), std::max(0, height() - haut));
    for (QFrame* vignette : vignette_)
        vignette->move(vignette->x(), vignette->y() - decalage);
}

void Av01::resizeEvent(QResizeEvent* event) {
    placeRouleau();
    appliqueForme();
    QWidget::resizeEvent(event);
}

QWidget* Av01::vignette(int index) {
    if (index < 0 || index > 1)
        return nullptr;
    return vignette_[static_cast<std::size_t>(index)];
}

QWidget* Av01::identite() {
    return identite_;
}

QWidget* Av01::NewDoss() {
    return NewDoss_;
}

QWidget* Av01::Saisie() {
    return Saisie_;
}

QPixmap Av01::imageLance(int index) const {
    if (index < 1 || index > 4)
        return QPixmap();
    return Lance_[static_cast<std::size_t>(index - 1)]->picture();
}

void Av01::repeintPanneaux(const QString& couleurFond) {
    const auto couleur = WinValues::colourFromText(couleurFond);
    if (!couleur)
        return;
    for (QFrame* frame : vignette_)
        Peinture::fond(frame, *couleur);
    for (Panneau3D* panel : {identite_, NewDoss_, Saisie_})
        panel->setBackgroundColour(*couleur);
}

void Av01::chargeSkin(const QString& repSkin, const QString& couleurFond) {
    using F = Habillage::Fichier;
    const Habillage skin(repSkin);
    if (const auto couleur = WinValues::colourFromText(couleurFond))
        Peinture::fond(Picture1_, *couleur);
    if (const auto fond = skin.image(F::Fond))
        Picture1_->setPicture(*fond);
    if (const auto ouvrir = skin.image(F::Ouvrir))
        o1_->setPicture(*ouvrir);
    if (const auto fermer = skin.image(F::Fermer))
        o2_->setPicture(*fermer);
    // The tab strip takes the new picture of the state the window is in: a skin applied while
    // the window is open must not make it look, or count as, folded.
    Picture3_->setPicture(ferme_ ? o1_->picture() : o2_->picture());
    for (int i = 1; i <= 4; ++i) {
        if (const auto bouton = skin.image(Habillage::bouton(i)))
            Lance_[static_cast<std::size_t>(i - 1)]->setPicture(*bouton);
    }
    // The letter strip's icon belongs to the selector; it takes the second button's picture.
    if (SelecteurInterface* selecteur = module_.selecteur()) {
        if (const auto icone = skin.image(F::Bouton2))
            selecteur->iconeLettres(*icone);
    }
}

void Av01::Picture3_Click() {
    if (estFermee()) {
        module_.OuvreMenu();
        Picture1_->setFocus();
    } else {
        module_.FermeMenu();
    }
}

void Av01::Picture1_KeyPress(int characterCode) {
    if (characterCode != 63 && characterCode != 44)
        return;
    module_.fermeVignettesOuvertes();
    module_.SortieAv98();
    module_.SortieAv04();
    montreAPropos();
}

// Shown, and made the active window as a showing does on the desktop, so that an about box
// already open comes in again and folds the main window again.
void Av01::montreAPropos() {
    if (QWidget* aprop = module_.showWindow(NomsFenetres::aprop))
        aprop->activateWindow();
}

void Av01::SSCommand7_Click() {
    module_.fermeVignettesOuvertes();
    module_.SortieAprop();
    module_.SortieAv04();
    module_.showWindow(NomsFenetres::av98);
}

void Av01::Picture2_Click() {
    module_.FermeMenu();
    module_.unloadWindow(NomsFenetres::av01);
    QCoreApplication::quit();
}

void Av01::SurvolBouton(int index) {
    if (index < 1 || index > 4)
        return;
    const Survol& survol = kSurvols[static_cast<std::size_t>(index - 1)];
    BoutonImage* bouton = Lance_[static_cast<std::size_t>(index - 1)];
    bouton->setGeometry(Twips::rect(survol.gauche, kHautBouton, kTailleBouton, kTailleBouton));
    bouton->setBevelWidth(1);
    bouton->setRaised(true);
    Label1_->setGeometry(Twips::rect(survol.gauche + 200, 975, survol.largeurBulle, 225));
    Label1_->setText(QString::fromUtf8(survol.texte));
    // The hint's widths were made for the window's 8-point face; where another face stands in,
    // it shrinks until the caption fits instead of being cut at both ends.
    Label1_->setFont(QFont());
    Polices::ajuste(Label1_);
    Label1_->show();
}

void Av01::MouseOut() {
    Label1_->hide();
    for (BoutonImage* bouton : Lance_) {
        bouton->setBevelWidth(0);
        bouton->setRaised(false);
    }
}

void Av01::Picture1_MouseMove(const QPoint& position) {
    // A move over a launch button that the button did not keep comes up to the header: it is
    // the button's, not the header's.
    if (Picture1_->childAt(position))
        return;
    PasDeBold();
    MouseOut();
}

void Av01::BasculeFenetre() {
    if (WinValues::pixelsToTwips(x()) == module_.screenWidthTwips())
        module_.OuvreMenu();
    else
        module_.FermeMenu();
}

void Av01::Lance_Click(int index) {
    if (SelecteurInterface* selecteur = module_.selecteur())
        selecteur->Lance_Click(index);
}

void Av01::lettre_Click(int index) {
    if (SelecteurInterface* selecteur = module_.selecteur())
        selecteur->lettre_Click(index);
}

void Av01::PasDeBold() {
    if (SelecteurInterface* selecteur = module_.selecteur())
        selecteur->PasDeBold();
}

bool Av01::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1_ && event->type() == QEvent::MouseMove)
        MouseOut();
    // The hand over the close picture is drawn when the pointer first comes over it, not at
    // every start.
    if (watched == Picture2_ && event->type() == QEvent::Enter &&
        !Picture2_->testAttribute(Qt::WA_SetCursor))
        Picture2_->setCursor(Artwork::pointer());
    return QWidget::eventFilter(watched, event);
}

namespace {
// The items that only the tray menu shows: the four actions and "Quitter" with their separators.
constexpr std::array<int, 7> kItemsDuTray = {0, 1, 2, 3, 4, 8, 9};
} // namespace

// The tray pop-up shows every item, the header's only the two settings entries; the items keep
// the visibility last set, so each pop-up sets it first.
void Av01::montreMenu(bool complet) {
    Ti01& ti01 = module_.ti01();
    for (int index : kItemsDuTray)
        ti01.mnu(index)->setVisible(complet);
    ti01.Menu()->popup(QCursor::pos());
}

void Av01::TrayIco_Menu() {
    montreMenu(true);
}

void Av01::Picture1_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        montreMenu(false);
}

void Av01::ActionMenuTray(int index) {
    const Parametres& p = module_.parametres;
    pointeDir1(p.RepDocuments);
    module_.SortieAv98();
    module_.SortieAprop();
    module_.SortieAv04();
    if (index == 1)
        module_.SortieFc01();

    switch (index) {
    case 0:
    case 1:
    case 2:
        module_.OuvreMenu();
        module_.selectionEnCours.ActionEnCours = static_cast<ActionChoisie>(index + 1);
        lettre_Click(0);
        break;
    case 3:
        // The tools bar comes instead of the selection panel; the main window stays as it is.
        module_.selectionEnCours.ActionEnCours = ActionChoisie::Outils;
        lettre_Click(0);
        break;
    case 5:
        SSCommand7_Click();
        break;
    case 7:
        module_.fermeVignettesOuvertes();
        module_.SortieAv98();
        module_.SortieAv04();
        montreAPropos();
        break;
    case 9:
        Picture2_Click();
        break;
    default:
        break;
    }
}
