/*
 * Builds the about box from twips-placed labels, pictures and panels inside one outer panel, then
 * sizes and places it. The constructor creates the docking frame first, because the controls'
 * close button is wired through it, and runs Form_Load last, because that reads the outer panel's
 * size. The frame calls Form_Activate when the box becomes active, and routes the close button's
 * click to Commande1_Click. Both ends go through the module: the box is placed and closed under
 * its window name, and activation notifies the module and closes its menu.
 */
#include "shell/aprop.h"

#include "platform/winvalues.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QLabel>

namespace {

// The caption of both title labels, the title and its shadow.
const QString kNom = QStringLiteral("Varnotek");

// Every face of the box is bold. The faces are read first, whichever window came before: a face
// asked for before they are read would be the desktop's stand-in.
QFont police(const char* nom, qreal points) {
    QFont f(QString::fromLatin1(nom));
    f.setPointSizeF(points);
    return Polices::gras(f);
}

} // namespace

Aprop::Aprop(ShellModule& module, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), module_(module) {
    setObjectName(NomsFenetres::aprop);
    setWindowTitle(QStringLiteral("A propos de Varnotek"));
    setFont(police("MS Sans Serif", 8.25));
    // Made before the controls: construitControles hands the close button to this frame.
    cadre_ = new CadreArrime(this, [this] { Form_Activate(); });
    construitControles();
    Form_Load();
}

void Aprop::construitControles() {
    SSPanel1_ = new Panneau3D(this);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    // This panel's 3720 by 3500 twips become the whole box's size in Form_Load.
    Twips::place(SSPanel1_, 0, 0, 3720, 3500);

    // Both title labels share size, face and centring; they differ only by place and colour, the
    // shadow sitting 25 twips right of and below the title (265 against 240, 130 against 105).
    const auto titre = [this](const char* nom, int gauche, int haut, const QColor& couleur) {
        QLabel* label = Controles::etiquette(SSPanel1_, QString::fromLatin1(nom), kNom, couleur);
        label->setFont(police("MS Sans Serif", 13.5));
        label->setAlignment(Qt::AlignCenter);
        Twips::place(label, gauche, haut, 1755, 360);
        return label;
    };
    // The shadow first, so that the title is drawn over it.
    Label2_ = titre("Label2", 265, 130, Couleurs::kGrisClair);
    Label1_ = titre("Label1", 240, 105, Couleurs::kBleuMarine);

    Image2_ = Controles::etiquette(SSPanel1_, "Image2");
    Twips::place(Image2_, 180, 450, 3375, 1974);
    Image2_->setFrameShape(QFrame::Box);
    // Scaled, the picture fills the 3375 by 1974 twips frame whatever its own size.
    Image2_->setScaledContents(true);
    Image2_->setPixmap(QPixmap::fromImage(Artwork::aboutPicture()));

    Image1_ = Controles::etiquette(SSPanel1_, "Image1");
    Twips::place(Image1_, 240, 2480, 500, 500);
    Image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1_->setPixmap(QPixmap::fromImage(Artwork::programImage(32)));

    Etiquette1_ = Controles::etiquette(SSPanel1_, "Etiquette1", QStringLiteral("Version 4.0"),
                                       Couleurs::kBleuMarine);
    Twips::place(Etiquette1_, 790, 2540, 2700, 375);
    Etiquette1_->setFont(police("Tahoma", 12));
    Etiquette1_->setAlignment(Qt::AlignCenter);
    Etiquette1_->setFrameShape(QFrame::Box);

    SSPanel2_ = new Panneau3D(SSPanel1_);
    SSPanel2_->setObjectName(QStringLiteral("SSPanel2"));
    // A child of the outer panel, so its place is measured from that panel's corner.
    Twips::place(SSPanel2_, 180, 3045, 3375, 300);
    SSPanel2_->setBevelOuter(Panneau3D::Relief::Inset);
    SSPanel2_->setCaption(QStringLiteral("Auteur : l'équipe Varnotek"));

    Commande1_ = Controles::bouton(SSPanel1_, "Commande1", Twips::rect(3360, 90, 270, 270),
                                   Artwork::closePicture());
    Commande1_->setFocusPolicy(Qt::NoFocus);
    cadre_->fermePar(Commande1_, [this] { Commande1_Click(); });
}

// Waits just past the right screen edge, level with the main window's bottom edge.
void Aprop::Form_Load() {
    resize(SSPanel1_->size());
    module_.placeSousPrincipale(this);

    // Both panels read the saved colour text themselves.
    const QString& couleurFond = module_.parametres.CouleurFond;
    SSPanel1_->setBackgroundFromText(couleurFond);
    SSPanel2_->setBackgroundFromText(couleurFond);
    // A colour that is not a number leaves the label's own background.
    if (const auto couleur = WinValues::colourFromText(couleurFond)) {
        Peinture::fond(Etiquette1_, *couleur);
    }
}

void Aprop::Form_Activate() {
    // Runs through the callback given to the frame in the constructor, each time the frame reports
    // activation.
    module_.EntreeAprop();
    module_.FermeMenu();
}

void Aprop::Commande1_Click() {
    // The same name the constructor gave as the object name, so the module finds this box by it.
    module_.FermeArrimee(NomsFenetres::aprop);
}
