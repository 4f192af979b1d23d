#include "prefs/av98.h"

#include "platform/dialogs.h"
#include "platform/nombrewin.h"
#include "platform/nomsimple.h"
#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "platform/winvalues.h"
#include "prefs/editeurextensions.h"
#include "prefs/enregistrementparametres.h"
#include "shell/habillage.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/case3d.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kTitre = QStringLiteral("Paramètres de fonctionnement");
const QString kNouveau = QStringLiteral("<Nouveau>");
constexpr unsigned kCouleurDefaut = 15196135;
constexpr int kLargeur = 3740;
constexpr int kHauteur = 6300;

const QColor kBleuFonce(0, 0, 192);
const QColor kRougeFonce(128, 0, 0);

using Paire = std::array<QRadioButton*, 2>;

void couleurTexte(QWidget* widget, const QColor& couleur) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    palette.setColor(QPalette::ButtonText, couleur);
    widget->setPalette(palette);
}

// The General tab's frames keep the colour they were drawn in whatever the background colour,
// so that their dark captions and options stay readable on a dark one: the repaint leaves them.
void couleurCadre(QWidget* cadre) {
    Peinture::fond(cadre, WinValues::colourFromNumber(kCouleurDefaut));
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte) {
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QString::fromUtf8(nom));
    couleurTexte(label, kRougeFonce);
    return label;
}

Paire paire(QWidget* parent, const char* nom, const QString& oui, const QString& non) {
    Paire options{};
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(k == 0 ? oui : non, parent);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(nom)).arg(k));
        couleurTexte(option, kBleuFonce);
        options[static_cast<std::size_t>(k)] = option;
    }
    return options;
}

// Selects option k of a pair, bold, and the other plain.
void choisit(const Paire& options, int k) {
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = options[static_cast<std::size_t>(i)];
        if (i == k)
            option->setChecked(true);
        const QFont police = option->parentWidget()->font();
        option->setFont(i == k ? Polices::gras(police) : police);
    }
}

QPixmap face(const QString& mot, bool rouge, int largeur, int hauteur) {
    return QPixmap::fromImage(
        Artwork::tickWithWord(mot, rouge, QSize(Twips::px(largeur) - 4, Twips::px(hauteur) - 4)));
}

BoutonImage* boutonImage(QWidget* parent, const char* nom, const QPixmap& image) {
    auto* bouton = new BoutonImage(parent);
    bouton->setObjectName(QString::fromUtf8(nom));
    bouton->setPicture(image);
    bouton->setBevelWidth(1);
    bouton->setRaised(true);
    return bouton;
}

BoitePicture* croix(QWidget* parent, const char* nom) {
    auto* box = new BoitePicture(parent);
    box->setObjectName(QString::fromUtf8(nom));
    box->setPicture(QPixmap::fromImage(Artwork::closePicture()));
    box->setCursor(Artwork::pointer());
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPlainTextEdit* boiteMultiligne(QWidget* parent, const char* nom) {
    auto* boite = new QPlainTextEdit(parent);
    boite->setObjectName(QString::fromUtf8(nom));
    boite->setLineWrapMode(QPlainTextEdit::NoWrap);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setTabChangesFocus(true);
    couleurTexte(boite, kBleuFonce);
    return boite;
}

QLineEdit* boiteTexte(QWidget* parent, const char* nom) {
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QString::fromUtf8(nom));
    return boite;
}

QColor couleurDe(const QString& texte) {
    return WinValues::colourFromText(texte).value_or(WinValues::colourFromNumber(kCouleurDefaut));
}

// The mounted volume holding a path: the longest mount point that the path lies under.
QString volumeDe(const QString& chemin, const QStringList& volumes) {
    if (!QDir::isAbsolutePath(chemin))
        return {};
    QString meilleur;
    for (const QString& racine : volumes) {
        const QString prefixe =
            racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/');
        const bool dedans = chemin == racine || chemin.startsWith(prefixe);
        if (dedans && racine.size() > meilleur.size())
            meilleur = racine;
    }
    return meilleur;
}

} // namespace

Av98::Av98(ShellModule& module, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), module_(module) {
    setObjectName(NomsFenetres::av98);
    setWindowTitle(kTitre);
    // The layout was drawn for an 8-point "MS Sans Serif": captions fit their places in that face.
    setFont(Polices::msSansSerif());
    cadre_ = new CadreArrime(this, [this] {
        module_.EntreeAv98();
        module_.FermeMenu();
    });
    construitCadre();
    construitChoixRep();
    // Where the face is missing a wider one stands in: each caption then shrinks to its place.
    for (QLabel* label : findChildren<QLabel*>())
        Polices::ajuste(label);
    AfficheParametres();
}

// ---------------------------------------------------------------- frame

void Av98::construitCadre() {
    SSPanel2_ = new Panneau3D(this);
    SSPanel2_->setObjectName(QStringLiteral("SSPanel2"));
    Twips::place(SSPanel2_, 0, 0, kLargeur, kHauteur);

    cadre_->boiteFermeture(SSPanel2_, 3475, 60, [this] { FermeParametres(); })
        ->setFocusPolicy(Qt::NoFocus);

    Picture1_ = new BoitePicture(SSPanel2_);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Twips::place(Picture1_, 270, 210, 540, 540);
    Picture1_->setPicture(QPixmap::fromImage(Artwork::programImage(Twips::px(540))));
    Picture1_->setFocusPolicy(Qt::NoFocus);

    SSPanel1_ = new Panneau3D(SSPanel2_);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    Twips::place(SSPanel1_, 840, 135, 2505, 585);
    SSPanel1_->setCaption(kTitre);
    SSPanel1_->setBevelOuter(Panneau3D::Relief::Inset);

    SSTab1_ = new QTabWidget(SSPanel2_);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    Twips::place(SSTab1_, 105, 840, 3540, 4770);
    // The four tabs share the width, as they did in the tab control they were drawn for.
    SSTab1_->tabBar()->setUsesScrollButtons(false);
    SSTab1_->tabBar()->setExpanding(true);
    SSTab1_->tabBar()->setElideMode(Qt::ElideNone);
    SSTab1_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    const QStringList onglets = {QStringLiteral("Général"), QStringLiteral("Fichiers"),
                                 QStringLiteral("Dossiers"), QStringLiteral("Outils")};
    std::array<QWidget*, 4> pages{};
    for (int i = 0; i < onglets.size(); ++i) {
        pages[static_cast<std::size_t>(i)] = new QWidget;
        SSTab1_->addTab(pages[static_cast<std::size_t>(i)], onglets.at(i));
    }
    // The places of the tabs' controls were drawn from the top of the whole tab control; here
    // the pages begin under the tab strip.
    decalageOnglet_ = SSTab1_->tabBar()->sizeHint().height();
    construitGeneral(pages[0]);
    construitFichiers(pages[1]);
    construitDossiers(pages[2]);
    construitOutils(pages[3]);

    SSCommand2_ =
        boutonImage(SSPanel2_, "SSCommand2", face(QStringLiteral("ENREGISTRER"), false, 1920, 435));
    Twips::place(SSCommand2_, 900, 5700, 1920, 435);
    connect(SSCommand2_, &BoutonImage::clicked, this, &Av98::EnregistreParametres);
}

void Av98::placeDansOnglet(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(Twips::px(left), std::max(0, Twips::px(top) - decalageOnglet_),
                         Twips::px(width), Twips::px(height));
}

// The value is taken as the save will write it, its line breaks already gone: what the settings
// file cannot hold then is a value that it would read back cut.
bool Av98::refuseSiTropLong(const QString& valeur, const QString& champ) {
    if (ProfileStore::holds(valeur))
        return false;
    module_.dialogs().message(
        QStringLiteral("La valeur du champ « %1 » dépasse %2 caractères : le fichier des "
                       "paramètres ne pourrait pas la relire entière.\nRaccourcissez-la.")
            .arg(champ)
            .arg(ProfileStore::kMaxValueLength),
        kTitre, Dialogs::Icon::Warning);
    return true;
}

// The client folders and the cards lie in one folder of the documents root, named by one plain
// name: a path there ("../x") would put them outside it. A blank field stands for the default.
bool Av98::refuseSiPasUnNom(const QString& valeur, const QString& champ) {
    const QString refus = valeur.trimmed().isEmpty() ? QString() : NomSimple::refus(valeur);
    if (refus.isEmpty())
        return false;
    module_.dialogs().message(
        QStringLiteral("Le champ « %1 » doit être un simple nom de dossier, pris dans le "
                       "répertoire des documents.\n%2")
            .arg(champ, refus.trimmed()),
        kTitre, Dialogs::Icon::Warning);
    return true;
}

void Av98::AfficheParametres() {
    const Parametres& p = module_.parametres;
    resize(SSPanel2_->size());
    module_.placeSousPrincipale(this);
    SSTab1_->setCurrentIndex(0);
    ChargeCombo();
    Text3_->setText(p.RepSkin);
    SSCheck1_->setChecked(p.ApercuSkin == QLatin1String("O"));
    SSCheck1_Click(SSCheck1_->isChecked());
    Text4_->setPlainText(p.RepDocuments);
    Text5_->setText(p.RepDossiers);
    Text6_->setText(p.RepFiches);
    Text7_->setPlainText(p.RepIcones);
    Text8_->setText(p.MoteurRecherche);
    Text9_->setText(QString::number(p.TailleIcones));
    Text10_->setText(QString::number(p.VitesseAffichage));
    CoulFond_->setBackgroundColour(couleurDe(p.CouleurFond));
    ChgCoul();
    choisit(IdxAlph_, p.IndexAlpha ? 0 : 1);
    choisit(IcoBar_, p.TrayActif ? 0 : 1);
    choisit(IcoDem_, p.DemarrageAuto ? 0 : 1);
    choisit(Lanc_, p.ModeClic == 1 ? 0 : 1);
    SSCommand1_->hide();
    SSCommand6_->hide();
    SSCommand10_->hide();
    SSCommand8_->hide();

    // The skins are the subfolders of the program's skins folder; without that folder the list
    // stays empty and the rest of the dialog works.
    const QString skins = Habillage::dossierSkins(module_.environment().programFolder);
    Combo2_->clear();
    Combo2_->addItems(
        QDir(skins).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    const QString prefixe = skins + QLatin1Char('/');
    const QString courant = Text3_->text();
    Combo2_->setCurrentIndex(
        courant.startsWith(prefixe) ? Combo2_->findText(courant.mid(prefixe.size())) : -1);
}

void Av98::ChgCoul() {
    const QString& texte = module_.parametres.CouleurFond;
    SSPanel1_->setBackgroundFromText(texte);
    SSPanel2_->setBackgroundFromText(texte);
    const auto couleur = WinValues::colourFromText(texte);
    if (!couleur)
        return;
    Peinture::fond(SSTab1_, *couleur);
    for (int i = 0; i < SSTab1_->count(); ++i)
        Peinture::fond(SSTab1_->widget(i), *couleur);
    for (QGroupBox* cadre : {Frame1_, Frame2_})
        Peinture::fond(cadre, *couleur);
    // The options take the colour too, but let the frame draw behind them: a style may shade
    // a frame's inside, and options filled with the plain colour would then stand out from it
    // as lighter boxes.
    for (QRadioButton* option : {Cprg_[0], Cprg_[1], Lanc_[0], Lanc_[1]}) {
        Peinture::fond(option, *couleur);
        option->setAutoFillBackground(false);
    }
}

void Av98::EnregistreParametres() {
    const QString skins = ProfileStore::withoutLineBreaks(Text3_->text());
    const QString icones = ProfileStore::withoutLineBreaks(Text7_->toPlainText());
    if (refuseSiTropLong(skins.trimmed(), QStringLiteral("Habillage")) ||
        refuseSiTropLong(icones.trimmed(), QStringLiteral("Répertoire icônes")))
        return;
    const QString chemin = module_.settingsPath();
    const auto resultat = EnregistrementParametres::enregistre(chemin, module_.parametres,
                                                               module_.tableExt, {skins, icones});
    if (!resultat) {
        // Closing now would reload the main window from the old file and every change would be
        // gone: the dialog stays open with its fields.
        module_.dialogs().message(
            QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier\n%1\n%2\n"
                           "Vos modifications restent dans cette fenêtre.")
                .arg(chemin, resultat.raison),
            kTitre, Dialogs::Icon::Warning);
        return;
    }
    FermeParametres();
}

void Av98::FermeParametres() {
    ShellModule& module = module_; // the slide-out unloads this window
    module.SortieAv98();
    module.unloadWindow(NomsFenetres::av01);
    module.showWindow(NomsFenetres::av01);
    if (!module.plieDansTray())
        module.OuvreMenu();
}

bool Av98::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == CoulFond_) {
            ChoixCouleur();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- "Général"

void Av98::construitGeneral(QWidget* page) {
    struct Cadre {
        const char* cadre;
        const char* label;
        const char* texte;
        const char* options;
        int haut;
        Paire* paire;
    };
    const std::array<Cadre, 3> cadres = {{
        {"Frame4", "Label5", "Index alphabétique :", "IdxAlph", 320, &IdxAlph_},
        {"Frame3", "Label15", "Icône dans la barre :", "IcoBar", 680, &IcoBar_},
        {"Frame5", "Label16", "Démarrage auto :", "IcoDem", 1030, &IcoDem_},
    }};
    for (std::size_t i = 0; i < cadres.size(); ++i) {
        const Cadre& c = cadres[i];
        auto* cadre = new QWidget(page);
        cadre->setObjectName(QString::fromUtf8(c.cadre));
        placeDansOnglet(cadre, 100, c.haut, 3300, 400);
        couleurCadre(cadre);
        etiquette(cadre, c.label, QString::fromUtf8(c.texte))
            ->setGeometry(Twips::rect(20, 135, 1560, 240));
        *c.paire = paire(cadre, c.options, QStringLiteral("Oui"), QStringLiteral("Non"));
        for (int k = 0; k < 2; ++k) {
            QRadioButton* option = (*c.paire)[static_cast<std::size_t>(k)];
            option->setGeometry(Twips::rect(k == 0 ? 1600 : 2500, 135, 850, 240));
            connect(option, &QRadioButton::clicked, this, [this, c, k] {
                choisit(*c.paire, k);
                SSCommand6_->show();
            });
        }
    }

    placeDansOnglet(etiquette(page, "Label17", QStringLiteral("Vitesse affichage :")), 120, 1500,
                    1560, 285);
    Text10_ = boiteTexte(page, "Text10");
    Text10_->setAlignment(Qt::AlignRight);
    placeDansOnglet(Text10_, 1695, 1500, 1005, 285);
    connect(Text10_, &QLineEdit::textChanged, this, [this] { SSCommand6_->show(); });

    placeDansOnglet(etiquette(page, "Label14", QStringLiteral("Couleur de fond :")), 120, 1830,
                    1560, 285);
    CoulFond_ = new Panneau3D(page);
    CoulFond_->setObjectName(QStringLiteral("CoulFond"));
    CoulFond_->setBevelOuter(Panneau3D::Relief::Inset);
    CoulFond_->setCursor(Artwork::pointer());
    placeDansOnglet(CoulFond_, 1695, 1815, 1005, 300);
    CoulFond_->installEventFilter(this);

    SSCommand11_ = new BoutonImage(page);
    SSCommand11_->setObjectName(QStringLiteral("SSCommand11"));
    SSCommand11_->setText(QStringLiteral("Défaut"));
    SSCommand11_->setBevelWidth(1);
    SSCommand11_->setRaised(true);
    placeDansOnglet(SSCommand11_, 2790, 1830, 650, 255);
    connect(SSCommand11_, &BoutonImage::clicked, this, [this] {
        CoulFond_->setBackgroundColour(WinValues::colourFromNumber(kCouleurDefaut));
        SSCommand6_->show();
    });

    auto* frame6 = new QWidget(page);
    frame6->setObjectName(QStringLiteral("Frame6"));
    placeDansOnglet(frame6, 100, 2130, 3300, 800);
    couleurCadre(frame6);
    etiquette(frame6, "Label3", QStringLiteral("Habillage :"))
        ->setGeometry(Twips::rect(20, 100, 1500, 240));
    Combo2_ = new QComboBox(frame6);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    Combo2_->setGeometry(Twips::rect(300, 400, 1785, 315));
    connect(Combo2_, &QComboBox::activated, this, &Av98::Combo2_Click);
    SSCheck1_ = new Case3D(QStringLiteral("Aperçu"), frame6);
    SSCheck1_->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1_->setGeometry(Twips::rect(2280, 400, 1000, 315));
    connect(SSCheck1_, &QCheckBox::clicked, this, &Av98::SSCheck1_Click);

    aper_ = new Panneau3D(page);
    aper_->setObjectName(QStringLiteral("aper"));
    placeDansOnglet(aper_, 495, 3120, 2520, 1020);
    aper_->hide();
    struct Vue {
        const char* nom;
        int gauche, haut, largeur, hauteur;
    };
    const std::array<Vue, 6> vues = {{
        {"Image1", 0, 0, 200, 1000},
        {"Image2", 200, 0, 2316, 1000},
        {"Picture4", 380, 320, 400, 400},
        {"Picture5", 900, 320, 400, 400},
        {"Picture6", 1420, 320, 400, 400},
        {"Picture7", 1940, 320, 400, 400},
    }};
    for (std::size_t i = 0; i < vues.size(); ++i) {
        auto* vue = new QLabel(aper_);
        vue->setObjectName(QString::fromLatin1(vues[i].nom));
        vue->setScaledContents(true);
        vue->setGeometry(
            Twips::rect(vues[i].gauche, vues[i].haut, vues[i].largeur, vues[i].hauteur));
        apercu_[i] = vue;
    }

    Text3_ = boiteTexte(page, "Text3");
    placeDansOnglet(Text3_, 90, 3440, 1000, 285);
    Text3_->hide();
    connect(Text3_, &QLineEdit::textChanged, this, &Av98::Text3_Change);

    SSCommand6_ =
        boutonImage(page, "SSCommand6", face(QStringLiteral("VALIDER"), false, 1455, 435));
    placeDansOnglet(SSCommand6_, 1050, 4200, 1455, 435);
    SSCommand6_->hide();
    connect(SSCommand6_, &BoutonImage::clicked, this, &Av98::ValideGeneral);
}

void Av98::Combo2_Click(int index) {
    if (index < 0)
        return;
    Text3_->setText(QDir(Habillage::dossierSkins(module_.environment().programFolder))
                        .filePath(Combo2_->itemText(index)));
    ChercheCoul();
}

void Av98::Text3_Change() {
    ChgSk();
    if (Text3_->text().trimmed() != module_.parametres.RepSkin.trimmed())
        SSCommand6_->show();
}

void Av98::ChercheCoul() {
    if (const auto couleur = Habillage(Text3_->text()).couleur())
        CoulFond_->setBackgroundColour(*couleur);
}

void Av98::ChgSk() {
    using F = Habillage::Fichier;
    const Habillage skin(Text3_->text());
    const std::array<std::pair<QLabel*, F>, 6> fichiers = {{
        {apercu_[1], F::Fond},
        {apercu_[0], F::Fermer},
        {apercu_[2], F::Bouton1},
        {apercu_[3], F::Bouton2},
        {apercu_[4], F::Bouton3},
        {apercu_[5], F::Bouton4},
    }};
    for (const auto& [vue, fichier] : fichiers) {
        if (const auto image = skin.image(fichier))
            vue->setPixmap(*image);
    }
}

void Av98::SSCheck1_Click(bool coche) {
    aper_->setVisible(coche);
    SSCommand6_->show();
}

void Av98::ChoixCouleur() {
    if (const auto couleur = module_.dialogs().chooseColour(CoulFond_->backgroundColour())) {
        CoulFond_->setBackgroundColour(*couleur);
        SSCommand6_->show();
    }
}

void Av98::ValideGeneral() {
    const QString skin = ProfileStore::withoutLineBreaks(Text3_->text());
    if (refuseSiTropLong(skin.trimmed(), QStringLiteral("Habillage")))
        return;
    Parametres& p = module_.parametres;
    p.IndexAlpha = IdxAlph_[0]->isChecked();
    p.TrayActif = IcoBar_[0]->isChecked();
    p.DemarrageAuto = IcoDem_[0]->isChecked();
    // A speed that is not a number, or does not fit, leaves the speed as it was.
    if (const auto vitesse = NombreWin::toInt16(Text10_->text()))
        p.VitesseAffichage = *vitesse;
    p.RepSkin = skin;
    p.ApercuSkin = SSCheck1_->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    p.CouleurFond = QString::number(WinValues::numberFromColour(CoulFond_->backgroundColour()));
    module_.ChargeSkin();
    ChgCoul();
    SSCommand6_->hide();
}

// ---------------------------------------------------------------- "Fichiers"

void Av98::construitFichiers(QWidget* page) {
    ParmExt_ = new Panneau3D(page);
    ParmExt_->setObjectName(QStringLiteral("ParmExt"));
    placeDansOnglet(ParmExt_, 60, 810, 3405, 2940);

    etiquette(ParmExt_, "Label10(0)", QStringLiteral("Extension :"))
        ->setGeometry(Twips::rect(50, 30, 1200, 285));
    Combo1_ = new QComboBox(ParmExt_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->setGeometry(Twips::rect(50, 330, 1200, 315));
    Combo1_->setFont(Polices::gras(Combo1_->font()));
    couleurTexte(Combo1_, kBleuFonce);
    connect(Combo1_, &QComboBox::activated, this, &Av98::SelectExtension);

    Frame1_ = new QGroupBox(QStringLiteral("Création possible : "), ParmExt_);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(Twips::rect(1410, 90, 1845, 585));
    Cprg_ = paire(Frame1_, "Cprg", QStringLiteral("Oui"), QStringLiteral("Non"));
    for (int k = 0; k < 2; ++k) {
        QRadioButton* option = Cprg_[static_cast<std::size_t>(k)];
        option->setGeometry(Twips::rect(k == 0 ? 220 : 980, 270, 700, 240));
        connect(option, &QRadioButton::clicked, this, [this, k] {
            choisit(Cprg_, k);
            SSCommand1_->show();
        });
    }

    etiquette(ParmExt_, "Label1", QStringLiteral("Type de document :"))
        ->setGeometry(Twips::rect(50, 825, 3000, 285));
    Text1_ = boiteTexte(ParmExt_, "Text1");
    Text1_->setGeometry(Twips::rect(50, 1125, 3165, 315));
    connect(Text1_, &QLineEdit::textChanged, this,
            [this](const QString& texte) { Fichier_Change(texte, TypeOrig_); });

    etiquette(ParmExt_, "Label2", QStringLiteral("Programme associé :"))
        ->setGeometry(Twips::rect(50, 1635, 3000, 285));
    Text2_ = boiteMultiligne(ParmExt_, "Text2");
    Text2_->setGeometry(Twips::rect(50, 1935, 3045, 600));
    connect(Text2_, &QPlainTextEdit::textChanged, this,
            [this] { Fichier_Change(Text2_->toPlainText(), ProgOrig_); });

    ChercheProg_ = boutonImage(ParmExt_, "ChercheProg", QPixmap::fromImage(Artwork::browse()));
    ChercheProg_->setGeometry(Twips::rect(3125, 1950, 270, 300));
    connect(ChercheProg_, &BoutonImage::clicked, this, &Av98::ChercheProg_Click);

    NewExt_ = new Panneau3D(page);
    NewExt_->setObjectName(QStringLiteral("NewExt"));
    placeDansOnglet(NewExt_, 105, 840, 3300, 1410);
    NewExt_->hide();
    etiquette(NewExt_, "Label10(1)", QStringLiteral("Nouvelle extension :"))
        ->setGeometry(Twips::rect(90, 300, 3000, 285));
    EXTtxt_ = boiteTexte(NewExt_, "EXTtxt");
    EXTtxt_->setGeometry(Twips::rect(90, 640, 2000, 315));
    connect(EXTtxt_, &QLineEdit::returnPressed, this, &Av98::SSCommand4_Click);
    SSCommand4_ = boutonImage(NewExt_, "SSCommand4", QPixmap::fromImage(Artwork::tick()));
    SSCommand4_->setGeometry(Twips::rect(2300, 630, 400, 330));
    connect(SSCommand4_, &BoutonImage::clicked, this, &Av98::SSCommand4_Click);
    SSCommand3_ = boutonImage(NewExt_, "SSCommand3", QPixmap::fromImage(Artwork::cross()));
    SSCommand3_->setGeometry(Twips::rect(2800, 630, 400, 330));
    connect(SSCommand3_, &BoutonImage::clicked, this, &Av98::SSCommand3_Click);

    SSCommand1_ =
        boutonImage(page, "SSCommand1", face(QStringLiteral("VALIDER"), false, 1455, 435));
    placeDansOnglet(SSCommand1_, 1050, 3985, 1455, 435);
    SSCommand1_->hide();
    connect(SSCommand1_, &BoutonImage::clicked, this, &Av98::ValideExtension);
}

void Av98::ChargeCombo() {
    Combo1_->clear();
    Combo1_->addItems(EditeurExtensions(module_.tableExt).liste());
    Combo1_->addItem(kNouveau);
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
}

void Av98::SelectExtension(int index) {
    if (index < 0)
        return;
    if (index == Combo1_->count() - 1) {
        ParmExt_->hide();
        NewExt_->show();
        EXTtxt_->setFocus();
        return;
    }
    const EntreeExt& slot = module_.tableExt[static_cast<std::size_t>(index)];
    TypeOrig_ = slot.ExtType;
    ProgOrig_ = slot.ExtProgramme;
    Text1_->setText(slot.ExtType);
    Text2_->setPlainText(slot.ExtProgramme);
    choisit(Cprg_, slot.ExtCreation ? 0 : 1);
    // A newly chosen entry is complete: its button stores, whatever the previous entry left.
    montreBoutonExtension(false);
    SSCommand1_->hide();
}

void Av98::montreBoutonExtension(bool suppression) {
    suppression_ = suppression;
    SSCommand1_->setPicture(suppression ? face(QStringLiteral("Supprimer"), true, 1455, 435)
                                        : face(QStringLiteral("VALIDER"), false, 1455, 435));
    SSCommand1_->show();
}

void Av98::Fichier_Change(const QString& texte, const QString& origine) {
    if (texte.trimmed() == origine.trimmed())
        return;
    const bool vides =
        Text1_->text().trimmed().isEmpty() && Text2_->toPlainText().trimmed().isEmpty();
    montreBoutonExtension(vides);
}

void Av98::SSCommand4_Click() {
    NewExt_->hide();
    ParmExt_->show();
    // An extension that is already listed is that entry, chosen as from the list.
    const int listee = EditeurExtensions(module_.tableExt).position(EXTtxt_->text());
    if (listee >= 0) {
        Combo1_->setCurrentIndex(listee);
        SelectExtension(listee);
    } else {
        Combo1_->setCurrentIndex(-1);
        Combo1_->setEditText(EXTtxt_->text());
    }
    Combo1_->setFocus();
}

void Av98::SSCommand3_Click() {
    NewExt_->hide();
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
    ParmExt_->show();
    Combo1_->setFocus();
}

void Av98::ChercheProg_Click() {
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Recherche programme");
    demande.filter = QStringLiteral("Exécutable (*.exe)|*.exe");
    demande.defaultExtension = QStringLiteral("exe");
    demande.fileName = QStringLiteral("*.exe");
    demande.initialFolder = QStringLiteral("/usr/bin");
    if (const auto fichier = module_.dialogs().openFile(demande))
        Text2_->setPlainText(*fichier);
}

// The selected list entry: the current one when its text is still shown, else none.
void Av98::ValideExtension() {
    int selection = Combo1_->currentIndex();
    if (selection >= Combo1_->count() - 1 || Combo1_->currentText() != Combo1_->itemText(selection))
        selection = -1;
    EditeurExtensions editeur(module_.tableExt);
    const QString type = Text1_->text();
    const QString programme = Text2_->toPlainText();

    // A press does what the button shows. An undo that gives a field back its loaded text
    // leaves the picture as it was, so the delete picture can stand over a filled field: the
    // press then deletes, as the user was shown.
    if (suppression_) {
        if (!editeur.supprime(selection))
            return;
        TypeOrig_.clear();
        ProgOrig_.clear();
        ChargeCombo();
        SSCommand1_->hide();
        return;
    }

    const QString texte = Combo1_->currentText();
    const QString nom = EditeurExtensions::normalise(texte == kNouveau ? QString() : texte);
    if (refuseSiTropLong(ProfileStore::withoutLineBreaks(type).trimmed(),
                         QStringLiteral("Type de document")) ||
        refuseSiTropLong(ProfileStore::withoutLineBreaks(programme).trimmed(),
                         QStringLiteral("Programme associé")) ||
        (selection < 0 && refuseSiTropLong(nom, QStringLiteral("Extension"))))
        return;
    const auto resultat = editeur.stocke(selection, nom, type, programme, Cprg_[0]->isChecked());
    switch (resultat.refus) {
    case EditeurExtensions::Refus::SansExtension:
        module_.dialogs().message(QStringLiteral("Indiquez l'extension des documents de ce type "
                                                 "(par exemple .doc)."),
                                  kTitre, Dialogs::Icon::Warning);
        return;
    case EditeurExtensions::Refus::TableComplete:
        module_.dialogs().message(QStringLiteral("Dix types de documents sont déjà définis : "
                                                 "supprimez-en un avant d'en ajouter un autre."),
                                  kTitre, Dialogs::Icon::Warning);
        return;
    case EditeurExtensions::Refus::Aucun:
        break;
    }
    // Listed at once and chosen, so that the next new extension takes the next free slot.
    ChargeCombo();
    Combo1_->setCurrentIndex(resultat.position);
    SelectExtension(resultat.position);
}

// ---------------------------------------------------------------- "Dossiers"

void Av98::construitDossiers(QWidget* page) {
    placeDansOnglet(etiquette(page, "Label6", QStringLiteral("Répertoire documents :")), 110, 410,
                    3000, 285);
    Text4_ = boiteMultiligne(page, "Text4");
    placeDansOnglet(Text4_, 110, 680, 3045, 600);
    SSCommand7_ = boutonImage(page, "SSCommand7", QPixmap::fromImage(Artwork::browse()));
    placeDansOnglet(SSCommand7_, 3165, 725, 270, 300);
    connect(SSCommand7_, &BoutonImage::clicked, this, &Av98::ChoixRepDocuments);

    placeDansOnglet(etiquette(page, "Label8", QStringLiteral("Répertoire dossiers :")), 110, 1620,
                    1600, 285);
    Text5_ = boiteTexte(page, "Text5");
    placeDansOnglet(Text5_, 1730, 1600, 1600, 285);
    placeDansOnglet(etiquette(page, "Label9", QStringLiteral("Répertoire fiches :")), 110, 2090,
                    1600, 285);
    Text6_ = boiteTexte(page, "Text6");
    placeDansOnglet(Text6_, 1730, 2060, 1600, 285);

    placeDansOnglet(etiquette(page, "Label7", QStringLiteral("Répertoire icônes :")), 110, 2660,
                    3000, 285);
    Text7_ = boiteMultiligne(page, "Text7");
    placeDansOnglet(Text7_, 110, 2920, 3045, 600);
    SSCommand9_ = boutonImage(page, "SSCommand9", QPixmap::fromImage(Artwork::browse()));
    placeDansOnglet(SSCommand9_, 3165, 2920, 270, 300);
    connect(SSCommand9_, &BoutonImage::clicked, this, &Av98::ChoixRepIcones);

    const Parametres& p = module_.parametres;
    connect(Text4_, &QPlainTextEdit::textChanged, this,
            [this, &p] { Dossier_Change(Text4_->toPlainText(), p.RepDocuments); });
    connect(Text5_, &QLineEdit::textChanged, this,
            [this, &p](const QString& t) { Dossier_Change(t, p.RepDossiers); });
    connect(Text6_, &QLineEdit::textChanged, this,
            [this, &p](const QString& t) { Dossier_Change(t, p.RepFiches); });
    connect(Text7_, &QPlainTextEdit::textChanged, this,
            [this, &p] { Dossier_Change(Text7_->toPlainText(), p.RepIcones); });

    SSCommand8_ =
        boutonImage(page, "SSCommand8", face(QStringLiteral("VALIDER"), false, 1455, 435));
    placeDansOnglet(SSCommand8_, 1050, 3985, 1455, 435);
    SSCommand8_->hide();
    connect(SSCommand8_, &BoutonImage::clicked, this, &Av98::ValideDossiers);
}

void Av98::Dossier_Change(const QString& texte, const QString& memoire) {
    if (texte.trimmed() != memoire.trimmed())
        SSCommand8_->show();
}

void Av98::ValideDossiers() {
    const QString documents = ProfileStore::withoutLineBreaks(Text4_->toPlainText());
    const QString dossiers = ProfileStore::withoutLineBreaks(Text5_->text());
    const QString fiches = ProfileStore::withoutLineBreaks(Text6_->text());
    const QString icones = ProfileStore::withoutLineBreaks(Text7_->toPlainText());
    if (refuseSiTropLong(documents, QStringLiteral("Répertoire documents")) ||
        refuseSiTropLong(dossiers, QStringLiteral("Répertoire dossiers")) ||
        refuseSiTropLong(fiches, QStringLiteral("Répertoire fiches")) ||
        refuseSiTropLong(icones.trimmed(), QStringLiteral("Répertoire icônes")) ||
        refuseSiPasUnNom(dossiers, QStringLiteral("Répertoire dossiers")) ||
        refuseSiPasUnNom(fiches, QStringLiteral("Répertoire fiches")))
        return;
    Parametres& p = module_.parametres;
    p.RepDocuments = documents;
    p.RepDossiers = dossiers;
    p.RepFiches = fiches;
    p.RepIcones = icones;
    // The fields show what was applied.
    if (Text4_->toPlainText() != documents)
        Text4_->setPlainText(documents);
    if (Text7_->toPlainText() != icones)
        Text7_->setPlainText(icones);
    Text5_->setText(dossiers);
    Text6_->setText(fiches);
    SSCommand8_->hide();
}

void Av98::construitChoixRep() {
    ChoixRep_ = new Panneau3D(SSPanel2_);
    ChoixRep_->setObjectName(QStringLiteral("ChoixRep"));
    ChoixRep_->setGeometry(Twips::rect(kLargeur + 100, 0, 2745, 2820));
    ChoixRep_->hide();
    auto* titre = new QLabel(QStringLiteral(" Choix Répertoire"), ChoixRep_);
    titre->setObjectName(QStringLiteral("Label4"));
    titre->setGeometry(Twips::rect(30, 30, 2680, 260));
    titre->setFont(Polices::gras(titre->font()));
    Peinture::fond(titre, QColor(0, 0, 128));
    couleurTexte(titre, Qt::white);
    Picture3_ = croix(ChoixRep_, "Picture3");
    Picture3_->setGeometry(Twips::rect(2485, 45, 195, 195));
    connect(Picture3_, &BoitePicture::clicked, this, &Av98::Picture3_Click);

    Drive1_ = new QComboBox(ChoixRep_);
    Drive1_->setObjectName(QStringLiteral("Drive1"));
    Drive1_->setGeometry(Twips::rect(120, 400, 2480, 315));
    connect(Drive1_, &QComboBox::activated, this, [this](int index) {
        // A volume that cannot be listed leaves the chooser where it was.
        if (index >= 0 && pointeDir1(Drive1_->itemText(index)))
            Dir1_Change();
    });

    Dir1_ = new QListWidget(ChoixRep_);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    Dir1_->setGeometry(Twips::rect(120, 810, 2475, 1830));
    connect(Dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString suivant = QDir::cleanPath(QDir(cheminDir1_).filePath(item->text()));
        if (pointeDir1(suivant))
            Dir1_Change();
    });
}

// The folder list shows a folder's parent ("..") and its subfolders; false, and the list as it
// was, when the folder cannot be listed.
bool Av98::pointeDir1(const QString& dossier) {
    const QFileInfo info(dossier);
    if (dossier.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    cheminDir1_ = QDir::cleanPath(info.absoluteFilePath());
    Dir1_->clear();
    if (!QDir(cheminDir1_).isRoot())
        Dir1_->addItem(QStringLiteral(".."));
    Dir1_->addItems(
        QDir(cheminDir1_)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    return true;
}

// The drive list: "/" and the mounted volumes, the one holding the path chosen. False when the
// path lies on none of them.
bool Av98::pointeDrive1(const QString& chemin) {
    QStringList volumes{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volumes.contains(volume.rootPath()))
            volumes << volume.rootPath();
    }
    Drive1_->clear();
    Drive1_->addItems(volumes);
    const QString volume = volumeDe(QDir::cleanPath(chemin), volumes);
    Drive1_->setCurrentIndex(static_cast<int>(volumes.indexOf(volume)));
    return !volume.isEmpty();
}

void Av98::Dir1_Change() {
    if (ChoixRep_->isHidden())
        return;
    if (CibleRep_ == 2)
        Text4_->setPlainText(cheminDir1_);
    else if (CibleRep_ == 3)
        Text7_->setPlainText(cheminDir1_);
}

void Av98::ouvreChoixRep(int cible, int haut, int gauche) {
    CibleRep_ = cible;
    ChoixRep_->move(Twips::px(gauche), Twips::px(haut));
    SSTab1_->setEnabled(false);
    ChoixRep_->raise();
    ChoixRep_->show();
}

void Av98::ChoixRepDocuments() {
    if (!ChoixRep_->isHidden())
        return;
    const QString dossier = Text4_->toPlainText().trimmed();
    pointeDrive1(dossier);
    // A documents root that does not exist opens the chooser on its nearest existing parent.
    QString essai = dossier;
    while (!pointeDir1(essai)) {
        const QString parent = QFileInfo(essai).absolutePath();
        if (essai.isEmpty() || parent == essai) {
            pointeDir1(QStringLiteral("/"));
            break;
        }
        essai = parent;
    }
    ouvreChoixRep(2, 2460, 780);
}

void Av98::ChoixRepIcones() {
    if (!ChoixRep_->isHidden())
        return;
    const QString dossier = Text7_->toPlainText().trimmed();
    if (!pointeDrive1(dossier) || !pointeDir1(dossier)) {
        Text7_->setPlainText(Habillage::dossierIcones(module_.environment().programFolder));
        pointeDrive1(Text7_->toPlainText());
        if (!pointeDir1(Text7_->toPlainText()))
            pointeDir1(module_.environment().programFolder);
        module_.parametres.RepIcones = Text7_->toPlainText();
    }
    ouvreChoixRep(3, 100, 100);
}

void Av98::Picture3_Click() {
    SSTab1_->setEnabled(true);
    ChoixRep_->hide();
}

// ---------------------------------------------------------------- "Outils"

void Av98::construitOutils(QWidget* page) {
    Frame2_ = new QGroupBox(QStringLiteral("Lancement applications : "), page);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    placeDansOnglet(Frame2_, 120, 450, 3285, 585);
    Lanc_ = paire(Frame2_, "Lanc", QStringLiteral("Simple clic"), QStringLiteral("Double clic"));
    for (int k = 0; k < 2; ++k) {
        QRadioButton* option = Lanc_[static_cast<std::size_t>(k)];
        option->setGeometry(Twips::rect(k == 0 ? 300 : 1750, 270, 1400, 240));
        connect(option, &QRadioButton::clicked, this, [this, k] {
            SSCommand10_->show();
            choisit(Lanc_, k);
        });
    }

    placeDansOnglet(etiquette(page, "Label13", QStringLiteral("Taille icônes :")), 120, 1260, 1150,
                    285);
    Text9_ = boiteTexte(page, "Text9");
    Text9_->setAlignment(Qt::AlignRight);
    placeDansOnglet(Text9_, 1300, 1230, 1400, 285);
    placeDansOnglet(etiquette(page, "Label12", QStringLiteral("(pixels)")), 2800, 1260, 600, 285);
    connect(Text9_, &QLineEdit::textChanged, this, &Av98::Text9_Change);

    placeDansOnglet(etiquette(page, "Label11", QStringLiteral("Moteur de recherche Web :")), 120,
                    1710, 3000, 285);
    Text8_ = boiteTexte(page, "Text8");
    couleurTexte(Text8_, kBleuFonce);
    placeDansOnglet(Text8_, 120, 2010, 3245, 315);
    connect(Text8_, &QLineEdit::textChanged, this, &Av98::Text8_Change);

    SSCommand10_ =
        boutonImage(page, "SSCommand10", face(QStringLiteral("VALIDER"), false, 1455, 435));
    placeDansOnglet(SSCommand10_, 1050, 3985, 1455, 435);
    SSCommand10_->hide();
    connect(SSCommand10_, &BoutonImage::clicked, this, &Av98::ValideOutils);
}

void Av98::Text8_Change() {
    if (Text8_->text().trimmed() != module_.parametres.MoteurRecherche.trimmed())
        SSCommand10_->show();
}

void Av98::Text9_Change() {
    if (Text9_->text().trimmed() != QString::number(module_.parametres.TailleIcones))
        SSCommand10_->show();
}

void Av98::ValideOutils() {
    const QString moteur = ProfileStore::withoutLineBreaks(Text8_->text());
    if (refuseSiTropLong(moteur, QStringLiteral("Moteur de recherche Web")))
        return;
    Parametres& p = module_.parametres;
    p.ModeClic = Lanc_[0]->isChecked() ? 1 : 2;
    SSCommand10_->hide();
    p.MoteurRecherche = moteur;
    // A size that is not a number, or does not fit, is the usual 32.
    p.TailleIcones = NombreWin::toInt16(Text9_->text()).value_or(32);
}
