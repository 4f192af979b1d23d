#pragma once

#include "card/champsfiche.h"

#include <QString>
#include <QStringList>

// The client card file: a subset of vCard 2.1 in two dialects that differ only in the tags of
// the first e-mail address and of the first phone of each kind. Each program writes its own
// dialect; both readers understand the other program's tags.
class FichierVcard {
  public:
    enum class Dialecte { Varnotek, Quillet };

    enum class ResultatEcriture {
        Echec,                  // not written; the file is left as it was
        Enregistree,            // written; the card window closes without a message
        EnregistreeAvecMessage, // written; the card window confirms with kMessageEnregistree
    };

    enum class ResultatStub { Existante, Creee, Echec };

    enum class Lecture {
        Lue,         // a card, or an empty file, read into the record
        Absente,     // nothing at the path
        Illisible,   // something at the path that cannot be read as a card file: no access,
                     // too big, a folder, a pipe, a device
        PasUneFiche, // read, but it holds text and no "BEGIN:VCARD" line: some other file
    };

    // A card is a few hundred bytes; a file above this is not read as one.
    static constexpr qint64 kTailleMax = 8 * 1024 * 1024;

    static const QString kMessageEnregistree;
    static const QString kTitreEnregistree;

    // Empties the record, then fills it from the file. The record stays empty unless the
    // result is Lue or PasUneFiche.
    static Lecture LitFiche(const QString& chemin, ChampsFiche& champs, Dialecte dialecte);
    // The same on lines already read, for callers that hold the text.
    static ChampsFiche LitLignes(const QStringList& lignes, Dialecte dialecte);

    // Replaces the whole file with the record. The confirmation is asked for only when the card
    // window works through its Open and Save dialogs (its open button Command1 is visible).
    static ResultatEcriture EcritFiche(const QString& chemin, const ChampsFiche& champs,
                                       Dialecte dialecte, bool command1Visible);
    // The card's lines; every record they are made from reads back from them unchanged.
    static QStringList Lignes(const ChampsFiche& champs, Dialecte dialecte);

    // The five-line card made for a new client at the selector's OK, whole or not at all; an
    // existing card is never touched, and a link at the card's name is never followed (Echec
    // for one that leads nowhere). Nothing is made for an empty or blank client name (Existante is
    // then returned too: there is nothing for the caller to re-read).
    static ResultatStub CreeFicheVide(const QString& clientChoisi, const QString& chemin);

  private:
    static QStringList lignesOrdinaires(const ChampsFiche& champs, Dialecte dialecte);
};
