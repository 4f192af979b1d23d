#pragma once

#include <QString>
#include <cstdint>

// Quillet's command line: the card file's path, optionally followed by ";" and the window's top,
// then by another ";" and its left, in twips; the whole may stand within double quotes.
class LigneCommande {
  public:
    // The line as the program received it: its arguments (after the program's name) joined by
    // single blanks, each keeping its bytes, so that a path whose name is not UTF-8 still names
    // its very file (see CheminOctets::chemin).
    static QString depuisArguments(int argc, const char* const* argv);

    // Cuts the line. A line that is empty once trimmed and rid of its opening quote names no card.
    static LigneCommande analyse(const QString& ligne);

    // False when the line named no card: the window then works through its dialogs.
    bool carte = false;
    // The card's path as cut from the line, not trimmed.
    QString FicheClient;
    // 0 leaves the window at its centred place; values that do not read as a 16-bit whole number
    // are left at 0.
    std::int16_t haut = 0;
    std::int16_t gauche = 0;
};
