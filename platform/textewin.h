#pragma once

#include <QString>

// Text values as the Windows program handles them.
class TexteWin {
  public:
    // The text without the spaces at its very start and end, as the Windows program trims a
    // value: other blanks (tabs, line breaks) stay.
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
