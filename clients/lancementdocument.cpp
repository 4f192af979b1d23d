/*
 * Starts a document with a program text, first as one whole existing file, then as a split command
 * line.
 */
#include "clients/lancementdocument.h"

#include "platform/programstarter.h"

#include <QFileInfo>
#include <QProcess>

bool LancementDocument::lance(ProgramStarter& starter, const QString& programme,
                              const QString& document) {
    if (programme.trimmed().isEmpty())
        return false;
    // The text is tried as given, then trimmed, so a path with outer blanks still matches.
    for (const QString& entier : {programme, programme.trimmed()}) {
        const QFileInfo fichier(entier);
        if (fichier.isAbsolute() && fichier.exists() && !fichier.isDir())
            return starter.startDetached(entier, {document}, QString());
    }
    QStringList mots = QProcess::splitCommand(programme);
    // An empty first word starts nothing, so the document is never taken as the program.
    if (mots.isEmpty() || mots.first().isEmpty())
        return false;
    const QString executable = mots.takeFirst();
    mots << document;
    return starter.startDetached(executable, mots, QString());
}
