#pragma once

#include <QString>

// The one trimming rule for text values.
class TexteWin {
  public:
    // The text without the spaces at its very start and end: other blanks (tabs, line breaks)
    // stay, since they may be part of the value.
    static QString trim(const QString& text) {
        qsizetype debut = 0;
        qsizetype fin = text.size();
        while (debut < fin && text.at(debut) == u' ')
            ++debut;
        while (fin > debut && text.at(fin - 1) == u' ')
            --fin;
        return text.mid(debut, fin - debut);
    }
};
