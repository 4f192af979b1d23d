#include "widgets/imagecadregroupe.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include <cstddef>

namespace {

// A number as Qt writes it into the name: its bytes in the machine's order (from the lowest on
// the machines the program runs on), each as two hexadecimal digits, the low one first.
template <typename Nombre> QString hexadecimal(Nombre nombre) {
    static constexpr char kChiffres[] = "0123456789abcdef";
    QString texte;
    for (std::size_t i = 0; i < sizeof(Nombre); ++i) {
        const auto octet = static_cast<unsigned>((nombre >> (8 * i)) & 0xff);
        texte += QLatin1Char(kChiffres[octet & 0xf]);
        texte += QLatin1Char(kChiffres[octet >> 4]);
    }
    return texte;
}

} // namespace

QString ImageCadreGroupe::cle(const QString& fichier) {
    const QFileInfo info(fichier);
    // The file's path, its time of change in seconds, its size, and the kind of pixmap read (0,
    // the ordinary one).
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           hexadecimal(static_cast<quint32>(info.lastModified().toSecsSinceEpoch())) +
           hexadecimal(static_cast<quint64>(info.size())) + hexadecimal(quint32{0});
}

QPixmap ImageCadreGroupe::prepare() {
    // Each card window asks: the picture is read once, then found where the style finds it.
    const QString nom = cle(chemin());
    if (QPixmap deja; QPixmapCache::find(nom, &deja))
        return deja;
    QFile fichier(chemin());
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QImageReader lecteur(&fichier, "png");
    lecteur.setAutoDetectImageFormat(false);
    const QImage image = lecteur.read();
    if (image.isNull())
        return {};
    const QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(nom, pixmap);
    return pixmap;
}
