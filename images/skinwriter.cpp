/*
 * Turns the built-in pictures into the default skin's files. It creates both folders, then writes
 * nine bitmaps, two tray icons, one icon for each tool and, last, the colour file. Every file goes
 * through writeBytes, so a failure anywhere sets error_ to name the failing path. write() then
 * returns false at once, and no later file is written, the colour file included.
 */
#include "images/skinwriter.h"

#include "images/icowriter.h"
#include "images/toolicons.h"
#include "shell/fichiersskin.h"
#include "widgets/artwork.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <utility>

namespace {

// Bitmaps have no transparency: small pictures are laid on the white of the lists they show in.
QImage onWhite(const QImage& image) {
    // Format_RGB32 holds no alpha, so drawImage blends each partly transparent pixel with the
    // white fill under it.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

SkinWriter::SkinWriter(QString programFolder) : folder_(std::move(programFolder)) {}

bool SkinWriter::makeFolder(const QString& path) {
    if (QDir().mkpath(path))
        return true;
    error_ = QStringLiteral("cannot create the folder %1").arg(path);
    return false;
}

bool SkinWriter::writeBytes(const QString& path, const QByteArray& bytes) {
    // Written beside the target and renamed over it, so no reader ever sees half a file.
    QSaveFile file(path);
    // The checks run left to right and stop at the first failure, so commit() is reached only
    // after every byte was written. A QSaveFile that is never committed leaves the target
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error_ = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool SkinWriter::writeBmp(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // The picture is encoded in memory first, so an encoding failure is told apart from a write
    // failure and no file is touched. The conversion drops any alpha the picture had.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        error_ = QStringLiteral("cannot encode %1").arg(path);
        return false;
    }
    return writeBytes(path, bytes);
}

bool SkinWriter::write() {
    const QString skin = FichiersSkin::dossierDefaut(folder_);
    const QString icons = FichiersSkin::dossierIcones(folder_);
    if (!makeFolder(skin) || !makeFolder(icons))
        return false;
    const QDir skinDir(skin);
    const QDir iconDir(icons);

    using F = FichiersSkin::Fichier;
    // Each entry pairs a skin file with its picture. Only the two folder pictures are flattened on
    // white; the others reach writeBmp's conversion unchanged.
    const std::pair<F, QImage> bitmaps[] = {
        {F::Fond, Artwork::header()},
        {F::Ouvrir, Artwork::tabClosed()},
        {F::Fermer, Artwork::tabOpen()},
        {F::Bouton1, Artwork::launchButton(1)},
        {F::Bouton2, Artwork::launchButton(2)},
        {F::Bouton3, Artwork::launchButton(3)},
        {F::Bouton4, Artwork::launchButton(4)},
        {F::Folder1, onWhite(Artwork::folderClosed())},
        {F::Folder2, onWhite(Artwork::folderOpen())},
    };
    for (const auto& [fichier, image] : bitmaps)
        if (!writeBmp(skinDir.filePath(FichiersSkin::nom(fichier)), image))
            return false;

    // The bool is trayImage's open argument: false for OuvrirIco, true for FermerIco. Each icon
    // holds a 32-pixel picture, then a 16-pixel one.
    const std::pair<F, bool> trayIcons[] = {{F::OuvrirIco, false}, {F::FermerIco, true}};
    for (const auto& [fichier, open] : trayIcons) {
        const QByteArray ico =
            IcoWriter::build({Artwork::trayImage(open, 32), Artwork::trayImage(open, 16)});
        if (!writeBytes(skinDir.filePath(FichiersSkin::nom(fichier)), ico))
            return false;
    }

    // Tool 0 becomes "calculatrice.ico" in the icons folder, not in the skin folder.
    for (int i = 0; i < ToolIcons::count(); ++i) {
        const QString name = ToolIcons::name(i) + QStringLiteral(".ico");
        // 32 pixels first: the size the tools bar shows by default, and the one a reader that
        // takes a single picture gets.
        const QByteArray ico = IcoWriter::build(
            {ToolIcons::icon(i, 32), ToolIcons::icon(i, 16), ToolIcons::icon(i, 48)});
        if (!writeBytes(iconDir.filePath(name), ico))
            return false;
    }

    // The number is written as decimal text ending in CR LF.
    return writeBytes(skinDir.filePath(FichiersSkin::nom(F::Couleur)),
                      QByteArray::number(Artwork::kBackgroundNumber) + "\r\n");
}
