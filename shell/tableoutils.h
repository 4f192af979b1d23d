#pragma once

#include <QString>
#include <array>

// One tool entry of the tools bar, as stored in a "Choix<n>" section of the settings file.
struct EntreeOutil {
    QString IconeOutil;
    QString TitreOutil;
    QString CommandeOutil;
    QString TypeOutil; // "exe" for a program; anything else is a web entry
};

// The tool-entry table: entries 1 to 99 are elements 0 to 98; the module's NbOutils says how
// many are in use, packed from the first.
using TableOutils = std::array<EntreeOutil, 99>;
