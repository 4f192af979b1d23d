#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QAbstractButton;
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
    // "Comic Sans MS", or where the desktop lacks it Debian's face drawn to its measures.
    static QFont comicSansMS(qreal points);

    // The face in bold as the user must see it. The bitmap "MS Sans Serif" has no bold and
    // would draw the caption plain: a face with no bold of its own gives way to Tahoma's bold
    // at the same size. Back to plain is the caption's own face, not this one unbolded.
    static QFont gras(QFont police);

    // One face for a row of captions that must look alike (the letter strip): the largest
    // size, from the labels' own face down, at which every caption fits its label, plain and
    // in bold. As ajuste(), a face with no smaller size gives way to Tahoma.
    static QFont communeA(const QList<QLabel*>& labels);

    // Adds the faces to the program's fonts, the first time only.
    static void charge();

    // Whether the caption fits its label: the width and height its face needs, and every glyph
    // whole above and below the line where the label draws it.
    static bool tient(const QLabel* label);

    // Shrinks the label's face a pixel at a time, down to 6, until its caption fits the label:
    // its width and height, or for a word-wrapped label the height its lines take. A face with
    // no smaller size (a bitmap face) gives way to Tahoma. A caption that fits is left as it is.
    static void ajuste(QLabel* label);
    // Whether a button's caption fits the room its button gives it: beside its mark for an
    // option or check box, else the width the button asks for within the width it has.
    static bool tient(const QAbstractButton* bouton);
    // The same shrinking for a button's caption.
    static void ajuste(QAbstractButton* bouton);

    // The folder the faces are read from.
    static QString dossier() { return QStringLiteral("/usr/share/wine/fonts"); }
};
