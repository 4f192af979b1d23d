/*
 * Reads a picture or an icon from a file. The file's bytes are read through TextFile::readBytes
 * with the limit PictureFile::kMaxBytes and then decoded from memory.
 */
#include "platform/picturefile.h"

#include "platform/textfile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <optional>

namespace {

std::optional<QByteArray> octets(const QString& path) {
    return TextFile::readBytes(path, PictureFile::kMaxBytes);
}

QImage decode(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // A given format is tried first without guessing; if that fails, the buffer is rewound and the
    // reader detects the format from the bytes.
    if (format) {
        QImageReader lecteur(&buffer, format);
        lecteur.setAutoDetectImageFormat(false);
        if (QImage image = lecteur.read(); !image.isNull())
            return image;
        buffer.seek(0);
    }
    QImageReader lecteur(&buffer);
    return lecteur.read();
}

} // namespace

QImage PictureFile::read(const QString& path, const char* format) {
    const auto bytes = octets(path);
    // An unreadable file gives a null QImage.
    return bytes ? decode(*bytes, format) : QImage();
}

QIcon PictureFile::readIcon(const QString& path) {
    const auto bytes = octets(path);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lecteur(&buffer);
    QIcon icone;
    // At most as many pictures as the file says it holds: a reader that cannot jump would
    // otherwise give the first one for ever.
    const int nombre = std::max(lecteur.imageCount(), 1);
    // Each picture that decodes adds one pixmap to the icon; one that fails is skipped and the
    // next is tried.
    for (int i = 0; i < nombre; ++i) {
        if (const QImage image = lecteur.read(); !image.isNull())
            icone.addPixmap(QPixmap::fromImage(image));
        if (!lecteur.jumpToNextImage())
            break;
    }
    return icone;
}
