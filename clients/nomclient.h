#pragma once

#include <QString>
#include <optional>

// The rules on client and matter names. A client is shown by its display name (family name, a
// blank, first names) and stored, in its folder and card file names, under NomStocke.
class NomClient {
  public:
    // The display name with its first blank turned into ","; a name without a blank is kept
    // whole. Nothing else changes.
    static QString NomStocke(const QString& affiche);
    // The way back, for listing: the first "," becomes a blank; a name without "," is not a
    // client name (nullopt).
    static std::optional<QString> NomAffiche(const QString& stocke);
    // The shape of a typed name: first character in upper case, the rest trimmed of blanks and
    // in lower case. The first character is taken as typed, even a blank.
    static QString NomPropre(const QString& tape);

    // Why a typed client name (display name) cannot become a folder and card file name, or an
    // empty text when it can. An empty name is accepted: it stands for every client.
    static QString RefusClient(const QString& affiche);
    // The same for a matter name, which becomes a folder inside the client's folder.
    static QString RefusDossier(const QString& dossier);
    // Why a name typed by the user is refused beyond those rules: a line break or a tab, which
    // separate the time log's records and fields. Empty when it is taken.
    static QString RefusSaisie(const QString& nom);
};
