#pragma once

#include "card/etatfiche.h"
#include "shell/glissement.h"
#include "shell/parametres.h"
#include "shell/selectionencours.h"
#include "shell/tableoutils.h"
#include "widgets/nomsfenetres.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class Clock;
class Dialogs;
class QPixmap;
class FenetrePrincipale;
class SelecteurInterface;
class Ti01;
class ProgramStarter;
class Registry;
class Sound;

// What the program takes from its outside world, handed in so that tests can replace each part.
struct ShellEnvironment {
    QString programFolder; // the folder of varnotek.ini, skins/, icones/, slide.wav, images
    Registry* registry = nullptr;
    Dialogs* dialogs = nullptr;
    Clock* clock = nullptr;
    ProgramStarter* starter = nullptr;
    Sound* slideSound = nullptr;
};

// The program's shared module: it owns the program-wide state and creates, finds and closes the
// windows by name, so that windows never include one another. One per program; a test builds
// its own with only the windows it needs.
class ShellModule : public QObject {
    Q_OBJECT
  public:
    using WindowFactory = std::function<std::unique_ptr<QWidget>(ShellModule&)>;

    explicit ShellModule(ShellEnvironment environment, QObject* parent = nullptr);
    ~ShellModule() override;

    const ShellEnvironment& environment() const { return environment_; }
    Registry& registry() const { return *environment_.registry; }
    Dialogs& dialogs() const { return *environment_.dialogs; }
    Clock& clock() const { return *environment_.clock; }
    ProgramStarter& starter() const { return *environment_.starter; }
    Sound& slideSound() const { return *environment_.slideSound; }

    // "<program folder>/<name>"
    QString programFile(const QString& name) const;
    QString settingsPath() const { return programFile(QStringLiteral("varnotek.ini")); }

    // The primary screen's width and height in twips.
    int screenWidthTwips() const;
    int screenHeightTwips() const;

    // Program-wide state.
    Parametres parametres;
    TableExt tableExt;
    SelectionEnCours selectionEnCours;
    EtatFiche etatFiche; // ChampsFiche, the card request and ChampActif
    TableOutils tableOutils;
    std::int16_t NbOutils = 0;
    // The web entry that the internal browser shows.
    std::int16_t OutilCourant = 0;

    // Windows by name ("av01", "av02", "fc01" ...). A window that is not open has no instance.
    void registerWindow(const QString& name, WindowFactory factory);
    // The open window, created (not shown) when it is not open; nullptr without a factory.
    // A borderless tool window (Qt::Tool | Qt::FramelessWindowHint) is docked as it is created:
    // it stands exactly where it is moved, also past the screen edge, under any window manager,
    // and takes the keyboard when shown or clicked (Arrimage).
    QWidget* loadWindow(const QString& name);
    // Loads when needed, then shows the window.
    QWidget* showWindow(const QString& name);
    QWidget* findWindow(const QString& name) const;
    // Unloads (deletes) the window; does nothing when it is not open.
    void unloadWindow(const QString& name);

    // The client and matter selector on the main window; nullptr until the program registers
    // one. The module owns it.
    void setSelecteur(std::unique_ptr<SelecteurInterface> selecteur);
    SelecteurInterface* selecteur() const { return selecteur_.get(); }

    // The main window's parts that the slides and the skin use; nullptr while it is not loaded.
    void setPrincipale(FenetrePrincipale* principale) { principale_ = principale; }
    // Withdraws the main window, unless a newer one has registered since.
    void retirePrincipale(FenetrePrincipale* principale);
    FenetrePrincipale* principale() const { return principale_; }

    // The making of the client-folders and client-cards folders under a documents root. The
    // client folders own it; the program hands it in, since the shell sits below them. Without
    // one, the start-up makes no folder.
    using CreateurRepertoires = std::function<void(
        const QString& repDocuments, const QString& repDossiers, const QString& repFiches)>;
    void setCreeRepertoires(CreateurRepertoires createur) {
        creeRepertoires_ = std::move(createur);
    }
    // Makes the two folders under RepDocuments, failures ignored.
    void CreeRepertoires() const;
    // The main window folds into the tray: the tray option is on and the desktop has a
    // notification area. Without one the window docks as without the option, its tab strip
    // showing: folded wholly off screen with no icon to bring it back, it could never be reached.
    bool plieDansTray() const;
    // Tells whether the desktop has a notification area; by default the desktop is asked.
    void setTrayDisponible(std::function<bool()> disponible) {
        trayDisponible_ = std::move(disponible);
    }

    // The hidden holder of the two tray pictures; it lives as long as the module.
    Ti01& ti01() const { return *ti01_; }

    // Hands a background picture to the open window of that name, when it takes one. False when
    // the window is not open or takes none.
    bool poseFond(const QString& name, const QPixmap& fond);

    template <typename T> T* findWindowAs(const QString& name) const {
        return qobject_cast<T*>(findWindow(name));
    }

    // The slide family. A window calls its slide-in when it is first shown and whenever it is
    // activated again; its load put it just past the right screen edge. A slide-in plays the
    // sound and slides the window in until its right edge meets the screen's; a slide-out slides
    // it off and unloads it, and does nothing for a window that is not open.
    void EntreeAv02() { slideIn(NomsFenetres::av02, kPace); }
    void EntreeAv03() { slideIn(NomsFenetres::av03, kPace); }
    void EntreeAv04() { slideIn(NomsFenetres::av04, kPace); }
    void EntreeAv05() { slideIn(NomsFenetres::av05, kPace); }
    void EntreeAv98() { slideIn(NomsFenetres::av98, kPace); }
    void EntreeAprop() { slideIn(NomsFenetres::aprop, kPace); }
    void EntreeFc01() { slideIn(NomsFenetres::fc01, kCardPace); }
    void SortieAv02() { slideOut(NomsFenetres::av02, kPace); }
    void SortieAv04() { slideOut(NomsFenetres::av04, kPace); }
    void SortieAv05() { slideOut(NomsFenetres::av05, kPace); }
    void SortieAv98() { slideOut(NomsFenetres::av98, kPace); }
    void SortieAprop() { slideOut(NomsFenetres::aprop, kPace); }
    void SortieFc01();
    // What every docked window does alike. It loads just past the right screen edge, its top
    // on the main window's bottom edge (basPrincipale, in pixels: 0 while no main window is
    // loaded); its close box slides it out and unloads it, then opens the main window unless
    // the main window folds into the tray.
    int basPrincipale() const;
    void placeSousPrincipale(QWidget* fenetre) const;
    void FermeArrimee(const QString& name);
    // Open and fold the main window; roll its two panels down and up.
    void OuvreMenu();
    void FermeMenu();
    void OuvreVignette(int index, int height);
    void FermeVignette(int index, int height);
    // Rolls up whichever of the two panels is down, the letter strip first.
    void fermeVignettesOuvertes();

    // Rounds of events per slide step: each step lasts Glissement::dureePas of it.
    static constexpr int kPace = 201;
    static constexpr int kCardPace = 6;
    static constexpr int kFoldPace = 3;
    // How long the start-up waits for the companion that writes the default skin, in ms.
    static constexpr int kAttenteImages = 5000;

    // Settings and skins.
    // Fills parametres and tableExt from the settings file, keeps the start-with-session
    // shortcut in line with the setting and applies the skin.
    void LitParametres();
    // Applies the skin folder RepSkin to the main window and to TI01's tray pictures.
    void ChargeSkin();
    // First-run set-up of the default skin and the tool icons with the companion program.
    void InstalleSkins();
    // The user's documents folder.
    QString RepMesDocuments() const;
    // MoteurRecherche := the desktop's search page, empty when it has none.
    void MoteurParDefaut();
    // Shows the warning unless this very one was shown already while the program runs: what
    // the settings file holds is read at every load of the main window, and told once.
    void avertitUneFois(const QString& message);

    // How a slide waits out each step; tests record the steps instead of waiting.
    void setAttentePas(Glissement::Attente attente) { attentePas_ = std::move(attente); }

  signals:
    void windowUnloaded(const QString& name);

  private:
    void slideIn(const QString& name, int pace);
    void slideOut(const QString& name, int pace);
    void joueSon();
    void glisse(QWidget* window, int fin, int pas, int passes,
                const std::function<int(const QWidget*)>& finale);
    static void placeVignette(QWidget* panel, int haut, int hauteur);

    ShellEnvironment environment_;
    std::unique_ptr<SelecteurInterface> selecteur_;
    CreateurRepertoires creeRepertoires_;
    FenetrePrincipale* principale_ = nullptr;
    Ti01* ti01_ = nullptr;           // child of the module
    Glissement::Attente attentePas_; // none: paced in real time
    std::function<bool()> trayDisponible_;
    QHash<QString, WindowFactory> factories_;
    QHash<QString, QPointer<QWidget>> windows_;
    // Unloaded windows whose deletion is still pending; the module deletes them with itself.
    QList<QPointer<QWidget>> dechargees_;
    QSet<QString> avertissementsDonnes_;
};
