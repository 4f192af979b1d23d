/*
 * Builds the tool bar that slides in under the main window. A scroll area holds a background panel
 * on which each tool read from the settings gets a picture box and a caption. Entry 0 stays hidden
 * as the template whose font, palette and margins the others copy, so vector index i matches tool
 * number i. The event filter on the background and on each entry frames and bolds the entry under
 * the mouse, clears them all over bare background, opens the context menu on a right click, and
 * launches a tool on a single or double click as ModeClic asks.
 */
#include "tools/av04.h"

#include "platform/picturefile.h"
#include "platform/programstarter.h"
#include "platform/winvalues.h"
#include "shell/shellmodule.h"
#include "tools/dispositionbarre.h"
#include "tools/lancement.h"
#include "tools/lecteuroutils.h"
#include "tools/navigateurinterne.h"
#include "tools/ti02.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Dynamic property carrying the tool number on each picture box and caption.
const char* const kIndex = "index";

// Gives -1 for any object without the property, such as the background, which the event filter
// then treats as no entry.
int indexDe(const QObject* o) {
    const QVariant v = o->property(kIndex);
    return v.isValid() ? v.toInt() : -1;
}

// A missing or unreadable picture falls back to the program icon at 32 pixels.
QPixmap pictureOutil(const QString& fichier) {
    const QImage picture = PictureFile::read(fichier);
    return picture.isNull() ? Artwork::programIcon().pixmap(32) : QPixmap::fromImage(picture);
}
} // namespace

Av04::Av04(ShellModule& shell, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), shell_(shell) {
    setObjectName(NomsFenetres::av04);
    setWindowTitle(QStringLiteral("Varnotek"));
    setWindowIcon(Artwork::programIcon());
    ti02_ = new Ti02(this);
    connect(ti02_, &Ti02::constructionDemandee, this, &Av04::OuvreConstructionMenus);
    auto* cadre = new CadreArrime(this, [this] {
        ShellModule& s = shell_; // the slide lets events run, which may close the bar
        s.EntreeAv04();
        s.FermeMenu();
    });

    // The entries scroll inside the bar when the screen is too short for all of them.
    defilement_ = new QScrollArea(this);
    defilement_->setObjectName(QStringLiteral("defilement"));
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fond_ keeps the size charge gives it, taller than the visible area when there are many
    // tools, so its content can scroll with both bars hidden.
    defilement_->setWidgetResizable(false);

    Fond_ = new Panneau3D;
    Fond_->setObjectName(QStringLiteral("Fond"));
    // Mouse tracking lets MouseMove arrive with no button held, which is what clears the frames as
    // the mouse crosses bare background.
    Fond_->setMouseTracking(true);
    Fond_->installEventFilter(this);

    cadre->boiteFermeture(Fond_, 3450, 60, [this] { FermeBarre(); });

    // This hidden picture box fills slot 0 of Ico_, so the real tools start at index 1.
    auto* ico0 = new BoitePicture(Fond_);
    ico0->setObjectName(QStringLiteral("Ico(0)"));
    Twips::place(ico0, 450, 150, 480, 480);
    ico0->setScaledContents(true);
    ico0->setPixmap(Artwork::programIcon().pixmap(32));
    ico0->setCursor(Artwork::pointer());
    ico0->hide();
    Ico_.push_back(ico0);

    auto* titre0 =
        Controles::etiquette(Fond_, "Titre(0)", QStringLiteral(" Choix "), Couleurs::kBleuFonce);
    QFont police = Polices::tahoma(12); // 9 points
    titre0->setFont(police);
    titre0->setAlignment(Qt::AlignCenter);
    // In some faces an accent on a capital rises above the ascent, or the tail of a g or a p
    // reaches below the descent: a label sized to its caption alone would cut them off.
    int dessus = 0;
    int dessous = 0;
    // Both the regular and the bold font are measured, because a caption under the mouse turns
    // bold.
    for (const QFont& mesuree : {police, Polices::gras(police)}) {
        const QFontMetrics mesure(mesuree);
        // tightBoundingRect's top is negative above the baseline, so minus top minus ascent is how
        // far the accents rise past the ascent. For example, a top of -15 with an ascent of 13
        // gives 2.
        dessus = std::max(dessus,
                          -mesure.tightBoundingRect(QStringLiteral("ÉÀÊ")).top() - mesure.ascent());
        const QRect queues = mesure.tightBoundingRect(QStringLiteral("gjpqyÇ"));
        // top + height is how far the tails reach below the baseline; the descent is subtracted to
        // keep only the overflow.
        dessous = std::max(dessous, queues.top() + queues.height() - mesure.descent());
    }
    // A pixel more each side: the smoothed edge of a glyph reaches past its outline.
    titre0->setContentsMargins(0, dessus + 1, 0, dessous + 1);
    titre0->setCursor(Artwork::pointer());
    Controles::auTexte(titre0, 1140, 300);
    titre0->hide();
    Titre_.push_back(titre0);

    SSCommand10_ = Controles::bouton(Fond_, "SSCommand10", Twips::rect(5000, 0, 885, 705),
                                     QPixmap(), Controles::Relief::Plat);
    connect(SSCommand10_, &BoutonImage::clicked, this, &Av04::OuvreConstructionMenus);

    // Fond_ was made with no parent; the scroll area takes it as its content.
    defilement_->setWidget(Fond_);
    charge();
}

void Av04::charge() {
    // The bar's top is the main window's bottom, in twips.
    const int haut = WinValues::pixelsToTwips(shell_.basPrincipale());
    // Init runs first because it reads the tool table and sets NbOutils, which the height below
    // needs.
    Init();
    Fond_->setBackgroundFromText(shell_.parametres.CouleurFond);

    const int cote = DispositionBarre::coteIcone(shell_.parametres.TailleIcones);
    const int hauteur = DispositionBarre::hauteurBarre(shell_.NbOutils, cote);
    Fond_->resize(Twips::px(DispositionBarre::kLargeur), Twips::px(hauteur));
    // A bar taller than the screen below the main window stops at the screen's bottom edge;
    // the wheel scrolls its entries.
    const int place = std::max(shell_.screenHeightTwips() - haut, 300);
    const int visible = std::min(hauteur, place);
    // The left edge sits at the screen's width, outside its right side.
    setGeometry(Twips::rect(shell_.screenWidthTwips(), haut, DispositionBarre::kLargeur, visible));
    defilement_->setGeometry(rect());
}

void Av04::Init() {
    // The tool table is read again on each load, replacing the earlier count.
    shell_.NbOutils = LecteurOutils::lit(shell_.settingsPath(), shell_.tableOutils);

    const int cote = DispositionBarre::coteIcone(shell_.parametres.TailleIcones);
    Ico_[0]->resize(Twips::px(cote), Twips::px(cote));
    // Tool j sits in tableOutils at j - 1 but in Ico_ and Titre_ at j.
    for (int j = 1; j <= shell_.NbOutils; ++j) {
        const EntreeOutil& entree = shell_.tableOutils[static_cast<std::size_t>(j - 1)];
        auto* ico = new BoitePicture(Fond_);
        ico->setObjectName(QStringLiteral("Ico(%1)").arg(j));
        ico->setScaledContents(true);
        ico->setPixmap(pictureOutil(entree.IconeOutil));
        ico->setCursor(Artwork::pointer());
        ico->setMouseTracking(true);
        ico->setProperty(kIndex, j);
        ico->installEventFilter(this);
        const int haut = DispositionBarre::hautIcone(j, cote);
        Twips::place(ico, DispositionBarre::kGaucheIcone, haut, cote, cote);
        ico->show();
        Ico_.push_back(ico);

        QLabel* titre = Controles::etiquette(Fond_, QStringLiteral("Titre(%1)").arg(j));
        titre->setFont(Titre_[0]->font());
        titre->setPalette(Titre_[0]->palette());
        titre->setAlignment(Qt::AlignCenter);
        titre->setContentsMargins(Titre_[0]->contentsMargins());
        titre->setCursor(Artwork::pointer());
        titre->setMouseTracking(true);
        titre->setProperty(kIndex, j);
        titre->installEventFilter(this);
        titre->setText(QStringLiteral(" %1 ").arg(entree.TitreOutil));
        // The caption is sized first, because its height in twips goes into hautTitre when it is
        // placed.
        titre->adjustSize();
        const int hauteurTitre = WinValues::pixelsToTwips(titre->height());
        titre->move(Twips::px(DispositionBarre::gaucheTitre(cote)),
                    Twips::px(DispositionBarre::hautTitre(j, cote, hauteurTitre)));
        titre->show();
        Titre_.push_back(titre);
    }
}

void Av04::Lance(int index) {
    // Index 0, the template, and any number past the table launch nothing.
    if (index < 1 || index > shell_.NbOutils)
        return;
    const Lancement l = Lancement::decide(shell_.tableOutils[static_cast<std::size_t>(index - 1)],
                                          shell_.parametres.NavigateurExterne);
    switch (l.genre) {
    case Lancement::Genre::Programme:
        // A program that cannot be started shows nothing and changes nothing.
        shell_.starter().startDetached(l.programme, l.arguments, l.dossier);
        break;
    case Lancement::Genre::NavigateurExterne:
        // OutilCourant is recorded only for the two browser kinds, never for a plain program.
        shell_.OutilCourant = static_cast<std::int16_t>(index);
        shell_.starter().startDetached(l.programme, l.arguments, QString());
        break;
    case Lancement::Genre::NavigateurInterne:
        shell_.OutilCourant = static_cast<std::int16_t>(index);
        // When the loaded window is not a NavigateurInterne, the cast yields null and nothing is
        // shown.
        if (auto* navigateur =
                qobject_cast<NavigateurInterne*>(shell_.loadWindow(NomsFenetres::av97)))
            navigateur->montre(l.adresse);
        break;
    }
}

void Av04::NonCadre(int sauf) {
    // Starts at 1, so NonCadre(0) clears every real entry.
    for (int i = 1; i < static_cast<int>(Ico_.size()); ++i) {
        if (i == sauf)
            continue;
        Ico_[static_cast<std::size_t>(i)]->setFrameShape(QFrame::NoFrame);
        QLabel* titre = Titre_[static_cast<std::size_t>(i)];
        titre->setFrameShape(QFrame::NoFrame);
        // Only a bold caption is reset, which spares the others a needless resize.
        if (titre->font().bold()) {
            titre->setFont(Titre_[0]->font());
            titre->adjustSize();
        }
    }
}

void Av04::cadre(int index) {
    NonCadre(index);
    Ico_[static_cast<std::size_t>(index)]->setFrameShape(QFrame::Box);
    QLabel* titre = Titre_[static_cast<std::size_t>(index)];
    if (!titre->font().bold()) {
        titre->setFont(Polices::gras(Titre_[0]->font()));
        titre->adjustSize();
    }
}

void Av04::clicEntree(int index, bool double_) {
    const int mode = shell_.parametres.ModeClic;
    // Mode 1 launches on a single click and mode 2 on a double click; any other mode launches
    // nothing.
    if ((mode == 1 && !double_) || (mode == 2 && double_))
        Lance(index);
}

void Av04::OuvreConstructionMenus() {
    ShellModule& shell = shell_; // the bar is unloaded on the way
    shell.fermeVignettesOuvertes();
    shell.SortieAv98();
    shell.SortieAprop();
    shell.SortieAv04();
    shell.showWindow(NomsFenetres::av05);
}

void Av04::FermeBarre() {
    shell_.FermeArrimee(NomsFenetres::av04);
}

bool Av04::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Fond_) {
        if (e->type() == QEvent::MouseMove) {
            NonCadre(0);
        } else if (e->type() == QEvent::MouseButtonPress) {
            const auto* souris = static_cast<QMouseEvent*>(e);
            if (souris->button() == Qt::RightButton)
                ti02_->Menu()->popup(souris->globalPosition().toPoint());
        }
        // The background's events still go on to their normal handling after these checks.
        return QWidget::eventFilter(watched, e);
    }
    const int index = indexDe(watched);
    if (index < 1)
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseMove:
        // Handled here: passed on to the background, it would put the entry back to rest.
        cadre(index);
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A double click ends with a second release. Without this flag, that release would
            // count as a single click as well, and in mode 1 it would launch the tool a second
            // time.
            apresDoubleClic_ = true;
            clicEntree(index, true);
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            if (apresDoubleClic_)
                apresDoubleClic_ = false;
            else
                clicEntree(index, false);
        }
        return true;
    case QEvent::MouseButtonPress:
        // Presses on an entry stop here, so the background's right-click menu opens only over bare
        // background.
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
