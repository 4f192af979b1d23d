#include "platform/linuxregistry.h"

#include <QDir>
#include <QStandardPaths>

namespace {
bool samePath(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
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
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty())
            return std::nullopt;
        return documents;
    }
    if (samePath(path, RegistryPaths::kStartup))
        return autostartFolder();
    return std::nullopt;
}
