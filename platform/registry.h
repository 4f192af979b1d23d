#pragma once

#include <QString>
#include <optional>

// Read-only access to the few registry values the program asks for, each by its full path
// ("HKEY_CURRENT_USER\Software\...\Personal"). A missing value is nullopt, never an empty text.
class Registry {
  public:
    virtual ~Registry() = default;
    virtual std::optional<QString> regRead(const QString& path) const = 0;
};

// Value paths that the program reads.
namespace RegistryPaths {
inline const QString kPersonal = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell "
    "Folders\\Personal");
inline const QString kStartup = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
    "Folders\\Startup");
inline const QString kSearchPage =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\Main\\Search Page");
// The Open With list's entry "a" for an extension (with its leading dot): a program name.
inline QString openWithList(const QString& extension) {
    return QStringLiteral(
               "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
               "FileExts\\") +
           extension + QStringLiteral("\\OpenWithList\\a");
}
// The default value of a program's registered application path.
inline QString appPath(const QString& program) {
    return QStringLiteral(
               "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") +
           program + QStringLiteral("\\");
}
// The default value of a program's open command.
inline QString openCommand(const QString& program) {
    return QStringLiteral("HKEY_CLASSES_ROOT\\Applications\\") + program +
           QStringLiteral("\\shell\\Open\\command\\");
}
} // namespace RegistryPaths
