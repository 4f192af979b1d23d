#pragma once

#include "shell/parametres.h"

#include <QDate>
#include <QString>

// The new-document panel's rules: the type's extension, the proposed name, the checks on a
// typed name and the creation of the empty file.
class NouveauDocument {
  public:
    // ExtNom of the first slot, 1 to 10, whose type equals `type`, both trimmed and in upper
    // case; every slot counts, also those that do not allow creation. "" when none matches.
    static QString extensionDuType(const TableExt& table, const QString& type);

    // The matter's name followed by the date as yyyymmdd.
    static QString nomPropose(const QString& dossier, const QDate& date);

    // The file name made of the typed name without its blanks around, and the extension.
    static QString nomFichier(const QString& nomTape, const QString& extension);

    // Why a typed name cannot be used in the current folder, or "" when it can: a name that
    // would leave the folder ("/", ".", "..", a NUL character), or a file name left empty.
    static QString refus(const QString& nomTape, const QString& extension);

    // Creates `chemin` empty when no file of that name exists; an existing one keeps its
    // content. True when the file exists afterwards.
    static bool cree(const QString& chemin);
};
