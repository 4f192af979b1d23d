#include "prefs/onglet.h"

#include "widgets/twips.h"

#include <QWidget>

#include <algorithm>

Onglet::Onglet(ShellModule& module, int decalageOnglet, QObject* parent)
    : QObject(parent), module_(module), decalageOnglet_(decalageOnglet) {}

void Onglet::placeDansOnglet(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(Twips::px(left), std::max(0, Twips::px(top) - decalageOnglet_),
                         Twips::px(width), Twips::px(height));
}
