#pragma once

#include <QString>
#include <QStringList>

class Chrono;
class QDateTime;

// The time log "Temps_Passés.prn" in a client's folder: a header line written when the file is
// made, then one tab-separated record per stop. The log is only ever appended to.
class JournalTemps {
  public:
    static const QString kNomFichier;

    // "<client folder>Temps_Passés.prn"
    static QString fichier(const QString& cheminClient);
    static QString enTete();
    // Client, matter, date of the stop, start time, time spent.
    static QString ligne(const Chrono& chrono, const QDateTime& arret);

    // Appends the record of a stop at `arret`; a missing log is made with its header first, and
    // appears whole or not at all. False when the log could not be made or appended to (a link
    // at its name is never followed); what it held is left as it was.
    static bool enregistre(const Chrono& chrono, const QDateTime& arret);
};
