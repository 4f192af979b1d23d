#pragma once

#include "shell/tableoutils.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Reads the tool entries from the "Choix1" ... "Choix99" sections of the settings file. The
// list ends at the first section that is missing or has an empty key: the sections behind it
// stay in the file, unread.
class LecteurOutils {
  public:
    static constexpr int kMaxOutils = 99;

    // Fills the table from its first slot and returns the number of entries read. The values
    // are kept as read (not trimmed); slots above the count are left as they were.
    static std::int16_t lit(const QString& settingsPath, TableOutils& table);
    static std::int16_t litLignes(const QStringList& lignes, TableOutils& table);
};
