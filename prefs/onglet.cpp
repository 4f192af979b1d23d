/*
 * Places the tabs' controls from twips measured from the top of the whole tab control, and builds
 * the red captions and hidden VALIDER buttons they share.
 */
#include "prefs/onglet.h"

#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

Onglet::Onglet(ShellModule& module, int decalageOnglet, QObject* parent)
    : QObject(parent), module_(module), decalageOnglet_(decalageOnglet) {}

void Onglet::placeDansOnglet(QWidget* control, int left, int top, int width, int height) {
    // The tab strip's height comes off the top, clamped at 0. For example, a top of 20 px under a
    // 25 px strip lands at 0, not at -5.
    control->setGeometry(Twips::px(left), std::max(0, Twips::px(top) - decalageOnglet_),
                         Twips::px(width), Twips::px(height));
}

QLabel* Onglet::legende(QWidget* page, const char* nom, const QString& texte, int left, int top,
                        int width, int height) {
    QLabel* label = Controles::etiquette(page, nom, texte, Couleurs::kRougeFonce);
    placeDansOnglet(label, left, top, width, height);
    return label;
}

BoutonImage* Onglet::boutonValider(QWidget* page, const char* nom, int top) {
    constexpr int kLargeur = 1455;
    constexpr int kHauteur = 435;
    BoutonImage* bouton = Controles::bouton(
        page, nom, QRect(),
        Controles::coche(QStringLiteral("VALIDER"), Twips::size(kLargeur, kHauteur)));
    placeDansOnglet(bouton, 1050, top, kLargeur, kHauteur);
    // The tab's change handlers show it once a field differs from memory.
    bouton->hide();
    return bouton;
}
