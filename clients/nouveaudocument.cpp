#include "clients/nouveaudocument.h"

#include "clients/nomclient.h"

#include <QFile>
#include <QFileInfo>

QString NouveauDocument::extensionDuType(const TableExt& table, const QString& type) {
    const QString cherche = type.trimmed().toUpper();
    for (const EntreeExt& slot : table) {
        if (slot.ExtType.trimmed().toUpper() == cherche)
            return slot.ExtNom;
    }
    return QString();
}

QString NouveauDocument::nomPropose(const QString& dossier, const QDate& date) {
    return dossier + date.toString(QStringLiteral("yyyyMMdd"));
}

QString NouveauDocument::nomFichier(const QString& nomTape, const QString& extension) {
    return nomTape.trimmed() + extension;
}

QString NouveauDocument::refus(const QString& nomTape, const QString& extension) {
    const QString nom = nomTape.trimmed();
    // The typed name alone first, so that "." or ".." is refused whatever the type adds.
    if (QString raison = NomClient::RefusDossier(nom); !raison.isEmpty())
        return raison;
    const QString fichier = nomFichier(nomTape, extension);
    if (fichier.isEmpty())
        return QStringLiteral("Le document doit avoir un nom ! ");
    return NomClient::RefusDossier(fichier);
}

bool NouveauDocument::cree(const QString& chemin) {
    QFile fichier(chemin);
    // Made only when nothing of that name is there, a link included: nothing is written through
    // a name that already exists.
    if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    return QFileInfo::exists(chemin);
}
