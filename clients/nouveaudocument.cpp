#include "clients/nouveaudocument.h"

#include "clients/nomclient.h"
#include "platform/descripteur.h"
#include "platform/parcoursdossiers.h"

#include <fcntl.h>
#include <sys/stat.h>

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
    // The path may carry bytes that are not UTF-8 (a folder brought from Windows): it is opened
    // by its bytes.
    const QByteArray octets = ParcoursDossiers::octets(chemin);
    // Made only when nothing of that name is there, a link included: nothing is written through
    // a name that already exists.
    if (const Descripteur fd(
            ::open(octets.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        fd.valid())
        return true;
    struct stat st {};
    return ::stat(octets.constData(), &st) == 0;
}
