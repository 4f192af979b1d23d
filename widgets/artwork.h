#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures built into the programs: the default skin, the shared pointer, close box, tick and
// cross, the tree's folders, the stopwatch digits and the about picture (the tool icons, which only
// the companion draws, are its own). Every
// picture is painted here at run time, so no binary picture lives in the source tree. Sizes are in
// pixels.
//
// The QIcon and QCursor functions need the application object (QGuiApplication); the QImage ones
// do not.
//
// Pictures that a skin may replace or that are saved as BMP (header, tab strip, launch buttons,
// close picture, digits, about picture) are opaque; the pictures shown over other controls (tick,
// cross, button faces, folders, tray pictures) have a transparent ground.
class Artwork {
  public:
    // The default skin's background colour, (231, 223, 231), as the colour number (red in the
    // low byte) that "couleur.txt" holds.
    static constexpr unsigned kBackgroundNumber = 15196135;

    // The main window's header: 248 x 85.
    static QImage header();
    // The tab strip: 20 x 84, folded window (arrow pointing left) and open window (pointing right).
    static QImage tabClosed();
    static QImage tabOpen();
    // Launch buttons 40 x 40: 1 time spent, 2 client card, 3 client folder, 4 tools.
    // Any other index gives a plain 40 x 40 tile.
    static QImage launchButton(int index);
    // The close box of every docked window: 13 x 13.
    static QImage closePicture();

    // Tray pictures: folded window (opens the menu) and open window (folds it), at 16 and 32 px.
    static QIcon trayClosed();
    static QIcon trayOpen();
    static QImage trayImage(bool open, int size);
    // The about box's picture: 330 x 191.
    static QImage aboutPicture();
    // The program's own icon (window icon, about box, default picture of a tool entry).
    static QIcon programIcon();
    static QImage programImage(int size);

    // The folder tree's pictures: 16 x 16.
    static QImage folderClosed();
    static QImage folderOpen();
    // Accept and cancel pictures: 16 x 16.
    static QImage tick();
    static QImage cross();
    // A button face of the given size: a tick and a word beside it, both centred ("VALIDER",
    // "Enregistrer" in green; "Supprimer" with a red tick). Needs the application object (text).
    static QImage tickWithWord(const QString& word, bool red, QSize size);
    // Browse for a file: a page under a magnifier, 16 x 16.
    static QImage browse();
    // The pointer of every clickable picture: 32 x 32, hot spot 12, 1.
    static QCursor pointer();
    static QImage pointerImage();

    // Stopwatch digits 0 to 9: 15 x 24, seven segments in dark blue on a light ground.
    // A value outside 0..9 gives the blank ground.
    static QImage digit(int d);
    // The two-dot separator between hours, minutes and seconds: 9 x 24.
    static QImage separator();
};
