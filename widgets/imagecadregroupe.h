#pragma once

#include <QPixmap>
#include <QString>

// The picture the Fusion style draws a group box's frame from, one of its own resources. The
// style reads it by its path alone, without naming its format, and Qt's reader then loads every
// picture plugin to ask each whether it reads the file, before its own PNG reader does: the
// first frame a window draws would pay for loading them all. Read beforehand in its format and
// put where the style looks first, the pixmap cache, under the name Qt keeps a file's picture by,
// it is found there and no plugin is loaded. The plugins stay for the pictures that need them.
class ImageCadreGroupe {
  public:
    static QString chemin() {
        return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    }

    // Reads the picture in its format and puts it into the pixmap cache, unless it is there
    // already; returns it, a null pixmap when the style has no such picture.
    static QPixmap prepare();

    // The name the pixmap cache keeps the picture of a file read by path under.
    static QString cle(const QString& fichier);
};
