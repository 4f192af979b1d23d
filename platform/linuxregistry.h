#pragma once

#include "platform/registry.h"

// Answers the registry paths from the Linux desktop: the documents folder from the XDG user
// folders, the startup folder from the XDG autostart folder. Everything else is missing.
class LinuxRegistry : public Registry {
  public:
    std::optional<QString> regRead(const QString& path) const override;

    static QString autostartFolder();
};
