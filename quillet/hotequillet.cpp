/*
 * After a save, the host simply closes the window it is given.
 */
#include "quillet/hotequillet.h"

#include <QWidget>

void HoteQuillet::fermeApresEnregistrement(QWidget& fenetre) {
    fenetre.close();
}
