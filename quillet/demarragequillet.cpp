/*
 * Builds Quillet's one card window and starts it. The constructor makes the window around a host
 * that shares this object's card state and the dialogs, then hangs on it a hidden menu whose
 * shortcuts relay cut, copy and paste to the window. AfficheFicheAutonome comes after: it centres
 * the window, reads the command line, loads any card it names and shows the window.
 */
#include "quillet/demarragequillet.h"

#include "card/fc01.h"
#include "platform/winvalues.h"
#include "quillet/hotequillet.h"
#include "quillet/lignecommande.h"
#include "widgets/boitevaleur.h"
#include "widgets/placecadre.h"
#include "widgets/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

// etat_ is declared before fenetre_, so it already exists when the host takes its reference here.
DemarrageQuillet::DemarrageQuillet(Dialogs& dialogues)
    : fenetre_(std::make_unique<Fc01>(std::make_unique<HoteQuillet>(etat_, dialogues),
                                      Fc01::Forme::Quillet)) {
    ajouteMenuEdition();
}

DemarrageQuillet::~DemarrageQuillet() = default;

void DemarrageQuillet::ajouteMenuEdition() {
    // Never shown and no menu bar: only its shortcuts act.
    auto* menu = new QMenu(QStringLiteral("Edition"), fenetre_.get());
    menu->setObjectName(QStringLiteral("Menu"));
    const struct {
        const char* caption;
        QKeySequence touches;
    } entrees[] = {{"Couper", QKeySequence(Qt::CTRL | Qt::Key_X)},
                   {"Copier", QKeySequence(Qt::CTRL | Qt::Key_C)},
                   {"Coller", QKeySequence(Qt::CTRL | Qt::Key_V)}};
    // The index i, 0 to 2, is what RelaisMenuEdition receives: 0 for cut, 1 for copy, 2 for paste.
    for (int i = 0; i < 3; ++i) {
        QAction* action = menu->addAction(QString::fromLatin1(entrees[i].caption));
        action->setObjectName(QStringLiteral("pp(%1)").arg(i));
        action->setShortcut(entrees[i].touches);
        // Added to the window itself, so that its shortcut works while the window has focus.
        fenetre_->addAction(action);
        Fc01* fenetre = fenetre_.get();
        QObject::connect(action, &QAction::triggered, fenetre,
                         [fenetre, i] { fenetre->RelaisMenuEdition(i); });
    }
}

void DemarrageQuillet::AfficheFicheAutonome(const QString& ligneCommande) {
    // A relative card path names a file of the folder Quillet was started from, not of the
    // program's folder that becomes current below.
    const QDir depart = QDir::current();
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // The window's outside, frame included, is centred, then placed where the line asks.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // With no primary screen the size is 0 by 0, and the origin becomes minus half the window's
    // width and height.
    const QSize taille = ecran ? ecran->geometry().size() : QSize(0, 0);
    QRect exterieur(QPoint((taille.width() - fenetre_->width()) / 2,
                           (taille.height() - fenetre_->height()) / 2),
                    fenetre_->size());
    fenetre_->premiereBoite()->setFocus();

    const LigneCommande ligne = LigneCommande::analyse(ligneCommande);
    if (ligne.carte) {
        etat_.FicheClient = ligne.FicheClient;
        // Only the trimmed path is tested and resolved: started from /home/u, "clients/a.vcf"
        // becomes /home/u/clients/a.vcf.
        const QString chemin = ligne.FicheClient.trimmed();
        if (!chemin.isEmpty() && QDir::isRelativePath(chemin))
            etat_.FicheClient = depart.absoluteFilePath(chemin);
        // Top and left come in twips; 0 keeps the centred value on that axis only.
        if (ligne.haut != 0)
            exterieur.moveTop(Twips::px(ligne.haut));
        if (ligne.gauche != 0)
            exterieur.moveLeft(Twips::px(ligne.gauche));
        fenetre_->travailleSurLaDemande();
        fenetre_->litFiche(etat_.FicheClient.trimmed());
    }
    new PlaceCadre(fenetre_.get(), exterieur);
    fenetre_->show();
}
