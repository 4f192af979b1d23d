/*
 * Shows and applies the tool settings kept in module_.parametres: how applications are launched,
 * the icon size and the web search engine. Each edit that differs from the stored value shows the
 * apply button, and ValideOutils writes all three back.
 */
#include "prefs/ongletoutils.h"

#include "platform/nombrewin.h"
#include "platform/profilestore.h"
#include "shell/shellmodule.h"
#include "widgets/boutonimage.h"
#include "widgets/couleurs.h"
#include "widgets/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace ControlesPrefs;

OngletOutils::OngletOutils(ShellModule& module, int decalageOnglet, QWidget* page, QObject* parent)
    : Onglet(module, decalageOnglet, parent) {
    construitOutils(page);
}

void OngletOutils::affiche() {
    const Parametres& p = module_.parametres;
    Text8_->setText(p.MoteurRecherche);
    Text9_->setText(QString::number(p.TailleIcones));
    // ModeClic 1 selects simple click, option 0; any other value selects double click.
    choisit(Lanc_, p.ModeClic == 1 ? 0 : 1);
    // The setText calls above run the change handlers, which find the stored values and leave the
    // button hidden.
    SSCommand10_->hide();
}

void OngletOutils::peint(const QColor& couleur) {
    peintCadre(Frame2_, Lanc_, couleur);
}

void OngletOutils::construitOutils(QWidget* page) {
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

    legende(page, "Label13", QStringLiteral("Taille icônes :"), 120, 1260, 1150, 285);
    Text9_ = boiteTexte(page, "Text9");
    Text9_->setAlignment(Qt::AlignRight);
    placeDansOnglet(Text9_, 1300, 1230, 1400, 285);
    legende(page, "Label12", QStringLiteral("(pixels)"), 2800, 1260, 600, 285);
    connect(Text9_, &QLineEdit::textChanged, this, &OngletOutils::Text9_Change);

    legende(page, "Label11", QStringLiteral("Moteur de recherche Web :"), 120, 1710, 3000, 285);
    Text8_ = boiteTexte(page, "Text8");
    couleurTexte(Text8_, Couleurs::kBleuFonce);
    placeDansOnglet(Text8_, 120, 2010, 3245, 315);
    connect(Text8_, &QLineEdit::textChanged, this, &OngletOutils::Text8_Change);

    SSCommand10_ = boutonValider(page, "SSCommand10", 3985);
    connect(SSCommand10_, &BoutonImage::clicked, this, &OngletOutils::ValideOutils);
}

void OngletOutils::Text8_Change() {
    if (Text8_->text().trimmed() != module_.parametres.MoteurRecherche.trimmed())
        SSCommand10_->show();
}

void OngletOutils::Text9_Change() {
    // Compared as text with the stored number: "032" differs from 32 and shows the button, while
    // "32 " does not.
    if (Text9_->text().trimmed() != QString::number(module_.parametres.TailleIcones))
        SSCommand10_->show();
}

void OngletOutils::ValideOutils() {
    const QString moteur = ProfileStore::withoutLineBreaks(Text8_->text());
    // The engine text is checked and stored untrimmed, only without line breaks; a refusal writes
    // nothing.
    if (refuseSiTropLong(moteur, QStringLiteral("Moteur de recherche Web")))
        return;
    Parametres& p = module_.parametres;
    // Double click is stored as 2.
    p.ModeClic = Lanc_[0]->isChecked() ? 1 : 2;
    SSCommand10_->hide();
    p.MoteurRecherche = moteur;
    // A size that is not a number, or does not fit, is the usual 32.
    p.TailleIcones = NombreWin::toInt16(Text9_->text()).value_or(32);
}
