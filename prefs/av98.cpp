#include "prefs/av98.h"

#include "platform/dialogs.h"
#include "platform/profilestore.h"
#include "platform/winvalues.h"
#include "prefs/choixrep.h"
#include "prefs/controlesprefs.h"
#include "prefs/enregistrementparametres.h"
#include "prefs/ongletdossiers.h"
#include "prefs/ongletfichiers.h"
#include "prefs/ongletgeneral.h"
#include "prefs/ongletoutils.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

using namespace ControlesPrefs;

namespace {

constexpr int kLargeur = 3740;
constexpr int kHauteur = 6300;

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
    const int decalage = SSTab1_->tabBar()->sizeHint().height();
    // The folder chooser lies on the dialog itself, over the tabs, and fills the "Dossiers" tab.
    ChoixRep_ = new ChoixRep(SSTab1_, SSPanel2_);
    general_ = new OngletGeneral(module_, decalage, pages[0], this);
    connect(general_, &OngletGeneral::applique, this, &Av98::ChgCoul);
    fichiers_ = new OngletFichiers(module_, decalage, pages[1], this);
    dossiers_ = new OngletDossiers(module_, decalage, pages[2], ChoixRep_, this);
    outils_ = new OngletOutils(module_, decalage, pages[3], this);

    SSCommand2_ =
        Controles::boutonCoche(SSPanel2_, QStringLiteral("SSCommand2"),
                               QStringLiteral("ENREGISTRER"), Twips::rect(900, 5700, 1920, 435));
    connect(SSCommand2_, &BoutonImage::clicked, this, &Av98::EnregistreParametres);
}

// Each tab fills its fields from memory and hides its apply button, which the filling may
// have shown through the fields' handlers.
void Av98::AfficheParametres() {
    resize(SSPanel2_->size());
    module_.placeSousPrincipale(this);
    SSTab1_->setCurrentIndex(0);
    fichiers_->affiche();
    general_->affiche();
    dossiers_->affiche();
    outils_->affiche();
    ChgCoul();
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
    fichiers_->peint(*couleur);
    outils_->peint(*couleur);
}

void Av98::EnregistreParametres() {
    const QString skins = ProfileStore::withoutLineBreaks(general_->skin());
    const QString icones = ProfileStore::withoutLineBreaks(dossiers_->icones());
    if (refuseSiTropLong(module_, skins.trimmed(), QStringLiteral("Habillage")) ||
        refuseSiTropLong(module_, icones.trimmed(), QStringLiteral("Répertoire icônes")) ||
        dossiers_->refuseSiIconesAilleurs(icones.trimmed()))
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

void Av98::ChargeCombo() {
    fichiers_->ChargeCombo();
}

bool Av98::modeSuppression() const {
    return fichiers_->modeSuppression();
}

int Av98::cibleRep() const {
    return ChoixRep_->cible();
}
