#include "tools/dispositionbarre.h"

int DispositionBarre::coteIcone(std::int16_t taillePixels) {
    const int pixels = taillePixels < 16 || taillePixels > 256 ? 32 : taillePixels;
    return pixels * 15;
}

int DispositionBarre::hautIcone(int j, int cote) {
    return (cote + kEcart) * (j - 1) + kHautPremiere;
}

int DispositionBarre::gaucheTitre(int cote) {
    return kGaucheIcone + cote + 50;
}

int DispositionBarre::hautTitre(int j, int cote, int hauteurTitre) {
    return hautIcone(j, cote) + cote / 2 - (hauteurTitre + 1) / 2;
}

int DispositionBarre::hauteurBarre(int nbOutils, int cote) {
    if (nbOutils <= 0)
        return 300;
    // The last icon's bottom, then the top margin again; for one entry this is the 300 twips
    // of the empty bar plus the icon.
    return hautIcone(nbOutils, cote) + cote + kHautPremiere;
}
