#pragma once

#include <QString>
#include <optional>

// Checks of the values typed in the preferences before they are applied: the settings file holds
// one line per value and gives back at most 254 characters of it.
class ControleValeurs {
  public:
    static constexpr int kLongueurMax = 254;

    // The text without its line breaks: a path pasted with its line end keeps its characters
    // and loses the break, which no folder name and no settings line could hold.
    static QString sansSautsDeLigne(const QString& texte);
    // True when the value would be read back cut.
    static bool tropLong(const QString& texte) { return texte.size() > kLongueurMax; }
    // The message shown when a value is refused for its length.
    static QString messageTropLong(const QString& champ);
};
