#pragma once

#include <QString>
#include <optional>

// The desktop's MIME and default-application database (GIO, loaded on first use): which
// application opens a file name's type, and an application's command line. Without GIO every
// lookup is missing.
class DesktopApps {
  public:
    // The desktop-entry id ("org.gnome.TextEditor.desktop") of the default application for the
    // type of files ending in the extension (".odt"); nullopt when the type is unknown or has
    // no default application.
    static std::optional<QString> defaultApplication(const QString& extension);
    // The desktop entry's command line, each file or URL field code (%f %F %u %U) written as
    // "%1" in double quotes and the other field codes removed; nullopt when there is no such
    // entry (or its program is missing).
    static std::optional<QString> commandLine(const QString& desktopId);
    // The field codes of an Exec line rewritten as above.
    static QString withWindowsArgument(const QString& exec);
};
