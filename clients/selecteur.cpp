#include "clients/selecteur.h"

#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"

#include "clients/dossiersclients.h"
#include "clients/nomclient.h"
#include "clients/validationchoix.h"
#include "platform/dialogs.h"
#include "platform/ordrefrancais.h"
#include "platform/winvalues.h"
#include "shell/fenetreprincipale.h"
#include "shell/habillage.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/curseurattente.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QStringListModel>
#include <QTimer>

const QString Selecteur::kNouveauClient = QStringLiteral("<Nouveau client>");
const QString Selecteur::kNouveauDossier = QStringLiteral("<Nouveau dossier>");
const QString Selecteur::kChoisirClient = QStringLiteral("Vous devez choisir un client ! ");

namespace {

// Left edges of the letters A to Z in the strip.
constexpr std::array<int, 26> kGaucheLettre = {660,  795,  930,  1065, 1200, 1335, 1470, 1605, 1740,
                                               1875, 2010, 2145, 2280, 2415, 2550, 2670, 2805, 2940,
                                               3075, 3210, 3330, 3465, 3600, 3735, 3870, 4005};

constexpr int kVignetteLettres = 0;
constexpr int kHauteurLettres = 520;
constexpr int kVignetteSelection = 1;
constexpr int kHauteurSelection = 1950;

const std::array<const char*, 3> kBandeau = {"Temps passé", "Fiche client", "Dossier client"};

// The selector's picture buttons stand flat, without a bevel.
constexpr auto kPlat = Controles::Relief::Plat;

QLineEdit* zoneTexte(QWidget* parent, const char* nom, const QRect& place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(nom));
    edit->setGeometry(place);
    return edit;
}

QComboBox* liste(QWidget* parent, const char* nom, const QRect& place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(nom));
    // The entries are handed over as one list, not inserted one by one, and the box never
    // measures them all (its place is fixed; its lines are all one line high): a letter of a
    // practice of 100,000 cards fills the box and opens its list at once.
    combo->setModel(new QStringListModel(combo));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* vue = qobject_cast<QListView*>(combo->view()))
        vue->setUniformItemSizes(true);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // A typed name is used as typed: completing "Mart" into a listed "Martin Paul" would send
    // the time or the card to another client.
    combo->setCompleter(nullptr);
    // A box the user empties has no entry current any more: Down then starts again from the
    // first entry, not from the one after the entry picked before.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo](const QString& t) {
        if (t.isEmpty())
            combo->setCurrentIndex(-1);
    });
    combo->setGeometry(place);
    return combo;
}

// Controls added to a panel that is already on screen stay hidden until they are shown, while
// those added to a hidden panel come up with it: the ones made by `construit` that were not
// hidden on purpose are shown, so that building late looks the same as building at the load.
template <typename Construit> void construitDans(QWidget* panneau, Construit construit) {
    // The main window names its face but leaves it unread until a caption needs it: these are
    // the first captions it has.
    Polices::charge();
    const QList<QWidget*> avant = panneau->findChildren<QWidget*>();
    construit();
    if (!panneau->isVisible())
        return;
    // Parents come before their children in this list.
    for (QWidget* nouveau : panneau->findChildren<QWidget*>()) {
        if (!avant.contains(nouveau) && !nouveau->isWindow() && nouveau->isHidden() &&
            !nouveau->testAttribute(Qt::WA_WState_ExplicitShowHide))
            nouveau->show();
    }
}

// A refilled list starts blank, and Down then reaches its first entry: no entry is current.
void remplit(QComboBox* combo, const QStringList& entrees) {
    static_cast<QStringListModel*>(combo->model())->setStringList(entrees);
}

void videSaisie(QComboBox* combo) {
    combo->setCurrentIndex(-1);
    // Clearing an editable list keeps what was typed in it.
    combo->setEditText(QString());
}

QFont policeErreur() {
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    return police;
}

// `face` is the strip's: every letter, M and W too, in one face, plain at rest and bold when
// highlighted.
void styleLettre(QLabel* lettre, const QFont& face, bool enRelief) {
    lettre->setFont(enRelief ? Polices::gras(face) : face);
    QPalette couleurs = lettre->palette();
    couleurs.setColor(QPalette::Window, enRelief ? QColor(255, 255, 0) : QColor(255, 255, 255));
    couleurs.setColor(QPalette::WindowText, enRelief ? QColor(255, 0, 0) : QColor(0, 0, 0));
    lettre->setPalette(couleurs);
}

} // namespace

Selecteur::Selecteur(ShellModule& module) : module_(module) {
    connect(&lecture_, &LectureClients::lue, this,
            [this](const ListeClients& liste) { File1_ = liste; });
}

void Selecteur::installe(FenetrePrincipale& principale) {
    // A new main window: the controls of the previous one went with it, and its card list is
    // read once the window has loaded.
    lettre_ = {};
    Image1_ = nullptr;
    Combo1_ = nullptr;
    Erreur_ = nullptr;
    av01_ = principale.fenetre();
    vignette0_ = principale.vignette(kVignetteLettres);
    vignette1_ = principale.vignette(kVignetteSelection);
    Saisie_ = principale.Saisie();
    identite_ = principale.identite();
    NewDoss_ = principale.NewDoss();
    File1_ = ListeClients();
    lecture_.abandonne();
    File1ARelire_ = true;
    // Read once the load has pointed the list at its folder, away from this thread: the window
    // paints and answers the user meanwhile.
    QTimer::singleShot(0, this, [this] { lanceFile1SiBesoin(); });
    if (!vignette0_ || !vignette1_ || !Saisie_ || !identite_ || !NewDoss_) {
        av01_ = nullptr; // not a main window we can dress
        return;
    }
    for (QWidget* vignette : {vignette0_.data(), vignette1_.data()}) {
        vignette->setMouseTracking(true);
        vignette->installEventFilter(this);
    }
    // The letter strip's icon exists from the load, so that the skin dresses it; the strip and
    // the selection panel, hidden at start, are built the first time they are rolled down, and
    // the error panel the first time it has something to say.
    Image1_ = new BoitePicture(vignette0_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(Twips::rect(360, 100, 310, 310));
    Image1_->setScaledContents(true);
    Image1_->setMouseTracking(true);
    connect(Image1_, &BoitePicture::clicked, this, [this] { lettre_Click(0); });
    connect(Image1_, &BoitePicture::mouseMoved, this, [this] { PasDeBold(); });
}

void Selecteur::iconeLettres(const QPixmap& icone) {
    if (Image1_)
        Image1_->setPicture(icone);
}

std::vector<std::function<void()>> Selecteur::etapesPreparation() {
    return {[this] { construitLettresSiBesoin(); }, [this] { construitSelectionSiBesoin(); }};
}

void Selecteur::construitLettresSiBesoin() {
    if (!av01_ || lettre_[0])
        return;
    construitDans(vignette0_, [this] { construitLettres(vignette0_); });
}

void Selecteur::construitSelectionSiBesoin() {
    if (!av01_ || Combo1_)
        return;
    construitDans(vignette1_, [this] { construitSelection(vignette1_); });
}

void Selecteur::construitLettres(QWidget* vignette0) {
    // The skin's picture when it gave one, else the built-in one.
    if (Image1_->picture().isNull())
        Image1_->setPicture(QPixmap::fromImage(Artwork::launchButton(2)));
    Image1_->setCursor(Artwork::pointer());

    for (int i = 0; i <= 26; ++i) {
        auto* lettre = new BoitePicture(vignette0);
        lettre->setObjectName(QStringLiteral("lettre(%1)").arg(i));
        lettre->setFrameShape(QFrame::Box);
        lettre->setAlignment(Qt::AlignCenter);
        lettre->setAutoFillBackground(true);
        if (i == 0) {
            // "Tous" stands for every client; it lies outside the window and is never seen.
            lettre->setText(QStringLiteral("Tous"));
            lettre->setGeometry(Twips::rect(3000, 8000, 350, 315));
        } else {
            lettre->setText(QString(QChar(u'A' + (i - 1))));
            lettre->setGeometry(
                Twips::rect(kGaucheLettre[static_cast<std::size_t>(i - 1)], 100, 150, 315));
            lettre->setMouseTracking(true);
            connect(lettre, &BoitePicture::mouseMoved, this, [this, i] { survoleLettre(i); });
        }
        connect(lettre, &BoitePicture::clicked, this, [this, i] { lettre_Click(i); });
        lettre_[static_cast<std::size_t>(i)] = lettre;
    }
    // The face in which the widest letters fit, bold too, is the face of all the letters.
    policeLettres_ = Polices::communeA(QList<QLabel*>(lettre_.begin() + 1, lettre_.end()));
    for (BoitePicture* lettre : lettre_)
        styleLettre(lettre, policeLettres_, false);
    Polices::ajuste(lettre_[0]);

    Picture4_ = new BoitePicture(vignette0);
    Picture4_->setObjectName(QStringLiteral("Picture4"));
    Picture4_->setGeometry(Twips::rect(4190, 160, 195, 195));
    Picture4_->setPicture(QPixmap::fromImage(Artwork::closePicture()));
    Picture4_->setMouseTracking(true);
    Picture4_->setCursor(Artwork::pointer());
    connect(Picture4_, &BoitePicture::mouseMoved, this, [this] { PasDeBold(); });
    connect(Picture4_, &BoitePicture::clicked, this,
            [this] { module_.FermeVignette(kVignetteLettres, kHauteurLettres); });
}

void Selecteur::construitSelection(QWidget* vignette1) {
    Bandeau_ = new Panneau3D(vignette1);
    Bandeau_->setObjectName(QStringLiteral("Bandeau"));
    Bandeau_->setGeometry(Twips::rect(60, 150, 3855, 315));

    Controles::auTexte(Controles::etiquette(Saisie_, "Label5", QStringLiteral("Client :")), 210,
                       135, 1155);
    Combo1_ = liste(Saisie_, "Combo1", Twips::rect(1155, 90, 2400, 315));
    Label3_ = Controles::etiquette(Saisie_, "Label3", QStringLiteral("Dossier :"));
    Controles::auTexte(Label3_, 210, 540, 1155);
    Combo2_ = liste(Saisie_, "Combo2", Twips::rect(1155, 495, 2400, 315));
    Label3_->hide();
    Combo2_->hide();
    connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2_, &QComboBox::activated, this, [this] { Combo2_Click(); });

    identite_->hide();
    Controles::auTexte(Controles::etiquette(identite_, "Label6", QStringLiteral("Nom :")), 120, 130,
                       800);
    NOMtxt_ = zoneTexte(identite_, "NOMtxt", Twips::rect(800, 100, 2000, 315));
    Controles::auTexte(Controles::etiquette(identite_, "Label4", QStringLiteral("Prénom :")), 120,
                       535, 800);
    PRENOMtxt_ = zoneTexte(identite_, "PRENOMtxt", Twips::rect(800, 505, 2000, 315));
    connect(Controles::bouton(identite_, "SSCommand5", Twips::rect(3270, 120, 330, 330),
                              Artwork::tick(), kPlat),
            &BoutonImage::clicked, this, [this] { AjouteClient(); });
    connect(Controles::bouton(identite_, "SSCommand6", Twips::rect(3270, 480, 330, 330),
                              Artwork::cross(), kPlat),
            &BoutonImage::clicked, this, [this] { AnnuleClient(); });

    NewDoss_->hide();
    Controles::auTexte(Controles::etiquette(NewDoss_, "Label7", QStringLiteral("Dossier :")), 120,
                       150, 800);
    DOSStxt_ = zoneTexte(NewDoss_, "DOSStxt", Twips::rect(800, 120, 2000, 315));
    connect(Controles::bouton(NewDoss_, "SSCommand1", Twips::rect(3000, 110, 330, 330),
                              Artwork::tick(), kPlat),
            &BoutonImage::clicked, this, [this] { NommeDossier(); });
    connect(Controles::bouton(NewDoss_, "SSCommand2", Twips::rect(3400, 110, 330, 330),
                              Artwork::cross(), kPlat),
            &BoutonImage::clicked, this, [this] { AnnuleDossier(); });

    connect(Controles::bouton(vignette1, "SSCommand3", Twips::rect(1400, 1500, 330, 330),
                              Artwork::tick(), kPlat),
            &BoutonImage::clicked, this, [this] { ValideChoix(); });
    connect(Controles::bouton(vignette1, "SSCommand4", Twips::rect(2500, 1500, 330, 330),
                              Artwork::cross(), kPlat),
            &BoutonImage::clicked, this, [this] { AnnuleSelection(); });
}

void Selecteur::construitErreur(QWidget* av01) {
    Erreur_ = new Panneau3D(av01);
    Erreur_->setObjectName(QStringLiteral("Erreur"));
    Erreur_->setGeometry(Twips::rect(600, 1695, 3075, 1305));
    Erreur_->hide();
    Label2_ = Controles::etiquette(Erreur_, "Label2", kChoisirClient);
    Label2_->setGeometry(Twips::rect(750, 180, 2000, 540));
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setWordWrap(true);
    Label2_->setFont(policeErreur());
    connect(Controles::bouton(Erreur_, "SSCommand8", Twips::rect(1470, 840, 330, 330),
                              Artwork::tick(), kPlat),
            &BoutonImage::clicked, Erreur_, &QWidget::hide);
    Lance0_ =
        Controles::bouton(Erreur_, "Lance(0)", Twips::rect(120, 120, 540, 540), QPixmap(), kPlat);
    connect(Lance0_, &BoutonImage::clicked, this, [this] { Lance_Click(0); });
}

bool Selecteur::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == vignette0_ || watched == vignette1_))
        PasDeBold();
    return QObject::eventFilter(watched, event);
}

void Selecteur::PasDeBold() {
    if (!av01_ || !lettre_[1])
        return;
    for (std::size_t i = 1; i <= 26; ++i)
        styleLettre(lettre_[i], policeLettres_, false);
}

void Selecteur::survoleLettre(int index) {
    PasDeBold();
    if (av01_)
        styleLettre(lettre_[static_cast<std::size_t>(index)], policeLettres_, true);
}

void Selecteur::Lance_Click(int index) {
    rafraichitDir1();
    module_.SortieAv98();
    module_.SortieAprop();
    module_.SortieAv04();
    if (index == 2)
        module_.SortieFc01();
    if (index < 1 || index > 4)
        return;
    // The first launch of a client action builds the panels it leads to.
    if (index <= 3)
        construitSelectionSiBesoin();
    if (index <= 3 && module_.parametres.IndexAlpha) {
        construitLettresSiBesoin();
        module_.OuvreVignette(kVignetteLettres, kHauteurLettres);
        module_.selectionEnCours.ActionEnCours = static_cast<ActionChoisie>(index);
        // 100 twips short of the rolled-down strip, so that its lower edge stays hidden.
        hauteurPrincipale(1590);
        return;
    }
    module_.selectionEnCours.ActionEnCours = static_cast<ActionChoisie>(index);
    lettre_Click(0);
}

void Selecteur::lettre_Click(int index) {
    SelectionEnCours& selection = module_.selectionEnCours;
    const ActionChoisie action = selection.ActionEnCours;
    if (action == ActionChoisie::Outils) {
        // The tools bar needs no client: roll up whatever panel is down and show it.
        module_.fermeVignettesOuvertes();
        module_.showWindow(NomsFenetres::av04);
        return;
    }
    if (!av01_)
        return;
    PasDeBold();
    if (actionClient(action))
        construitSelectionSiBesoin();
    switch (action) {
    case ActionChoisie::TempsPasse:
        ajouteClients(index);
        remplit(Combo2_, {});
        Label3_->show();
        Combo2_->show();
        break;
    case ActionChoisie::FicheClient:
        ajouteClients(index);
        Combo1_->addItem(kNouveauClient);
        Label3_->hide();
        Combo2_->hide();
        break;
    case ActionChoisie::DossierClient:
        selection.CheminClient = cheminClient(QString());
        ajouteClients(index);
        Combo1_->addItem(kNouveauClient);
        remplit(Combo2_, {});
        Label3_->show();
        Combo2_->show();
        break;
    case ActionChoisie::Aucune:
    case ActionChoisie::Outils:
        return;
    }
    videSaisie(Combo1_);
    if (action != ActionChoisie::FicheClient)
        videSaisie(Combo2_);
    Bandeau_->setCaption(QString::fromUtf8(kBandeau[static_cast<std::size_t>(action) - 1]));
    module_.OuvreVignette(kVignetteSelection, kHauteurSelection);
    hauteurPrincipale(hauteurEntete() + kHauteurSelection - 80);
}

void Selecteur::ajouteClients(int index) {
    remplit(Combo1_, File1().clients(index));
}

void Selecteur::Combo1_Click() {
    if (Combo1_->currentText() == kNouveauClient) {
        NOMtxt_->clear();
        PRENOMtxt_->clear();
        identite_->show();
        identite_->raise();
        NOMtxt_->setFocus();
        Saisie_->setEnabled(false);
        return;
    }
    identite_->hide();
    ChargeDossiers();
}

void Selecteur::ChargeDossiers() {
    const QString chemin = cheminClient(Combo1_->currentText());
    module_.selectionEnCours.CheminClient = chemin;
    QStringList dossiers;
    if (FenetrePrincipale* principale = module_.principale();
        principale && principale->pointeDir1(chemin))
        dossiers = principale->Dir1Dossiers();
    OrdreFrancais::trie(dossiers);
    dossiers << kNouveauDossier;
    matieresNonUtf8_.clear();
    matieresDe_ = chemin;
    if (const auto entrees = ParcoursDossiers::entrees(chemin)) {
        for (const ParcoursDossiers::Entree& e : *entrees) {
            const QString porte = CheminOctets::chemin(e.nom);
            if (e.genre != ParcoursDossiers::Genre::Fichier && CheminOctets::porteOctets(porte))
                matieresNonUtf8_.insert(CheminOctets::texte(e.nom), porte);
        }
    }
    remplit(Combo2_, dossiers);
    videSaisie(Combo2_);
}

void Selecteur::Combo2_Click() {
    if (Combo2_->currentText() == kNouveauDossier) {
        DOSStxt_->clear();
        NewDoss_->show();
        NewDoss_->raise();
        DOSStxt_->setFocus();
        Saisie_->setEnabled(false);
        return;
    }
    NewDoss_->hide();
}

void Selecteur::AjouteClient() {
    construitSelectionSiBesoin();
    if (!Combo1_)
        return;
    const QString affiche = NomClient::NomPropre(NOMtxt_->text()) + QLatin1Char(' ') +
                            NomClient::NomPropre(PRENOMtxt_->text());
    // Once in the list it would pass for a listed name: the panel stays open to mend it.
    if (const QString refus = NomClient::RefusSaisie(affiche); !refus.isEmpty()) {
        afficheErreur(refus);
        return;
    }
    identite_->hide();
    Saisie_->setEnabled(true);
    Combo1_->addItem(affiche);
    Combo1_->setCurrentIndex(Combo1_->count() - 1);
    ChargeDossiers();
    Combo2_->setFocus();
}

void Selecteur::AnnuleClient() {
    identite_->hide();
    Saisie_->setEnabled(true);
    videSaisie(Combo1_);
    Combo1_->setFocus();
}

void Selecteur::NommeDossier() {
    construitSelectionSiBesoin();
    if (!Combo1_)
        return;
    NewDoss_->hide();
    Saisie_->setEnabled(true);
    Combo2_->setEditText(NomClient::NomPropre(DOSStxt_->text()));
}

void Selecteur::AnnuleDossier() {
    NewDoss_->hide();
    Saisie_->setEnabled(true);
    videSaisie(Combo2_);
    Combo2_->setFocus();
}

void Selecteur::AnnuleSelection() {
    module_.FermeVignette(kVignetteSelection, kHauteurSelection);
    hauteurPrincipale(hauteurEntete());
}

void Selecteur::ValideChoix() {
    if (!av01_)
        return;
    SelectionEnCours& selection = module_.selectionEnCours;
    const ActionChoisie action = selection.ActionEnCours;
    if (!actionClient(action))
        return;
    construitSelectionSiBesoin();
    const auto champ = [](const QComboBox* combo) {
        const QString texte = ValidationChoix::nom(combo->currentText());
        return ValidationChoix::Champ{texte, combo->findText(texte) >= 0};
    };
    const ValidationChoix::Verdict verdict =
        ValidationChoix::verifie(action, champ(Combo1_), champ(Combo2_));
    if (verdict.issue == ValidationChoix::Issue::Refusee) {
        afficheErreur(verdict.refus);
        return;
    }
    const QString& client = verdict.client;
    const QString& dossier = verdict.dossier;
    selection.ClientChoisi = client;
    selection.DossierChoisi = dossier;
    selection.CheminClient = cheminClient(client);
    selection.NomRepDossier =
        selection.CheminClient == matieresDe_ ? matieresNonUtf8_.value(dossier) : QString();
    if (verdict.issue == ValidationChoix::Issue::SansClient) {
        afficheErreur(kChoisirClient);
        return;
    }

    const Parametres& p = module_.parametres;
    const DossiersClients dossiers(p.RepDocuments, p.RepDossiers, p.RepFiches);
    const QString fiche = ficheClient(client);
    const ValidationChoix::FicheVide stub = ValidationChoix::creeFiche(client, fiche);
    if (stub.creee)
        relitFile1();
    if (!stub.avertissement.isEmpty())
        module_.dialogs().message(stub.avertissement, QStringLiteral("Varnotek"),
                                  Dialogs::Icon::Warning);
    const QString ficheNonUtf8 = File1_.fichierNonUtf8(client);
    dossiers.CreeRepClient(client, ficheNonUtf8);
    QCoreApplication::processEvents();
    rafraichitDir1();
    // A listed folder whose name is not UTF-8 is there already, under its own name.
    if (ValidationChoix::dossierACreer(action, selection.NomRepDossier)) {
        dossiers.CreeRepDossier(client, dossier, ficheNonUtf8);
        QCoreApplication::processEvents();
        rafraichitDir1();
    }

    switch (action) {
    case ActionChoisie::TempsPasse: {
        if (module_.loadWindow(NomsFenetres::av02)) {
            if (const auto fond = Habillage(p.RepSkin).image(Habillage::Fichier::Fond))
                module_.poseFond(NomsFenetres::av02, *fond);
        }
        module_.showWindow(NomsFenetres::av02);
        break;
    }
    case ActionChoisie::FicheClient:
        module_.FermeVignette(kVignetteSelection, kHauteurSelection);
        module_.etatFiche.FicheClient = fiche;
        module_.etatFiche.ChargeFiche = true;
        module_.showWindow(NomsFenetres::fc01);
        break;
    case ActionChoisie::DossierClient:
        module_.FermeVignette(kVignetteSelection, kHauteurSelection);
        // The browser keeps the choice it was opened for: a new choice builds a new one.
        module_.unloadWindow(NomsFenetres::av03);
        module_.showWindow(NomsFenetres::av03);
        break;
    case ActionChoisie::Aucune:
    case ActionChoisie::Outils:
        break;
    }
    module_.FermeMenu();
}

void Selecteur::afficheErreur(const QString& message) {
    if (!Erreur_)
        construitErreur(av01_);
    const ActionChoisie action = module_.selectionEnCours.ActionEnCours;
    if (FenetrePrincipale* principale = module_.principale())
        Lance0_->setPicture(principale->imageLance(static_cast<int>(action)));
    Label2_->setText(message);
    Label2_->setFont(policeErreur());
    Polices::ajuste(Label2_);
    Erreur_->show();
    Erreur_->raise();
}

// The card list is read again after a card stub is made, so that the new client is listed.
void Selecteur::relitFile1() {
    File1ARelire_ = true;
    lanceFile1SiBesoin();
}

void Selecteur::lanceFile1SiBesoin() {
    if (!File1ARelire_)
        return;
    File1ARelire_ = false;
    FenetrePrincipale* principale = module_.principale();
    const QString dossier = principale ? principale->File1() : QString();
    if (dossier.isEmpty()) {
        lecture_.abandonne();
        File1_ = ListeClients();
        return;
    }
    lecture_.lance(dossier);
}

const ListeClients& Selecteur::File1() {
    lanceFile1SiBesoin();
    if (lecture_.enCours()) {
        // A practice's tens of thousands of cards on a file server take a moment.
        const CurseurAttente attente;
        lecture_.termine();
    }
    return File1_;
}

void Selecteur::rafraichitDir1() {
    if (FenetrePrincipale* principale = module_.principale())
        principale->pointeDir1(principale->Dir1());
}

void Selecteur::hauteurPrincipale(int twips) {
    if (FenetrePrincipale* principale = module_.principale(); principale && av01_)
        principale->poseHauteurVisible(Twips::px(twips));
}

int Selecteur::hauteurEntete() const {
    const FenetrePrincipale* principale = module_.principale();
    return principale ? principale->hauteurEntete() : 0;
}

QString Selecteur::cheminClient(const QString& client) const {
    const Parametres& p = module_.parametres;
    // A card whose name is not UTF-8 leads to the folder of the same bytes.
    return DossiersClients(p.RepDocuments, p.RepDossiers, p.RepFiches)
        .dossierClient(client, File1_.fichierNonUtf8(client));
}

QString Selecteur::ficheClient(const QString& client) const {
    const Parametres& p = module_.parametres;
    const DossiersClients dossiers(p.RepDocuments, p.RepDossiers, p.RepFiches);
    if (const QString listee = File1_.fichierNonUtf8(client); !listee.isEmpty())
        return dossiers.racineFiches() + listee;
    return dossiers.ficheClient(client);
}
