#pragma once

#include "platform/registry.h"

// Answers the registry paths from the Linux desktop: the documents folder from the XDG user
// folders, the startup folder from the XDG autostart folder, an extension's Open With entry
// from the default application for its type, and an application's open command from its desktop
// entry. Everything else (App Paths, the search page) is missing.
class LinuxRegistry : public Registry {
  public:
    std::optional<QString> regRead(const QString& path) const override;

    static QString autostartFolder();
};
