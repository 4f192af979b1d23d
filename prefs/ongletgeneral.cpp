/*
 * Shows and applies the general settings kept in module_.parametres: three Oui/Non choices, the
 * display speed, the background colour and the skin folder with a six-image preview. The skin list
 * offers the subfolders of the program's skins folder. Choosing one writes its full path into a
 * hidden line edit, whose change reloads the preview, and the background colour is then taken from
 * the skin when it gives one. Edits show the apply button, and ValideGeneral writes every field
 * back at once, reloads the skin through the module and emits applique.
 */
#include "prefs/ongletgeneral.h"

#include "platform/dialogs.h"
#include "platform/nombrewin.h"
#include "platform/profilestore.h"
#include "platform/winvalues.h"
#include "shell/habillage.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/case3d.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

using namespace ControlesPrefs;

namespace {

// The background used when the stored colour cannot be read, by the Défaut button and for the
// fixed frames.
constexpr unsigned kCouleurDefaut = Artwork::kBackgroundNumber;

// The General tab's frames keep the colour they were drawn in whatever the background colour,
// so that their dark captions and options stay readable on a dark one: the repaint leaves them.
void couleurCadre(QWidget* cadre) {
    Peinture::fond(cadre, WinValues::colourFromNumber(kCouleurDefaut));
}

QColor couleurDe(const QString& texte) {
    // Stored text that WinValues cannot read gives the default background instead of failing.
    return WinValues::colourFromText(texte).value_or(WinValues::colourFromNumber(kCouleurDefaut));
}

} // namespace

OngletGeneral::OngletGeneral(ShellModule& module, int decalageOnglet, QWidget* page,
                             QObject* parent)
    : Onglet(module, decalageOnglet, parent) {
    construitGeneral(page);
}

void OngletGeneral::affiche() {
    const Parametres& p = module_.parametres;
    // Through Text3_Change this also loads the preview images; the text equals RepSkin, so that
    // handler does not show the button.
    Text3_->setText(p.RepSkin);
    // Only "O" means checked; any other stored text leaves the preview off.
    SSCheck1_->setChecked(p.ApercuSkin == QLatin1String("O"));
    // Called by hand because setChecked does not emit clicked; the button it shows is hidden again
    // at the end.
    SSCheck1_Click(SSCheck1_->isChecked());
    Text10_->setText(QString::number(p.VitesseAffichage));
    CoulFond_->setBackgroundColour(couleurDe(p.CouleurFond));
    choisit(IdxAlph_, p.IndexAlpha ? 0 : 1);
    choisit(IcoBar_, p.TrayActif ? 0 : 1);
    choisit(IcoDem_, p.DemarrageAuto ? 0 : 1);
    // Last, because the speed field shows the button on any text change, including the setText
    // above.
    SSCommand6_->hide();

    // The skins are the subfolders of the program's skins folder; without that folder the list
    // stays empty and the rest of the dialog works.
    const QString skins = Habillage::dossierSkins(module_.environment().programFolder);
    Combo2_->clear();
    Combo2_->addItems(
        QDir(skins).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    const QString prefixe = skins + QLatin1Char('/');
    const QString courant = Text3_->text();
    // Example: with skins folder S and stored skin S/Bleu, the list selects "Bleu"; a skin outside
    // S, or one not listed, leaves no selection.
    Combo2_->setCurrentIndex(
        courant.startsWith(prefixe) ? Combo2_->findText(courant.mid(prefixe.size())) : -1);
}

QString OngletGeneral::skin() const {
    return Text3_->text();
}

bool OngletGeneral::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on the colour swatch opens the chooser and is consumed; every other
    // event goes to Onglet's filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == CoulFond_) {
            ChoixCouleur();
            return true;
        }
    }
    return Onglet::eventFilter(watched, event);
}

void OngletGeneral::construitGeneral(QWidget* page) {
    struct Cadre {
        const char* cadre;
        const char* label;
        const char* texte;
        const char* options;
        int haut;
        Paire* paire;
    };
    // One row per setting, top edge in twips; the pair pointer lets the loop fill IdxAlph_,
    // IcoBar_ and IcoDem_.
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
        Controles::etiquette(cadre, c.label, QString::fromUtf8(c.texte), Couleurs::kRougeFonce)
            ->setGeometry(Twips::rect(20, 135, 1560, 240));
        *c.paire = paire(cadre, c.options, QStringLiteral("Oui"), QStringLiteral("Non"));
        for (int k = 0; k < 2; ++k) {
            QRadioButton* option = (*c.paire)[static_cast<std::size_t>(k)];
            option->setGeometry(Twips::rect(k == 0 ? 1600 : 2500, 135, 850, 240));
            // c is captured by value, so each lambda keeps its own row and pair pointer after the
            // array goes out of scope.
            connect(option, &QRadioButton::clicked, this, [this, c, k] {
                choisit(*c.paire, k);
                SSCommand6_->show();
            });
        }
    }

    legende(page, "Label17", QStringLiteral("Vitesse affichage :"), 120, 1500, 1560, 285);
    Text10_ = boiteTexte(page, "Text10");
    Text10_->setAlignment(Qt::AlignRight);
    placeDansOnglet(Text10_, 1695, 1500, 1005, 285);
    // Unlike the other fields, any speed change shows the button, with no comparison to the stored
    // value.
    connect(Text10_, &QLineEdit::textChanged, this, [this] { SSCommand6_->show(); });

    legende(page, "Label14", QStringLiteral("Couleur de fond :"), 120, 1830, 1560, 285);
    CoulFond_ = new Panneau3D(page);
    CoulFond_->setObjectName(QStringLiteral("CoulFond"));
    CoulFond_->setBevelOuter(Panneau3D::Relief::Inset);
    CoulFond_->setCursor(Artwork::pointer());
    placeDansOnglet(CoulFond_, 1695, 1815, 1005, 300);
    // Routes the swatch's mouse events to eventFilter, which opens the colour chooser.
    CoulFond_->installEventFilter(this);

    SSCommand11_ = Controles::bouton(page, QStringLiteral("SSCommand11"), QRect(), QPixmap());
    SSCommand11_->setText(QStringLiteral("Défaut"));
    placeDansOnglet(SSCommand11_, 2790, 1830, 650, 255);
    connect(SSCommand11_, &BoutonImage::clicked, this, [this] {
        // Only the swatch changes; the setting is written by ValideGeneral.
        CoulFond_->setBackgroundColour(WinValues::colourFromNumber(kCouleurDefaut));
        SSCommand6_->show();
    });

    auto* frame6 = new QWidget(page);
    frame6->setObjectName(QStringLiteral("Frame6"));
    placeDansOnglet(frame6, 100, 2130, 3300, 800);
    couleurCadre(frame6);
    Controles::etiquette(frame6, "Label3", QStringLiteral("Habillage :"), Couleurs::kRougeFonce)
        ->setGeometry(Twips::rect(20, 100, 1500, 240));
    Combo2_ = new QComboBox(frame6);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    Combo2_->setGeometry(Twips::rect(300, 400, 1785, 315));
    connect(Combo2_, &QComboBox::activated, this, &OngletGeneral::Combo2_Click);
    SSCheck1_ = new Case3D(QStringLiteral("Aperçu"), frame6);
    SSCheck1_->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1_->setGeometry(Twips::rect(2280, 400, 1000, 315));
    connect(SSCheck1_, &QCheckBox::clicked, this, &OngletGeneral::SSCheck1_Click);

    aper_ = new Panneau3D(page);
    aper_->setObjectName(QStringLiteral("aper"));
    placeDansOnglet(aper_, 495, 3120, 2520, 1020);
    aper_->hide();
    struct Vue {
        const char* nom;
        int gauche, haut, largeur, hauteur;
    };
    // apercu_ takes this order, 0 Image1, 1 Image2, 2 to 5 Picture4 to Picture7, which ChgSk
    // relies on.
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
    // Hidden: it only holds the skin path filled by affiche or the list, and its change drives the
    // preview.
    Text3_->hide();
    connect(Text3_, &QLineEdit::textChanged, this, &OngletGeneral::Text3_Change);

    SSCommand6_ = boutonValider(page, "SSCommand6", 4200);
    connect(SSCommand6_, &BoutonImage::clicked, this, &OngletGeneral::ValideGeneral);
}

void OngletGeneral::Combo2_Click(int index) {
    if (index < 0)
        return;
    // Setting the text runs Text3_Change first, so the preview loads and then ChercheCoul takes
    // the skin's colour.
    Text3_->setText(QDir(Habillage::dossierSkins(module_.environment().programFolder))
                        .filePath(Combo2_->itemText(index)));
    ChercheCoul();
}

void OngletGeneral::Text3_Change() {
    ChgSk();
    // Compared trimmed, so a path equal to the stored one apart from spaces shows nothing.
    if (Text3_->text().trimmed() != module_.parametres.RepSkin.trimmed())
        SSCommand6_->show();
}

void OngletGeneral::ChercheCoul() {
    // A skin giving no colour leaves the swatch as it was.
    if (const auto couleur = Habillage(Text3_->text()).couleur())
        CoulFond_->setBackgroundColour(*couleur);
}

void OngletGeneral::ChgSk() {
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
        // A file the skin lacks leaves that view's previous picture.
        if (const auto image = skin.image(fichier))
            vue->setPixmap(*image);
    }
}

void OngletGeneral::SSCheck1_Click(bool coche) {
    aper_->setVisible(coche);
    SSCommand6_->show();
}

void OngletGeneral::ChoixCouleur() {
    // A cancelled chooser changes nothing.
    if (const auto couleur = module_.dialogs().chooseColour(CoulFond_->backgroundColour())) {
        CoulFond_->setBackgroundColour(*couleur);
        SSCommand6_->show();
    }
}

void OngletGeneral::ValideGeneral() {
    const QString skin = ProfileStore::withoutLineBreaks(Text3_->text());
    // Checked before any field is written, so a refusal leaves every setting as it was.
    if (refuseSiTropLong(skin.trimmed(), QStringLiteral("Habillage")))
        return;
    Parametres& p = module_.parametres;
    p.IndexAlpha = IdxAlph_[0]->isChecked();
    p.TrayActif = IcoBar_[0]->isChecked();
    p.DemarrageAuto = IcoDem_[0]->isChecked();
    // A speed that is not a number, or does not fit, leaves the speed as it was.
    if (const auto vitesse = NombreWin::toInt16(Text10_->text()))
        p.VitesseAffichage = *vitesse;
    // Stored without line breaks but untrimmed; only the length check used the trimmed text.
    p.RepSkin = skin;
    p.ApercuSkin = SSCheck1_->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    // The colour is kept as the decimal text of its number.
    p.CouleurFond = QString::number(WinValues::numberFromColour(CoulFond_->backgroundColour()));
    // The skin is reloaded before applique, so receivers of the signal find the new settings
    // already in parametres.
    module_.ChargeSkin();
    emit applique();
    SSCommand6_->hide();
}
