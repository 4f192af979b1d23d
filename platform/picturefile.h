#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Every picture the program shows from a file (skin pictures, tray icons, tool icons) is read
// here. Only a regular file is read, and opening it never waits: a named pipe or a device where
// a picture is expected would otherwise freeze the program for good. Such a path, a missing
// file and a file that holds no picture all read as no picture.
class PictureFile {
  public:
    // The most a picture file is read to: Qt refuses larger decoded pictures anyway.
    static constexpr qint64 kMaxBytes = 256 * 1024 * 1024;

    // The file's first picture; a null image when there is none. With a format ("bmp"), the
    // file is read in that format first, which spares loading every picture plugin only to
    // learn that none claims it, then in any format.
    static QImage read(const QString& path, const char* format = nullptr);
    // Every picture of the file (an icon file holds several sizes); a null icon when there is
    // none.
    static QIcon readIcon(const QString& path);
};
