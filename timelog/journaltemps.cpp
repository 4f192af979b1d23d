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

// What separates the log's fields and records for the tools that read it: the tab, and every
// character that some of them take as a line end (CR and LF; the vertical tab, the form feed,
// the file, group and record separators, NEL and the Unicode line and paragraph separators,
// which line-splitting tools such as Python's also break at).
bool separe(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// In a name (a folder made by another program may hold them) each becomes a blank, so that a
// record stays one line of five fields.
QString champ(QString texte) {
    for (QChar& c : texte) {
        if (separe(c))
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
