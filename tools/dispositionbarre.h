#pragma once

#include <cstdint>

// Where the tools bar puts its entries, in twips: one icon under the other with a 20-twip gap,
// each title centred on its icon to its right.
class DispositionBarre {
  public:
    static constexpr int kLargeur = 3720;
    static constexpr int kGaucheIcone = 250;
    static constexpr int kHautPremiere = 150;
    static constexpr int kEcart = 20;

    // The icon's side in twips from the icon size in pixels; a size outside 16 ... 256 pixels
    // is taken as 32.
    static int coteIcone(std::int16_t taillePixels);
    // Top of icon j (1 for the first).
    static int hautIcone(int j, int cote);
    static int gaucheTitre(int cote);
    // Top of a title of the given height beside icon j.
    static int hautTitre(int j, int cote, int hauteurTitre);
    // The bar's height: every icon with its gap, and below the last one the same margin as
    // above the first. Without the gaps the bar would cut its last entry from 9 entries on.
    // With no entry the bar is 300 twips high.
    static int hauteurBarre(int nbOutils, int cote);
};
