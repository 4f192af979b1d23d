#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Builds an icon file (.ico) holding one or more pictures, each stored as a 32-bit bitmap with
// its alpha channel and a transparency mask: the classic layout that every icon reader takes.
class IcoWriter {
  public:
    // The whole file; empty when there is no picture or one is null or larger than 256 pixels.
    static QByteArray build(const QList<QImage>& images);
};
