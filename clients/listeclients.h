#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The card list of the main window (File1), as data: the clients that the card files of the
// client-cards folder name, their display names made once when the folder is read. The folder
// is read only when asked (at the main window's load and after a card stub is made); a letter
// then takes its clients, picked among them at that reading.
class ListeClients {
  public:
    // Reads the visible files of the folder whose names end with ".vcf" in any case, in French
    // order. False when the folder cannot be read; the list is then empty.
    bool relit(const QString& repFiches);
    // Takes the given card file names, in that order.
    void prend(const QStringList& fichiers);

    // The display names for a letter: index 0 lists every client, 1 to 26 the clients whose
    // display name starts with "a" to "z" in any case. A file name without "," lists nothing.
    QStringList clients(int index) const;

    // The card file's own name for a listed client whose file name is not UTF-8 (brought from
    // Windows), its bytes carried as CheminOctets::chemin() carries them, so that the very
    // file listed is opened; empty for any other client, whose file is named after the client.
    QString fichierNonUtf8(const QString& affiche) const;

    // "Nomfamille,Prenom.vcf" gives "Nomfamille Prenom"; nullopt when not listed.
    static std::optional<QString> NomListe(const QString& fichier);

  private:
    // Each letter's clients are picked once, as the list is read: index 0 is every client.
    void range();

    QStringList affiches_;
    std::array<QStringList, 27> parLettre_;
    QHash<QString, QString> fichiersNonUtf8_;
};
