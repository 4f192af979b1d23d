#include "clients/nouveaudocument.h"

#include "clients/nomclient.h"
#include "platform/textfile.h"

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
    // Made only when nothing of that name is there, a link included: nothing is written through
    // a name that already exists. The path may carry bytes that are not UTF-8 (a folder brought
    // from Windows): it is opened by its bytes.
    return TextFile::createEmpty(chemin) || TextFile::exists(chemin);
}
