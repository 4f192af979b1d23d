/*
 * Proxies Qt's file model. It rewrites the size, type and date texts with its own locale, can hide
 * the files the user may not run, and sorts folders before files in the French order. Each method
 * reaches the source through fichiers() and falls back to the base proxy when the source is not a
 * QFileSystemModel.
 */
#include "platform/listefichiersfrancaise.h"

#include "platform/ordrefrancais.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace {

// The columns of Qt's file model.
enum Colonne { Nom = 0, Taille = 1, Genre = 2, Date = 3 };

} // namespace

ListeFichiersFrancaise::ListeFichiersFrancaise(const QLocale& locale, bool programmesSeuls,
                                               QObject* parent)
    : QSortFilterProxyModel(parent), locale_(locale), programmesSeuls_(programmesSeuls) {}

const QFileSystemModel* ListeFichiersFrancaise::fichiers() const {
    return qobject_cast<const QFileSystemModel*>(sourceModel());
}

QVariant ListeFichiersFrancaise::data(const QModelIndex& index, int role) const {
    const QFileSystemModel* modele = fichiers();
    // Only the display texts of the size, type and date columns are rewritten; names and other
    // roles pass through.
    if (!modele || role != Qt::DisplayRole || index.column() == Nom)
        return QSortFilterProxyModel::data(index, role);
    // The model's size, type and date queries take source indices, so the proxy index is mapped
    // first.
    const QModelIndex source = mapToSource(index);
    const bool dossier = modele->isDir(source);
    switch (index.column()) {
    case Taille:
        return dossier ? QString() : locale_.formattedDataSize(modele->size(source));
    case Genre:
        if (dossier)
            return QStringLiteral("Dossier");
        // A file's type falls through to the model's own text.
        break;
    case Date:
        return locale_.toString(modele->lastModified(source), QLocale::ShortFormat);
    default:
        break;
    }
    return QSortFilterProxyModel::data(index, role);
}

bool ListeFichiersFrancaise::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QFileSystemModel* modele = fichiers();
    if (!programmesSeuls_ || !modele)
        return true;
    // The file model's own permission filter cannot say "executable only".
    const QModelIndex index = modele->index(row, 0, parent);
    // Folders are always kept so that the user can still browse into them.
    return modele->isDir(index) || modele->fileInfo(index).isExecutable();
}

bool ListeFichiersFrancaise::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const {
    const QFileSystemModel* modele = fichiers();
    if (!modele)
        return QSortFilterProxyModel::lessThan(gauche, droite);
    // The base proxy hands lessThan source-model indices, so they go to the model directly, and a
    // folder sorts before any file whatever the column.
    const bool dossierG = modele->isDir(gauche);
    const bool dossierD = modele->isDir(droite);
    if (dossierG != dossierD)
        return dossierG;
    switch (gauche.column()) {
    case Taille:
        if (modele->size(gauche) != modele->size(droite))
            return modele->size(gauche) < modele->size(droite);
        break;
    case Genre:
        // Two folders are of one type; two files by the type the model gives them.
        if (!dossierG && modele->type(gauche) != modele->type(droite))
            return OrdreFrancais::avant(modele->type(gauche), modele->type(droite));
        break;
    case Date:
        if (modele->lastModified(gauche) != modele->lastModified(droite))
            return modele->lastModified(gauche) < modele->lastModified(droite);
        break;
    default:
        break;
    }
    // Equal sizes, types or dates, and the name column, are decided by the French order of the
    // file names.
    return OrdreFrancais::avant(modele->fileName(gauche), modele->fileName(droite));
}
