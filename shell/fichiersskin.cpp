/*
 * Points a stored skin or icons folder that no longer exists at the program's own folder of the
 * same last name, when that one exists.
 */
#include "shell/fichiersskin.h"

#include <QFileInfo>

namespace {

// The folder of the same name in `parent` when `stocke` is missing and that one exists.
QString retrouve(const QString& stocke, const QString& parent, const QString& nom) {
    if (stocke.trimmed().isEmpty() || QFileInfo(stocke).isDir())
        return stocke;
    // An empty, "." or ".." name would lead to the parent itself or above it, so the stored value
    // stays.
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return stocke;
    const QString propre = QDir(parent).filePath(nom);
    return QFileInfo(propre).isDir() ? propre : stocke;
}

QString dernierNom(const QString& chemin) {
    return QFileInfo(QDir::cleanPath(chemin.trimmed())).fileName();
}

} // namespace

QString FichiersSkin::skinRetrouve(const QString& stocke, const QString& dossierProgramme) {
    // For example, a missing stored ".../old/skins/Bleu/" gives its last name "Bleu", so the
    // result is "<program>/skins/Bleu" if that folder exists.
    return retrouve(stocke, dossierSkins(dossierProgramme), dernierNom(stocke));
}

QString FichiersSkin::iconesRetrouve(const QString& stocke, const QString& dossierProgramme) {
    const QString propre = dossierIcones(dossierProgramme);
    return retrouve(stocke, QFileInfo(propre).path(), QFileInfo(propre).fileName());
}
