#include "shell/habillage.h"

#include "platform/picturefile.h"
#include "platform/textfile.h"
#include "platform/winvalues.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>

QString Habillage::chemin(Fichier fichier) const {
    return QDir(dossier_).filePath(nom(fichier));
}

std::optional<QPixmap> Habillage::image(Fichier fichier) const {
    if (dossier_.isEmpty())
        return std::nullopt;
    const QFileInfo info(chemin(fichier));
    // Looking at the file does not open it: a pipe is then refused by the reader.
    const QString cle = QStringLiteral("varnotek-skin:%1:%2:%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    QPixmap picture;
    if (QPixmapCache::find(cle, &picture))
        return picture;
    // A skin's pictures are BMP files; one in another format is read all the same.
    QImage lue = PictureFile::read(info.filePath(), "bmp");
    if (lue.isNull())
        return std::nullopt;
    picture = QPixmap::fromImage(std::move(lue));
    QPixmapCache::insert(cle, picture);
    return picture;
}

std::optional<QIcon> Habillage::icone(Fichier fichier) const {
    if (dossier_.isEmpty())
        return std::nullopt;
    QIcon lue = PictureFile::readIcon(chemin(fichier));
    if (lue.isNull())
        return std::nullopt;
    return lue;
}

std::optional<QColor> Habillage::couleur() const {
    const auto lignes = TextFile::readLines(chemin(Fichier::Couleur));
    if (!lignes || lignes->isEmpty())
        return std::nullopt;
    return WinValues::colourFromText(lignes->first().section(QLatin1Char(','), 0, 0).trimmed());
}
