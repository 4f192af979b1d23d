#pragma once

#include "shell/parametres.h"

#include <QString>
#include <QStringList>

// The slot rules of the document-type editor over the program-wide table: the listed entries
// are the slots from the first up to the first blank extension.
class EditeurExtensions {
  public:
    enum class Refus { Aucun, SansExtension, TableComplete };
    struct Resultat {
        Refus refus = Refus::Aucun;
        int position = -1; // the listed entry stored into, counting from 0
    };

    explicit EditeurExtensions(TableExt& table) : table_(table) {}

    // The listed extensions, trimmed.
    QStringList liste() const;
    int nombre() const { return static_cast<int>(liste().size()); }
    // An extension as it is stored: without line breaks, trimmed, with its leading dot, which
    // the lookup needs to match a file.
    static QString normalise(const QString& nom);
    // The listed entry holding this extension (in any case), -1 when none.
    int position(const QString& nom) const;

    // Stores the type, program and option into the selected entry (0 and up), or, with none
    // selected (-1), into a new slot after the listed ones named `nom`. A new name that is
    // already listed goes to that entry; an empty name and an eleventh entry are refused.
    // Type and program are stored as typed, less their line breaks.
    Resultat stocke(int selection, const QString& nom, const QString& type,
                    const QString& programme, bool creation);
    // Deletes the selected entry and moves the later slots up; false with none selected.
    bool supprime(int selection);

  private:
    TableExt& table_;
};
