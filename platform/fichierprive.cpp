/*
 * Keeps the program's temporary files in the user's runtime folder, and writes and reads one back
 * through a single descriptor that is opened exclusively and never follows a link. The helpers
 * loop over write and read until everything has moved, and they retry a call that a signal
 * interrupted.
 */
#include "platform/fichierprive.h"

#include "platform/descripteur.h"

#include "platform/cheminoctets.h"
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes the whole buffer; false on any failure.
bool ecritTout(int fd, const QByteArray& octets) {
    qsizetype fait = 0;
    while (fait < octets.size()) {
        const ssize_t n =
            ::write(fd, octets.constData() + fait, static_cast<std::size_t>(octets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would make this loop run for ever, so it counts as a failure, the
        // same as an error.
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

std::optional<QByteArray> litTout(int fd) {
    QByteArray octets;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        // At end of file the data read so far is returned, which is empty for an empty file.
        if (n == 0)
            return octets;
        octets.append(tampon, n);
    }
}

} // namespace

QString FichierPrive::chemin(const QString& nom) {
    QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // When $XDG_RUNTIME_DIR is unset, relative or not a folder, the cache folder is used instead
    // and is made if it is missing.
    if (dossier.isEmpty() || !QDir::isAbsolutePath(dossier) || !QFileInfo(dossier).isDir()) {
        dossier = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(dossier);
    }
    return QDir(dossier).filePath(nom);
}

std::optional<QByteArray> FichierPrive::ecritPuisRelit(const QString& fichier,
                                                       const QByteArray& contenu) {
    const QByteArray chemin = CheminOctets::octets(fichier);
    // A missing file (ENOENT) is fine; any other unlink failure gives up before the open.
    if (::unlink(chemin.constData()) != 0 && errno != ENOENT)
        return std::nullopt;
    // A name that exists again (a link planted since the unlink) makes the open fail rather
    // than write through it.
    const Descripteur fd(
        ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid() || !ecritTout(fd.get(), contenu) || ::lseek(fd.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    auto relu = litTout(fd.get());
    // A shorter read-back means the file did not keep all of contenu, so nothing is returned.
    if (!relu || relu->size() != contenu.size())
        return std::nullopt;
    return relu;
}
