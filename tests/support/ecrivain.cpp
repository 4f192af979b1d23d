// The writer: a process that makes one of the system's writes, for the tests that kill it on a
// call of that write or note its calls (see ecrivainappels.cpp). Exit status 0 when the write
// was done, 1 when it failed, 2 on a wrong command line.
//
//   ecrivain remplace <file> <text>    replaces the file's content (TextFile::replaceAtomically)
//   ecrivain journal <client folder/>  logs one stop (JournalTemps::enregistre)
#include "platform/textfile.h"
#include "timelog/chrono.h"
#include "timelog/journaltemps.h"

#include <QDateTime>
#include <QString>

int main(int argc, char** argv) {
    const QString commande = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (commande == QLatin1String("remplace") && argc == 4)
        return TextFile::replaceAtomically(QString::fromLocal8Bit(argv[2]), argv[3]) ? 0 : 1;
    if (commande == QLatin1String("journal") && argc == 3) {
        const QDate jour(2011, 12, 13);
        const Chrono chrono(QStringLiteral("Dupont Jean"), QStringLiteral("Contrat"),
                            QString::fromLocal8Bit(argv[2]), QDateTime(jour, QTime(9, 5, 3)));
        return JournalTemps::enregistre(chrono, QDateTime(jour, QTime(10, 20, 0))) ? 0 : 1;
    }
    return 2;
}
