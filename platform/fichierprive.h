#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A temporary file of the program in the user's private runtime folder, where no other user can
// plant a link in its place.
class FichierPrive {
  public:
    // `nom` in $XDG_RUNTIME_DIR, else in the user's cache folder.
    static QString chemin(const QString& nom);

    // Deletes the file, writes it anew with `contenu` and reads it back from the same
    // descriptor, so that nothing can take the file's place in between. A link planted at the
    // name is never followed. nullopt when the file cannot be used.
    static std::optional<QByteArray> ecritPuisRelit(const QString& fichier,
                                                    const QByteArray& contenu);
};
