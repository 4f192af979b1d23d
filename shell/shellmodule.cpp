#include "shell/shellmodule.h"

#include "platform/dialogs.h"
#include "platform/programstarter.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "platform/trayicon.h"
#include "platform/winvalues.h"
#include "shell/chargeurparametres.h"
#include "shell/ecritureparametres.h"
#include "shell/fenetreprincipale.h"
#include "shell/fondhabillable.h"
#include "shell/glissement.h"
#include "shell/habillage.h"
#include "shell/hoteparametres.h"
#include "shell/schemaparametres.h"
#include "shell/selecteurinterface.h"
#include "shell/ti01.h"
#include "widgets/arrimage.h"
#include "widgets/nomsfenetres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

ShellModule::ShellModule(ShellEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), ti01_(new Ti01(this)) {}

ShellModule::~ShellModule() {
    for (const auto& window : std::as_const(windows_))
        delete window.data();
    // Windows unloaded during the last event may still wait for their deletion: they go now,
    // while the module they talk to still exists.
    for (const auto& window : std::as_const(dechargees_))
        delete window.data();
}

QString ShellModule::programFile(const QString& name) const {
    return QDir(environment_.programFolder).filePath(name);
}

int ShellModule::screenWidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? WinValues::pixelsToTwips(screen->geometry().width()) : 0;
}

int ShellModule::screenHeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? WinValues::pixelsToTwips(screen->geometry().height()) : 0;
}

void ShellModule::setSelecteur(std::unique_ptr<SelecteurInterface> selecteur) {
    selecteur_ = std::move(selecteur);
}

void ShellModule::CreeRepertoires() const {
    if (creeRepertoires_)
        creeRepertoires_(parametres.RepDocuments, parametres.RepDossiers, parametres.RepFiches);
}

void ShellModule::retirePrincipale(FenetrePrincipale* principale) {
    if (principale_ == principale)
        principale_ = nullptr;
}

bool ShellModule::plieDansTray() const {
    if (!parametres.TrayActif)
        return false;
    return trayDisponible_ ? trayDisponible_() : QSystemTrayIcon::isSystemTrayAvailable();
}

void ShellModule::registerWindow(const QString& name, WindowFactory factory) {
    factories_.insert(name, std::move(factory));
}

QWidget* ShellModule::loadWindow(const QString& name) {
    if (QWidget* open = findWindow(name))
        return open;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        return nullptr;
    std::unique_ptr<QWidget> window = (*factory)(*this);
    if (!window)
        return nullptr;
    window->setObjectName(name);
    // Every borderless tool window is a docked window: placed exactly, past the screen edge
    // when the program says so, whatever the window manager.
    if (Arrimage::estArrimable(window.get()))
        Arrimage::arrime(window.get());
    QWidget* raw = window.release(); // owned by windows_ until unloadWindow or our destruction
    windows_.insert(name, raw);
    return raw;
}

QWidget* ShellModule::showWindow(const QString& name) {
    QWidget* window = loadWindow(name);
    if (window)
        window->show();
    return window;
}

QWidget* ShellModule::findWindow(const QString& name) const {
    const auto it = windows_.constFind(name);
    return it == windows_.constEnd() ? nullptr : it->data();
}

bool ShellModule::poseFond(const QString& name, const QPixmap& fond) {
    auto* fenetre = dynamic_cast<FondHabillable*>(findWindow(name));
    if (!fenetre)
        return false;
    fenetre->poseFond(fond);
    return true;
}

void ShellModule::unloadWindow(const QString& name) {
    const auto it = windows_.find(name);
    if (it == windows_.end())
        return;
    QPointer<QWidget> window = *it;
    windows_.erase(it);
    if (window) {
        window->hide();
        // Deleted once the current event is done: the window may be the one whose handler
        // asked for its own unload.
        window->deleteLater();
        dechargees_.removeAll(nullptr);
        dechargees_.append(window);
    }
    emit windowUnloaded(name);
}

namespace {
const QString kInfoOuvrir = QStringLiteral("Varnotek - Ouvrir menu...");
const QString kInfoFermer = QStringLiteral("Varnotek - Fermer menu...");
// The Top of a rolled-down panel, and what the folded main window leaves on screen.
constexpr int kHautVignette = 1170;
constexpr int kOnglet = 300;

int gaucheTwips(const QWidget* window) {
    return WinValues::pixelsToTwips(window->x());
}
int largeurTwips(const QWidget* window) {
    return WinValues::pixelsToTwips(window->width());
}

void placeGauche(QWidget* window, int twips) {
    window->move(WinValues::twipsToPixels(twips), window->y());
}
} // namespace

void ShellModule::joueSon() {
    if (environment_.slideSound)
        environment_.slideSound->play();
}

// Moves a window's Left from where it stands to `fin`, then puts it exactly at the place that
// `finale` computes from its sizes as they are after the loop.
void ShellModule::glisse(QWidget* window, int fin, int pas, int passes,
                         const std::function<int(const QWidget*)>& finale) {
    QPointer<QWidget> suivie(window);
    if (parametres.VitesseAffichage != 0) {
        Glissement::boucle(
            gaucheTwips(window), fin, pas, passes,
            [&suivie](int gauche) {
                if (suivie)
                    placeGauche(suivie, gauche);
            },
            attentePas_);
    }
    // An event handler run during the loop may have closed the window.
    if (suivie)
        placeGauche(suivie, finale(suivie));
}

void ShellModule::slideIn(const QString& name, int pace) {
    joueSon();
    QWidget* window = findWindow(name);
    if (!window)
        return;
    const int ecran = screenWidthTwips();
    glisse(window, ecran - largeurTwips(window), -parametres.VitesseAffichage, pace,
           [ecran](const QWidget* w) { return ecran - largeurTwips(w); });
}

void ShellModule::slideOut(const QString& name, int pace) {
    QWidget* window = findWindow(name);
    if (!window)
        return;
    const int ecran = screenWidthTwips();
    glisse(window, ecran, parametres.VitesseAffichage, pace,
           [ecran](const QWidget*) { return ecran; });
    unloadWindow(name);
}

void ShellModule::SortieFc01() {
    slideOut(NomsFenetres::fc01, kCardPace);
    etatFiche.ChargeFiche = false;
}

int ShellModule::basPrincipale() const {
    if (!principale_)
        return 0;
    return principale_->fenetre()->y() + principale_->hauteurVisible();
}

void ShellModule::placeSousPrincipale(QWidget* fenetre) const {
    fenetre->move(WinValues::twipsToPixels(screenWidthTwips()), basPrincipale());
}

void ShellModule::FermeArrimee(const QString& name) {
    if (name == NomsFenetres::fc01)
        SortieFc01();
    else
        slideOut(name, kPace);
    if (!plieDansTray())
        OuvreMenu();
}

void ShellModule::OuvreMenu() {
    FenetrePrincipale* principale = principale_;
    if (!principale)
        return;
    principale->montreOngletOuvert();
    principale->repeintPanneaux(parametres.CouleurFond);
    if (parametres.TrayActif) {
        principale->trayIco().setPicture(ti01_->Img(2));
        principale->trayIco().setTooltip(kInfoFermer);
    }
    joueSon();
    QWidget* window = principale->fenetre();
    const int ecran = screenWidthTwips();
    glisse(window, ecran - largeurTwips(window), -parametres.VitesseAffichage, kPace,
           [ecran](const QWidget* w) { return ecran - largeurTwips(w); });
}

void ShellModule::FermeMenu() {
    FenetrePrincipale* principale = principale_;
    if (!principale)
        return;
    const int decalage = plieDansTray() ? 0 : kOnglet;
    if (parametres.TrayActif) {
        principale->trayIco().setPicture(ti01_->Img(1));
        principale->trayIco().setTooltip(kInfoOuvrir);
    }
    fermeVignettesOuvertes();
    principale->montreOngletFerme();
    joueSon();
    const int fin = screenWidthTwips() - decalage;
    glisse(principale->fenetre(), fin, parametres.VitesseAffichage, kFoldPace,
           [fin](const QWidget*) { return fin; });
}

void ShellModule::fermeVignettesOuvertes() {
    if (!principale_)
        return;
    if (QWidget* lettres = principale_->vignette(0); lettres && !lettres->isHidden())
        FermeVignette(0, 520);
    if (!principale_)
        return;
    if (QWidget* selection = principale_->vignette(1); selection && !selection->isHidden())
        FermeVignette(1, 1950);
}

// One pass of a roll: the panel's Top, then the main window seen as high as the panel's bottom.
// The Top is the panel's place in the window; the panel may lie in a frame of its own.
void ShellModule::placeVignette(QWidget* panel, int haut, int hauteur) {
    const int origine = panel->parentWidget()->mapTo(panel->window(), QPoint()).y();
    panel->move(panel->x(), WinValues::twipsToPixels(haut) - origine);
    if (auto* principale = dynamic_cast<FenetrePrincipale*>(panel->window()))
        principale->poseHauteurVisible(WinValues::twipsToPixels(haut + hauteur));
}

void ShellModule::OuvreVignette(int index, int height) {
    fermeVignettesOuvertes();
    if (!principale_)
        return;
    QPointer<QWidget> panel = principale_->vignette(index);
    if (!panel)
        return;
    panel->show();
    const int debut = principale_->hauteurEntete() - height;
    if (parametres.VitesseAffichage != 0) {
        Glissement::boucle(
            debut, kHautVignette, parametres.VitesseAffichage, kPace,
            [&panel, height](int haut) {
                if (panel)
                    placeVignette(panel, haut, height);
            },
            attentePas_);
    }
    if (panel)
        placeVignette(panel, kHautVignette, height);
}

void ShellModule::FermeVignette(int index, int height) {
    if (!principale_)
        return;
    QPointer<QWidget> panel = principale_->vignette(index);
    if (!panel)
        return;
    const int fin = principale_->hauteurEntete() - height;
    if (parametres.VitesseAffichage != 0) {
        Glissement::boucle(
            kHautVignette, fin, -parametres.VitesseAffichage, kPace,
            [&panel, height](int haut) {
                if (panel)
                    placeVignette(panel, haut, height);
            },
            attentePas_);
    }
    if (!panel)
        return;
    // The header may have changed during the loop: the end is read again.
    const int finale = principale_ ? principale_->hauteurEntete() - height : fin;
    placeVignette(panel, finale, height);
    panel->hide();
}

namespace {
// The module as the settings' loader sees it.
class HoteModule final : public HoteParametres {
  public:
    explicit HoteModule(ShellModule& module) : module_(module) {}

    Parametres& parametres() override { return module_.parametres; }
    TableExt& tableExt() override { return module_.tableExt; }
    Registry& registry() override { return module_.registry(); }
    QString dossierProgramme() const override { return module_.environment().programFolder; }
    QString fichierProgramme(const QString& nom) const override { return module_.programFile(nom); }
    QString cheminParametres() const override { return module_.settingsPath(); }
    QString RepMesDocuments() const override { return module_.RepMesDocuments(); }
    void MoteurParDefaut() override { module_.MoteurParDefaut(); }
    void ChargeSkin() override { module_.ChargeSkin(); }
    void avertitUneFois(const QString& message) override { module_.avertitUneFois(message); }

  private:
    ShellModule& module_;
};
} // namespace

void ShellModule::LitParametres() {
    HoteModule hote(*this);
    ChargeurParametres(hote).LitParametres();
}

QString ShellModule::RepMesDocuments() const {
    // A desktop without a documents folder: the usual place under the home folder.
    return registry()
        .regRead(RegistryPaths::kPersonal)
        .value_or(QDir::homePath() + QStringLiteral("/Documents"));
}

void ShellModule::avertitUneFois(const QString& message) {
    if (avertissementsDonnes_.contains(message))
        return;
    avertissementsDonnes_.insert(message);
    dialogs().message(message, QStringLiteral("Varnotek"), Dialogs::Icon::Warning);
}

void ShellModule::MoteurParDefaut() {
    parametres.MoteurRecherche = registry().regRead(RegistryPaths::kSearchPage).value_or(QString());
}

void ShellModule::ChargeSkin() {
    const QString rep = parametres.RepSkin;
    if (principale_)
        principale_->chargeSkin(rep, parametres.CouleurFond);
    // A file that holds no picture, or is no regular file, leaves the tray the picture it had.
    const Habillage skin(rep);
    ti01_->setImgSource(1, [skin] { return skin.icone(Habillage::Fichier::OuvrirIco); });
    ti01_->setImgSource(2, [skin] { return skin.icone(Habillage::Fichier::FermerIco); });
}

void ShellModule::InstalleSkins() {
    // A pipe or a device in its place is not a readable file, and looking never waits on it.
    const QString& programme = environment_.programFolder;
    const QString defaut = Habillage::dossierDefaut(programme);
    if (TextFile::isReadableFile(Habillage(defaut).chemin(Habillage::Fichier::Couleur)))
        return;
    // The companion writes the default skin and the tool icons beside the program. It is
    // waited for, within bounds, so that the skin it writes is applied at this very start. One
    // that cannot start or does not end in time only leaves the skin unapplied: the default
    // folders are recorded all the same, and the next start runs the companion again.
    starter().runAndWait(programFile(QStringLiteral("images")), {}, kAttenteImages);
    const QString chemin = settingsPath();
    const auto resultat = EcritureParametres::ecrit(
        chemin,
        {SchemaParametres::ecrit(SchemaParametres::Skins, defaut),
         SchemaParametres::ecrit(SchemaParametres::Icones, Habillage::dossierIcones(programme))});
    if (!resultat)
        dialogs().message(QStringLiteral("Les dossiers de l'habillage n'ont pas pu être "
                                         "enregistrés dans le fichier\n%1\n%2")
                              .arg(chemin, resultat.raison),
                          QStringLiteral("Varnotek"), Dialogs::Icon::Warning);
}
