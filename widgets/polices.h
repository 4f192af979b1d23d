#pragma once

#include <QFont>
#include <QString>

class QLabel;

// The faces the windows were drawn with: "MS Sans Serif" 8 points and "Tahoma". Debian's
// fonts-wine package holds metric-compatible faces of both, in a folder outside the font search
// path: they join the program's fonts the first time a window asks for one. Where they are
// missing the desktop's nearest face stands in, and ajuste() keeps each caption within its
// control all the same.
class Polices {
  public:
    // "MS Sans Serif" 8 points: 11 pixels at the 96 dots per inch the layouts were drawn at.
    static QFont msSansSerif(int pixels = 11);
    static QFont tahoma(int pixels);
    // The same face, only named: nothing is read. Adding the faces starts the desktop's whole
    // font configuration, which a window with no caption on screen does not need yet: such a
    // window takes this one and calls charge() before it builds or measures its first caption.
    static QFont msSansSerifNommee(int pixels = 11);

    // Adds the faces to the program's fonts, the first time only.
    static void charge();

    // Shrinks the label's face a pixel at a time, down to 6, until its caption fits the label:
    // its width and height, or for a word-wrapped label the height its lines take. A face with
    // no smaller size (a bitmap face) gives way to Tahoma. A caption that fits is left as it is.
    static void ajuste(QLabel* label);

    // The folder the faces are read from.
    static QString dossier() { return QStringLiteral("/usr/share/wine/fonts"); }
};
