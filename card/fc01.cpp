/*
 * Builds and runs the client card window: construit lays out 28 value boxes from kPlaces, three
 * frames, the Open and Save buttons, an information panel and four clipboard buttons, either on a
 * background panel (Varnotek) or on the window itself (Quillet). Card data go from the host's
 * EtatFiche record through remplitBoites into the boxes, and back through copieBoites before
 * FichierVcard writes them. boites_, kPlaces, kChamps and ChampsFiche::kOrder share one index, so
 * box i always shows field i. Whether Command1 is hidden picks the save flow, and fichierProtege_,
 * set by litFiche, forces the Save dialog when the last file read was not a card.
 */
#include "card/fc01.h"

#include "card/imagesfiche.h"
#include "platform/cheminoctets.h"
#include "platform/dialogs.h"
#include "platform/winvalues.h"
#include "widgets/boitepicture.h"
#include "widgets/boitevaleur.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/imagecadregroupe.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/pooldessin.h"
#include "widgets/selectiontexte.h"
#include "widgets/styleboites.h"
#include "widgets/twips.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

namespace {

// A card path as the user reads it, names that are not UTF-8 included.
QString affiche(const QString& chemin) {
    return CheminOctets::texteDuChemin(CheminOctets::octets(chemin));
}

// Where a box and its label stand: the background panel (or Quillet's window) or a frame.
enum class Conteneur { Fond, Frame1, Frame2 };

// One card box's layout in twips: the label's object name and caption, the value box's left, top
// and width (its height is always 285), its container, and whether it is one of the six phone
// boxes, whose labels drop 75 twips.
struct PlaceBoite {
    const char* label;
    const char* caption;
    // For boxes on the surface, left and top are Varnotek's and take the Quillet shift; for boxes
    // in a frame they are relative to the frame and never shift.
    int left, top, width;
    Conteneur dans;
    bool telephone;
};

// In the order of the record's fields.
const std::array<PlaceBoite, 28> kPlaces = {{
    {"Label0", "Nom", 645, 735, 3990, Conteneur::Fond, false},
    {"Label2", "Prénom", 870, 1110, 3765, Conteneur::Fond, false},
    {"Label3", "Second Prénom", 1470, 1485, 3165, Conteneur::Fond, false},
    {"Label4", "Genre", 945, 1860, 3690, Conteneur::Fond, false},
    {"Label5", "Nom Total", 1020, 2235, 3615, Conteneur::Fond, false},
    {"Tirtre", "Titre", 720, 2610, 3915, Conteneur::Fond, false},
    {"Label6", "Organisation", 1170, 5235, 3465, Conteneur::Fond, false},
    {"Label7", "E-Mail 1", 795, 5610, 3840, Conteneur::Fond, false},
    {"Label8", "E-Mail 2", 795, 5985, 3840, Conteneur::Fond, false},
    {"Label9", "Url", 570, 6360, 4065, Conteneur::Fond, false},
    {"Label12", "Téléphone travail", 1770, 3735, 2865, Conteneur::Fond, true},
    {"Label10", "Téléphone domicile", 1770, 2985, 2865, Conteneur::Fond, true},
    {"Label11", "Téléphone mobile", 1770, 3360, 2865, Conteneur::Fond, true},
    {"Label13", "Téléphone travail 2", 1770, 4860, 2865, Conteneur::Fond, true},
    {"Label15", "Téléphone domicile 2", 1770, 4110, 2865, Conteneur::Fond, true},
    {"Label14", "Téléphone mobile 2", 1770, 4485, 2865, Conteneur::Fond, true},
    {"Label16", "Rue", 675, 225, 4515, Conteneur::Frame1, false},
    {"Label17", "Code postal", 1200, 600, 3990, Conteneur::Frame1, false},
    {"Label18", "Ville", 675, 975, 4515, Conteneur::Frame1, false},
    {"Label19", "Etats / Département ", 1650, 1350, 3540, Conteneur::Frame1, false},
    {"Label20", "Pays", 675, 1725, 4515, Conteneur::Frame1, false},
    {"Label28", "Rue", 675, 225, 4515, Conteneur::Frame2, false},
    {"Label27", "Code postal", 1200, 600, 3990, Conteneur::Frame2, false},
    {"Label26", "Ville", 675, 975, 4515, Conteneur::Frame2, false},
    {"Label25", "Etat / Département ", 1650, 1350, 3540, Conteneur::Frame2, false},
    {"Label24", "Pays", 675, 1725, 4515, Conteneur::Frame2, false},
    {"Label22", "Conjoint", 5370, 5160, 4590, Conteneur::Fond, false},
    {"Label23", "Enfants", 5370, 5535, 4590, Conteneur::Fond, false},
}};

// The same names as ChampsFiche::kNoms in the same order; nomsBoites appends "txt" to each to name
// the boxes, the names placeTabulations looks the boxes up by.
const std::array<const char*, 28> kChamps = {
    "NOM",          "PRENOM1",     "PRENOM2",     "GENRE",      "NOMTT",      "TITRE",
    "ORGANISATION", "EMAIL1",      "EMAIL2",      "URL",        "TELWORK",    "TELHOME",
    "TELCELL",      "TELWORK2",    "TELHOME2",    "TELCELL2",   "ADRHOMERUE", "ADRHOMECP",
    "ADRHOMECITY",  "ADRHOMEDEP",  "ADRHOMEPAYS", "ADRWORKRUE", "ADRWORKCP",  "ADRWORKCITY",
    "ADRWORKDEP",   "ADRWORKPAYS", "SPOUSE",      "CHILDREN"};

// The hint's place and caption for each clipboard button, in Frame1.
struct Bulle {
    // Place of the hint inside Frame1 in twips; the hint always stands at top 0 and is 225 twips
    // high.
    int left, width;
    const char* caption;
};
// Indexed like the buttons presspap(0) to presspap(3): cut, copy, append copy, paste, the same
// order as ActionPressePapier's cases.
const std::array<Bulle, 4> kBulles = {{{3000, 575, "Couper"},
                                       {3600, 510, "Copier"},
                                       {4200, 890, "Ajout Copie"},
                                       {4800, 450, "Coller"}}};

} // namespace

// Built on the first call and shared afterwards; entry i is kChamps[i] with "txt" added, so "NOM"
// gives "NOMtxt".
const std::array<QString, 28>& Fc01::nomsBoites() {
    static const std::array<QString, 28> noms = [] {
        std::array<QString, 28> n;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = QString::fromLatin1(kChamps[i]) + QStringLiteral("txt");
        return n;
    }();
    return noms;
}

// Varnotek's window is a frameless tool window; Quillet's is a fixed-size window with a title bar,
// a system menu and a close button.
Fc01::Fc01(std::unique_ptr<HoteFiche> hote, Forme forme, QWidget* parent)
    : QWidget(parent, forme == Forme::Varnotek
                          ? Qt::Tool | Qt::FramelessWindowHint
                          : Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      hote_(std::move(hote)), forme_(forme),
      dossierCourant_(QCoreApplication::applicationDirPath()) {
    // The drawing pool's threads start while the window is built, not in its first paint.
    PoolDessin::prepare(*QThreadPool::globalInstance(), 4);
    setObjectName(NomsFenetres::fc01);
    setWindowTitle(QStringLiteral("Fiche Client"));
    setWindowIcon(QIcon(ImagesFiche::icone(32)));
    // The face the window was drawn with; its controls take it from the window.
    setFont(Polices::msSansSerif());
    // cadre_ must exist before construit, which asks it for Varnotek's close box; the callback it
    // is given calls the host's entreeFiche.
    cadre_ = new CadreArrime(this, [this] { hote_->entreeFiche(); });
    construit();
    // Runs after construit because it finds the built widgets by object name.
    placeTabulations();
}

Fc01::~Fc01() = default;

void Fc01::construit() {
    const bool varnotek = forme_ == Forme::Varnotek;
    // Quillet's controls stand on the window itself, 45 twips further left and 60 higher.
    const int dx = varnotek ? 0 : -45;
    const int dy = varnotek ? 0 : -60;

    // Varnotek sizes the window at 10920 by 7800 twips and builds on a 10065 by 7335 panel;
    // Quillet fixes the window at 9960 by 7215 and builds on the window itself.
    if (varnotek) {
        resize(Twips::px(10920), Twips::px(7800));
        Fond_ = new Panneau3D(this);
        Fond_->setObjectName(QStringLiteral("Fond"));
        Twips::place(Fond_, 0, 0, 10065, 7335);
        surface_ = Fond_;
    } else {
        setFixedSize(Twips::px(9960), Twips::px(7215));
        surface_ = this;
    }

    if (varnotek) {
        // Picture2 exists only in Varnotek; in Quillet placeTabulations finds no widget of that
        // name and skips it.
        Picture2_ = cadre_->boiteFermeture(surface_, 9810, 60, [this] { FermeFiche(); });
    }

    QLabel* image5 = Controles::etiquette(surface_, "Image5");
    Twips::place(image5, 135 + dx, 120 + dy, 480, 480);
    image5->setPixmap(ImagesFiche::icone(Twips::px(480)));

    QLabel* label21 = Controles::etiquette(surface_, "Label21");
    // Label21 takes fixed places instead of dx and dy: Quillet's stands 40 twips further left and
    // 55 higher, not 45 and 60.
    if (varnotek)
        Twips::place(label21, 870, 135, 3435, 555);
    else
        Twips::place(label21, 830, 80, 3435, 555);
    label21->setFrameShape(QFrame::Box);
    Peinture::fond(label21, Couleurs::kGrisClair);

    QLabel* image1 = Controles::etiquette(surface_, "Image1");
    Twips::place(image1, 825 + dx, 90 + dy, 3435, 555);
    image1->setFrameShape(QFrame::Box);
    image1->setPixmap(ImagesFiche::banniere(Twips::px(3435), Twips::px(555)));
    // The banner is stretched to the label's 3435 by 555 twip box whatever the pixmap's own size.
    image1->setScaledContents(true);

    // The frames' picture, read in its format before the first frame is drawn.
    ImageCadreGroupe::prepare();
    // Every frame has left 4695 and width 5265, shifted by dx and dy; mouse tracking plus the
    // window's event filter lets eventFilter see moves over a frame's bare surface and hide the
    // hint.
    const auto cadre = [&](const char* nom, const QString& titre, int top, int height) {
        auto* f = new QGroupBox(titre, surface_);
        f->setObjectName(QString::fromLatin1(nom));
        Twips::place(f, 4695 + dx, top + dy, 5265, height);
        f->setMouseTracking(true);
        f->installEventFilter(this);
        return f;
    };
    Frame1_ = cadre("Frame1", QStringLiteral("Adresse domicile"), 660, 2190);
    Frame2_ = cadre("Frame2", QStringLiteral("Adresse bureau"), 2910, 2190);
    Frame3_ = cadre("Frame3", QString(), 5910, 765);

    // The button's image is drawn 4 pixels narrower and lower than the button, leaving a margin on
    // its edges.
    Command1_ =
        Controles::bouton(Frame3_, "Command1", Twips::rect(495, 175, 1950, 465),
                          ImagesFiche::boutonOuvrir(Twips::px(1950) - 4, Twips::px(465) - 4));
    connect(Command1_, &BoutonImage::clicked, this, &Fc01::OuvreFiche);

    Command2_ = Controles::boutonCoche(Frame3_, "Command2", QStringLiteral("Enregistrer"),
                                       Twips::rect(2815, 175, 1950, 465));
    connect(Command2_, &BoutonImage::clicked, this, &Fc01::EnregistreFiche);

    // The status strip along the bottom; afficheInfos writes every message into it.
    Infos_ = new Panneau3D(surface_);
    Infos_->setObjectName(QStringLiteral("Infos"));
    Twips::place(Infos_, 60 + dx, 6855 + dy, 9930, 405);
    Infos_->setBevelOuter(Panneau3D::Relief::Inset);

    // Box i takes name i from nomsBoites and is stored at boites_[i]; remplitBoites and
    // copieBoites rely on that index matching ChampsFiche::kOrder.
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const PlaceBoite& p = kPlaces[i];
        QWidget* dans = p.dans == Conteneur::Frame1   ? Frame1_
                        : p.dans == Conteneur::Frame2 ? Frame2_
                                                      : surface_;
        const bool fond = p.dans == Conteneur::Fond;
        const int bx = fond ? p.left + dx : p.left;
        const int by = fond ? p.top + dy : p.top;

        QLabel* label =
            Controles::etiquette(dans, QString::fromLatin1(p.label), QString::fromUtf8(p.caption));
        const bool aDroite = fond && p.left >= 5000; // "Conjoint" and "Enfants"
        // Frame labels start at 150; labels of the left column start at 120 and those of the right
        // column at 4695, the frames' left edge, both shifted by dx. For "Nom" in Varnotek the
        // label is 645 - 120 - 15 = 510 twips wide, and the same 510 in Quillet (600 - 75 - 15).
        const int lx = fond ? (aDroite ? 4695 + dx : 120 + dx) : 150;
        // Labels in a frame, of a phone box or of the right column drop 75 twips below the box's
        // top; the others stand level with it.
        const int ly = by + ((!fond || p.telephone || aDroite) ? 75 : 0);
        // The max keeps a box that starts left of its label from giving the label a negative
        // width.
        Twips::place(label, lx, ly, std::max(0, bx - lx - 15), 240);
        label->setAutoFillBackground(!varnotek); // opaque in Quillet, see-through on the panel
        Polices::ajuste(label);

        // A card value is kept whole, however long, and never freezes its box.
        auto* b = new BoiteValeur(dans);
        b->setObjectName(nomsBoites()[i]);
        Twips::place(b, bx, by, p.width, 285);
        // Ties the box to the host's ChampActif, the name ActionPressePapier later looks up to
        // find the box it acts on.
        SelectionTexte::surPriseDeFocus(b, hote_->etatFiche().ChampActif);
        boites_[i] = b;
        // The hash behind boite(nom); names are unique, so each box is found under its own name.
        boitesParNom_.insert(b->objectName(), b);
    }
    // The 28 boxes share their frame's drawing; made after them, the style is deleted after them.
    if (StyleBoites* style = StyleBoites::cree(this)) {
        for (BoiteValeur* b : boites_)
            b->setStyle(style);
    }

    // The four buttons stand 600 twips apart, from 7345 in Varnotek and from 7500 in Quillet, so
    // button 3 starts at 9145 in Varnotek; each handler is given its button's index.
    for (int i = 0; i < 4; ++i) {
        auto* bouton = Controles::bouton(surface_, QStringLiteral("presspap(%1)").arg(i),
                                         varnotek ? Twips::rect(7345 + 600 * i, 100, 540, 540)
                                                  : Twips::rect(7500 + 600 * i, 30, 540, 540),
                                         ImagesFiche::pressePapier(i, Twips::px(540) - 6));
        connect(bouton, &BoutonImage::clicked, this, [this, i] { ActionPressePapier(i); });
        connect(bouton, &BoutonImage::pointerOver, this, [this, i] { SurvolPressePapier(i); });
        presspap_[static_cast<std::size_t>(i)] = bouton;
    }

    // One hint label for all four buttons, living in Frame1; filtering its events lets a move over
    // the hint itself hide it.
    Label1_ = Controles::bulle(Frame1_, "Label1");
    Peinture::texte(Label1_, palette().color(QPalette::WindowText));
    Label1_->installEventFilter(this);

    // The window filters its own mouse moves, so a move over its bare surface hides the hint too.
    setMouseTracking(true);
    installEventFilter(this);
}

// Links each widget to the next by setTabOrder, in the order of the list for the form; Varnotek's
// list starts with the two buttons and walks the boxes from the work address back to NOM.
void Fc01::placeTabulations() {
    QStringList ordre;
    if (forme_ == Forme::Varnotek) {
        ordre = {
            "Command1",      "Command2",       "ADRWORKRUEtxt", "ADRWORKCPtxt",    "ADRWORKCITYtxt",
            "ADRWORKDEPtxt", "ADRWORKPAYStxt", "CHILDRENtxt",   "SPOUSEtxt",       "ADRHOMEPAYStxt",
            "ADRHOMEDEPtxt", "ADRHOMECITYtxt", "ADRHOMECPtxt",  "ADRHOMERUEtxt",   "TELWORK2txt",
            "TELHOME2txt",   "TELCELL2txt",    "TELCELLtxt",    "TELHOMEtxt",      "TELWORKtxt",
            "URLtxt",        "EMAIL2txt",      "EMAIL1txt",     "ORGANISATIONtxt", "TITREtxt",
            "NOMTTtxt",      "GENREtxt",       "PRENOM2txt",    "PRENOM1txt",      "NOMtxt",
            "presspap(2)",   "presspap(3)",    "presspap(1)",   "presspap(0)",     "Picture2"};
    } else {
        ordre = {
            "NOMtxt",         "PRENOM1txt",    "PRENOM2txt",      "GENREtxt",       "NOMTTtxt",
            "TITREtxt",       "TELHOMEtxt",    "TELCELLtxt",      "TELWORKtxt",     "TELHOME2txt",
            "TELCELL2txt",    "TELWORK2txt",   "ORGANISATIONtxt", "EMAIL1txt",      "EMAIL2txt",
            "URLtxt",         "ADRHOMERUEtxt", "ADRHOMECPtxt",    "ADRHOMECITYtxt", "ADRHOMEDEPtxt",
            "ADRHOMEPAYStxt", "ADRWORKRUEtxt", "ADRWORKCPtxt",    "ADRWORKCITYtxt", "ADRWORKDEPtxt",
            "ADRWORKPAYStxt", "SPOUSEtxt",     "CHILDRENtxt",     "Command2",       "Command1",
            "presspap(0)",    "presspap(1)",   "presspap(3)",     "presspap(2)"};
    }
    QWidget* precedent = nullptr;
    for (const QString& nom : ordre) {
        auto* w = findChild<QWidget*>(nom);
        // A name with no widget is skipped and the chain links its neighbours directly.
        if (!w)
            continue;
        if (precedent)
            setTabOrder(precedent, w);
        precedent = w;
    }
}

// Any name that is not a box's, an empty ChampActif included, gives nullptr.
BoiteValeur* Fc01::boite(const QString& nom) const {
    return boitesParNom_.value(nom, nullptr);
}

// NOM's box, first in the record's order.
BoiteValeur* Fc01::premiereBoite() const {
    return boites_[0];
}

// isHidden reflects only an explicit hide, not whether the window is on screen, so the mode is
// dialog until travailleSurLaDemande hides Command1.
bool Fc01::modeDialogue() const {
    return !Command1_->isHidden();
}

void Fc01::travailleSurLaDemande() {
    Command1_->hide();
    // Command2 moves from 2815 to 1750 twips inside Frame3 and keeps its height on the frame.
    Command2_->move(Twips::px(1750), Command2_->y());
}

// Reads each field through its member pointer, so box i always shows kOrder[i].
void Fc01::remplitBoites() {
    const ChampsFiche& champs = hote_->etatFiche().Champs;
    for (std::size_t i = 0; i < boites_.size(); ++i)
        boites_[i]->setValeur(champs.*ChampsFiche::kOrder[i]);
}

// Overwrites every field of the host's record with its box's text, empty boxes included.
void Fc01::copieBoites() {
    ChampsFiche& champs = hote_->etatFiche().Champs;
    for (std::size_t i = 0; i < boites_.size(); ++i)
        champs.*ChampsFiche::kOrder[i] = boites_[i]->valeur();
}

// 1000 characters is the cut, e.g. a value of 5000 characters shows its first 1000.
void Fc01::afficheInfos(const QString& texte) {
    // The panel shows a line or two: a long text (a long value copied to the clipboard) is cut
    // to far more than that, not laid out whole at every paint.
    constexpr qsizetype kMontres = 1000;
    Infos_->setCaption(texte.left(kMontres));
}

// LitFiche empties the record first, so after a failed read the boxes show empty. Only an
// unreadable file or one with no card sets fichierProtege_; a missing file leaves it false, so the
// next save may create it without the dialog.
void Fc01::litFiche(const QString& chemin) {
    const auto lecture =
        FichierVcard::LitFiche(chemin, hote_->etatFiche().Champs, hote_->dialecte());
    remplitBoites();
    fichierProtege_ = lecture == FichierVcard::Lecture::Illisible ||
                      lecture == FichierVcard::Lecture::PasUneFiche;
    switch (lecture) {
    case FichierVcard::Lecture::Lue:
        afficheInfos(QString());
        break;
    case FichierVcard::Lecture::Absente:
    case FichierVcard::Lecture::Illisible:
        afficheInfos(QStringLiteral("La fiche n'a pas pu être lue : %1").arg(affiche(chemin)));
        break;
    case FichierVcard::Lecture::PasUneFiche:
        afficheInfos(QStringLiteral("Ce fichier n'est pas une fiche : %1").arg(affiche(chemin)));
        break;
    }
}

// Moves the window to x equal to the screen width, just past its right edge; with no primary
// screen the rectangle is empty and the window goes to x 0, 7800 twips above the top.
void Fc01::AfficheFiche() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 0, 0);
    // Just off the right screen edge, its bottom 465 twips above the screen's.
    move(g.width(), g.height() - Twips::px(7800));
    // Shrinks the window to the panel's 10065 by 7335 twips, replacing the size construit gave it.
    resize(Twips::px(10065), Twips::px(7335));

    // A colour text that does not parse leaves the panels and frames in their colours.
    if (const auto couleur = WinValues::colourFromText(hote_->couleurFond())) {
        Fond_->setBackgroundColour(*couleur);
        Infos_->setBackgroundColour(*couleur);
        for (QWidget* cadre : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Frame2_),
                               static_cast<QWidget*>(Frame3_)})
            Peinture::fond(cadre, *couleur);
    }

    // Hiding Command1 before the read leaves modeDialogue false, so a save writes FicheClient and
    // closes the window.
    travailleSurLaDemande();
    EtatFiche& etat = hote_->etatFiche();
    // The path is trimmed here as it is in EnregistreFiche, so the file read is the file written.
    if (etat.ChargeFiche)
        litFiche(etat.FicheClient.trimmed());
    Command2_->setFocus();
}

void Fc01::retientDossier(const QString& fichier) {
    dossierCourant_ = QFileInfo(fichier).absolutePath();
}

void Fc01::OuvreFiche() {
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Ouvrir");
    demande.filter = QStringLiteral("Fiche client (*.vcf) |*.vcf");
    demande.defaultExtension = QStringLiteral("vcf");
    demande.initialFolder = dossierCourant_;
    // A cancelled dialog returns at once and leaves the path, the folder and the boxes as they
    // were.
    const auto choix = hote_->dialogs().openFile(demande);
    if (!choix)
        return;
    QCoreApplication::processEvents();
    retientDossier(*choix);
    // FicheClient is set before the read, so a later save targets the chosen file even when the
    // read fails.
    hote_->etatFiche().FicheClient = *choix;
    litFiche(*choix);
}

QString Fc01::nomPropose() const {
    // Names typed in the boxes make only a file name, never a path into another folder.
    const auto partie = [](const QLineEdit* b) {
        // "Dupont" and "Jean" give "Dupont,Jean.vcf"; "A/B" becomes "A-B". Both boxes always
        // exist, so boite never gives nullptr here.
        return b->text().trimmed().replace(QLatin1Char('/'), QLatin1Char('-'));
    };
    return partie(boite(QStringLiteral("NOMtxt"))) + QLatin1Char(',') +
           partie(boite(QStringLiteral("PRENOM1txt"))) + QStringLiteral(".vcf");
}

// The Save dialog, asked again while the chosen file's folder does not exist.
std::optional<QString> Fc01::demandeFichier(const QString& propose) {
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Enregistrer");
    demande.filter = QStringLiteral("Fiche Client (*.vcf) |*.vcf");
    demande.defaultExtension = QStringLiteral("vcf");
    demande.fileName = propose;
    // Each round reopens the dialog in dossierCourant_, which is not changed here, and keeps only
    // the file name the user typed.
    for (;;) {
        demande.initialFolder = dossierCourant_;
        const auto choix = hote_->dialogs().saveFile(demande);
        if (!choix)
            return std::nullopt;
        const QFileInfo fichier(*choix);
        // A folder that does not exist is not a directory, so only an existing folder ends the
        // loop.
        if (QFileInfo(fichier.absolutePath()).isDir())
            return choix;
        hote_->dialogs().message(
            QStringLiteral("Le dossier %1 n'existe pas.").arg(fichier.absolutePath()),
            QStringLiteral("Enregistrer"), Dialogs::Icon::Warning);
        demande.fileName = fichier.fileName();
    }
}

void Fc01::EnregistreFiche() {
    EtatFiche& etat = hote_->etatFiche();
    const bool dialogue = modeDialogue();
    // A file that was not read as a card is never replaced without the user naming it in the
    // dialog, which asks before replacing it.
    if (dialogue || fichierProtege_) {
        // The current path is proposed, unless it is blank; then a name is made from NOM and
        // PRENOM1.
        const auto choix =
            demandeFichier(etat.FicheClient.trimmed().isEmpty() ? nomPropose() : etat.FicheClient);
        // A cancelled dialog writes nothing and leaves the record without the boxes' edits.
        if (!choix)
            return;
        QCoreApplication::processEvents();
        retientDossier(*choix);
        etat.FicheClient = *choix;
    }
    // The boxes are copied only once a target is settled, just before the write.
    copieBoites();
    // The card is read from the trimmed path; it is written back to the same file.
    const auto resultat = FichierVcard::EcritFiche(etat.FicheClient.trimmed(), etat.Champs,
                                                   hote_->dialecte(), dialogue);
    switch (resultat) {
    case FichierVcard::ResultatEcriture::Echec:
        // Closing now would drop the edits: the window stays open with them.
        hote_->dialogs().message(
            QStringLiteral("La fiche n'a pas pu être enregistrée dans le fichier\n%1\n"
                           "Vos modifications restent dans la fenêtre.")
                .arg(affiche(etat.FicheClient.trimmed())),
            QStringLiteral("Fiche Client"), Dialogs::Icon::Warning);
        return;
    case FichierVcard::ResultatEcriture::EnregistreeAvecMessage:
        // A file just written is a card, so the next save may replace it without the dialog.
        fichierProtege_ = false;
        hote_->dialogs().message(FichierVcard::kMessageEnregistree, FichierVcard::kTitreEnregistree,
                                 Dialogs::Icon::Information);
        return;
    case FichierVcard::ResultatEcriture::Enregistree:
        // EcritFiche gives Enregistree only when dialogue is false, so this path goes on to close
        // the window through the host.
        fichierProtege_ = false;
        break;
    }
    if (!dialogue)
        hote_->fermeApresEnregistrement(*this);
}

void Fc01::FermeFiche() {
    HoteFiche& hote = *hote_;
    // The host is told the card is left, and its menu opens only when the tray is not active.
    hote.sortieFiche();
    if (!hote.trayActif())
        hote.ouvreMenu();
}

void Fc01::ActionPressePapier(int index) {
    QClipboard* pressePapier = QGuiApplication::clipboard();
    // nullptr until a box has named itself in ChampActif; every case then leaves the box
    // untouched.
    BoiteValeur* cible = boite(hote_->etatFiche().ChampActif);
    switch (index) {
    case 0:
        // Cut and copy empty the clipboard even with no target box, so they leave it empty then.
        pressePapier->clear();
        if (cible) {
            pressePapier->setText(cible->valeur());
            cible->setValeur(QString());
        }
        break;
    case 1:
        pressePapier->clear();
        if (cible)
            pressePapier->setText(cible->valeur());
        break;
    case 2: {
        const QString avant = pressePapier->text();
        // The copy is appended after a blank: "ab" and "cd" give "ab cd"; with no target the
        // clipboard is left as it was.
        if (cible)
            pressePapier->setText(avant + QLatin1Char(' ') + cible->valeur());
        break;
    }
    case 3:
        if (cible)
            cible->setValeur(pressePapier->text());
        break;
    default:
        break;
    }
    // Focus goes back to the box acted on; an index outside 0 to 3 only does this.
    if (cible)
        cible->setFocus(Qt::OtherFocusReason);
}

void Fc01::SurvolPressePapier(int index) {
    // An index outside 0 to 3 shows no hint.
    if (index < 0 || index > 3)
        return;
    const Bulle& b = kBulles[static_cast<std::size_t>(index)];
    // Raised so that it stands over the boxes of Frame1.
    Label1_->raise();
    Twips::place(Label1_, b.left, 0, b.width, 225);
    Label1_->setText(QString::fromLatin1(b.caption));
    Label1_->setFont(QFont()); // the window's face again, before it shrinks to this caption
    Polices::ajuste(Label1_);
    Label1_->show();
    // Shows the clipboard's text in Infos, cut to 1000 characters by afficheInfos.
    afficheInfos(QGuiApplication::clipboard()->text());
}

void Fc01::MasqueBulle() {
    Label1_->hide();
    // Hiding the hint also empties Infos, removing the clipboard text it showed.
    afficheInfos(QString());
}

void Fc01::RelaisMenuEdition(int index) {
    // The "Coller" entry pastes, as its caption says.
    ActionPressePapier(index == 2 ? 3 : index);
}

bool Fc01::eventFilter(QObject* watched, QEvent* e) {
    // Only mouse moves are looked at; every other event passes untouched.
    if (e->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(watched);
        const bool surface =
            w == Label1_ || w == Frame1_ || w == Frame2_ || w == Frame3_ || w == this;
        // Only the bare surface of the window, of a frame or the hint itself hides the hint,
        // not a control inside them.
        if (surface &&
            (w == Label1_ || !w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())))
            MasqueBulle();
    }
    // The base filter's result is returned, so each event still reaches its widget after the hint
    // is hidden.
    return QWidget::eventFilter(watched, e);
}
