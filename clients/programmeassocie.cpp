#include "clients/programmeassocie.h"

#include "platform/registry.h"

namespace {

QString lit(const Registry& registry, const QString& chemin) {
    return registry.regRead(chemin).value_or(QString());
}

bool vide(const QString& texte) {
    return texte.trimmed().isEmpty();
}

// What stands before the document in a registered open command.
QString coupeCommande(QString commande, const QString& windir) {
    const QString argumentCite = QStringLiteral("\"%1\"");
    if (const qsizetype at = commande.indexOf(argumentCite); at >= 0)
        commande.truncate(at);
    if (const qsizetype at = commande.indexOf(QStringLiteral("%1")); at >= 0)
        commande.truncate(at);
    // Only at the start, where it names the system folder of the program's path; written
    // elsewhere (inside an argument, behind a quote) it is left as it stands.
    const QString racine = QStringLiteral("%SystemRoot%");
    if (commande.startsWith(racine, Qt::CaseSensitive))
        commande = windir + commande.mid(racine.size());
    return commande;
}

} // namespace

QString ProgrammeAssocie::pour(const QString& extension, const TableExt& table,
                               const Registry& registry, const QString& windir) {
    const QString cherchee = extension.trimmed().toUpper();
    for (const EntreeExt& slot : table) {
        if (slot.ExtNom.trimmed().toUpper() == cherchee)
            return slot.ExtProgramme;
    }

    const QString a = lit(registry, RegistryPaths::openWithList(extension.trimmed()));
    if (vide(a))
        return QString();
    const QString n = a.trimmed();
    if (const QString chemin = lit(registry, RegistryPaths::appPath(n)); !vide(chemin))
        return chemin;
    const QString commande = lit(registry, RegistryPaths::openCommand(n));
    if (vide(commande))
        return a;
    return coupeCommande(commande, windir);
}
