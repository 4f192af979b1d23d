#pragma once

#include <QPixmap>

// The card window's own pictures, painted at run time: the card icon, the banner, the Open
// button and the four clipboard glyphs. Sizes in pixels.
class ImagesFiche {
  public:
    static QPixmap icone(int cote);
    static QPixmap banniere(int largeur, int hauteur);
    static QPixmap boutonOuvrir(int largeur, int hauteur);
    // 0 cut, 1 copy, 2 append copy, 3 paste.
    static QPixmap pressePapier(int index, int cote);
};
