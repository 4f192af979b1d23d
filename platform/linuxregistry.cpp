#include "platform/linuxregistry.h"

#include "platform/desktopapps.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
bool samePath(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The part of `path` between a prefix and a suffix that `make` puts around a name, matched
// without regard to case; nullopt when the path has another shape.
template <typename Make> std::optional<QString> nameIn(const QString& path, Make make) {
    const QString marker = QStringLiteral("\x01");
    const QString shape = make(marker);
    const qsizetype at = shape.indexOf(marker);
    const QString prefix = shape.left(at);
    const QString suffix = shape.mid(at + marker.size());
    if (path.size() <= prefix.size() + suffix.size() ||
        !path.startsWith(prefix, Qt::CaseInsensitive) ||
        !path.endsWith(suffix, Qt::CaseInsensitive))
        return std::nullopt;
    return path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
}
} // namespace

QString LinuxRegistry::autostartFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

std::optional<QString> LinuxRegistry::regRead(const QString& path) const {
    if (samePath(path, RegistryPaths::kPersonal)) {
        // Qt reads the desktop's user-folders file with an open that waits on a named pipe:
        // only a regular file (or none) is left to it. Anything else there names no folder,
        // and the documents folder is the default one.
        const QByteArray userDirs = QFile::encodeName(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/user-dirs.dirs"));
        struct stat info {};
        if (::stat(userDirs.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return QDir::homePath() + QStringLiteral("/Documents");
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty())
            return std::nullopt;
        return documents;
    }
    if (samePath(path, RegistryPaths::kStartup))
        return autostartFolder();
    if (const auto extension = nameIn(path, RegistryPaths::openWithList))
        return DesktopApps::defaultApplication(*extension);
    if (const auto program = nameIn(path, RegistryPaths::openCommand))
        return DesktopApps::commandLine(*program);
    return std::nullopt;
}
