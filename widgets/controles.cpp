/*
 * Builds labels, hints and picture buttons with the settings the windows share; the QImage
 * overload of bouton and boutonCoche both end in the pixmap overload, which sets the name, place,
 * picture and relief.
 */
#include "widgets/controles.h"

#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/couleurs.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QLabel>

#include <algorithm>

QLabel* Controles::etiquette(QWidget* parent, const QString& nom, const QString& texte,
                             const QColor& couleur) {
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    // An empty text leaves the new label's text unset.
    if (!texte.isEmpty())
        label->setText(texte);
    if (couleur.isValid())
        Peinture::texte(label, couleur);
    return label;
}

void Controles::auTexte(QLabel* label, int gauche, int haut, std::optional<int> boite) {
    label->move(Twips::px(gauche), Twips::px(haut));
    label->adjustSize();
    if (!boite)
        return;
    // Cut to the room up to the box's left edge less 15 twips: with gauche 120 and boite 1500, at
    // most Twips::px(1365) wide.
    label->resize(std::min(label->width(), Twips::px(*boite - gauche - 15)), label->height());
    Polices::ajuste(label);
}

QLabel* Controles::bulle(QWidget* parent, const QString& nom) {
    QLabel* label = etiquette(parent, nom);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    Peinture::fond(label, Couleurs::kJauneBulle);
    // Tracking lets pointer moves reach the hint without a button pressed.
    label->setMouseTracking(true);
    label->hide();
    return label;
}

BoutonImage* Controles::bouton(QWidget* parent, const QString& nom, const QRect& place,
                               const QPixmap& image, Relief relief) {
    auto* b = new BoutonImage(parent);
    b->setObjectName(nom);
    if (!place.isNull())
        b->setGeometry(place);
    b->setPicture(image);
    // Relief::Plat keeps the button's defaults: a bevel of 0, not raised.
    if (relief == Relief::Releve) {
        b->setBevelWidth(1);
        b->setRaised(true);
    }
    return b;
}

BoutonImage* Controles::bouton(QWidget* parent, const QString& nom, const QRect& place,
                               const QImage& image, Relief relief) {
    return bouton(parent, nom, place, QPixmap::fromImage(image), relief);
}

QPixmap Controles::coche(const QString& mot, QSize taille, bool rouge) {
    // The picture is 4 pixels smaller each way, two per side for the bevel: an 80 x 24 button gets
    // a 76 x 20 picture.
    return QPixmap::fromImage(Artwork::tickWithWord(mot, rouge, taille - QSize(4, 4)));
}

BoutonImage* Controles::boutonCoche(QWidget* parent, const QString& nom, const QString& mot,
                                    const QRect& place) {
    // The tick picture takes the size of `place`, the button's own geometry.
    return bouton(parent, nom, place, coche(mot, place.size()));
}
