#include "timelog/journaltemps.h"

#include "platform/textfile.h"
#include "timelog/chrono.h"

#include <QDateTime>

const QString JournalTemps::kNomFichier = QStringLiteral("Temps_Passés.prn");

QString JournalTemps::fichier(const QString& cheminClient) {
    return cheminClient + kNomFichier;
}

QString JournalTemps::enTete() {
    return QStringList{QStringLiteral("Client"), QStringLiteral("Dossier"), QStringLiteral("Date"),
                       QStringLiteral("Début"), QStringLiteral("Temps passé")}
        .join(QLatin1Char('\t'));
}

namespace {

// Tabs and line breaks separate the log's fields and records: in a name (a folder made by
// another program may hold them) each becomes a blank, so that a record stays one line of five
// fields.
QString champ(QString texte) {
    for (QChar& c : texte) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return texte;
}

} // namespace

QString JournalTemps::ligne(const Chrono& chrono, const QDateTime& arret) {
    return QStringList{champ(chrono.ClientChrono()), champ(chrono.DossierChrono()),
                       Chrono::texteJour(arret.date()), Chrono::texteDuree(chrono.DebutChrono()),
                       Chrono::texteDuree(chrono.secondesEcoulees(arret))}
        .join(QLatin1Char('\t'));
}

bool JournalTemps::enregistre(const Chrono& chrono, const QDateTime& arret) {
    // A new log appears with its header and this record, or not at all.
    return TextFile::appendLines(fichier(chrono.CheminChrono()), {ligne(chrono, arret)},
                                 {enTete()});
}
