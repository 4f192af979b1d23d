#pragma once

#include "shell/parametres.h"

#include <QString>

class Registry;

// Which program opens a file of a given extension: the user's document-type table first, then
// the desktop's own pairing as the registry reader answers it. Nothing is kept between calls.
class ProgrammeAssocie {
  public:
    // The program part of a command line (a program path or name, possibly quoted, possibly
    // followed by arguments), or an empty text when no program is known. `extension` holds its
    // leading dot, in any case, blanks around allowed. `windir` replaces a leading
    // "%SystemRoot%" of a registered open command.
    static QString pour(const QString& extension, const TableExt& table, const Registry& registry,
                        const QString& windir = qEnvironmentVariable("windir"));
};
