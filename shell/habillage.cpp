#include "shell/habillage.h"

#include "platform/picturefile.h"
#include "platform/textfile.h"
#include "platform/winvalues.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>

namespace {

// The folder of the same name in `parent` when `stocke` is missing and that one exists.
QString retrouve(const QString& stocke, const QString& parent, const QString& nom) {
    if (stocke.trimmed().isEmpty() || QFileInfo(stocke).isDir())
        return stocke;
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return stocke;
    const QString propre = QDir(parent).filePath(nom);
    return QFileInfo(propre).isDir() ? propre : stocke;
}

QString dernierNom(const QString& chemin) {
    return QFileInfo(QDir::cleanPath(chemin.trimmed())).fileName();
}

} // namespace

QString Habillage::skinRetrouve(const QString& stocke, const QString& dossierProgramme) {
    return retrouve(stocke, dossierSkins(dossierProgramme), dernierNom(stocke));
}

QString Habillage::iconesRetrouve(const QString& stocke, const QString& dossierProgramme) {
    const QString propre = dossierIcones(dossierProgramme);
    return retrouve(stocke, QFileInfo(propre).path(), QFileInfo(propre).fileName());
}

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
