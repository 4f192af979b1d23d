#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The clients as the card files of the client-cards folder name them. The folder is read only
// when asked (at the main window's load and after a card stub is made); a letter then picks
// its clients from what was read.
class ListeClients {
  public:
    // Reads the "*.vcf" files of the folder (the extension in any case), in name order.
    void relit(const QString& repFiches);
    // Reads the given card file names, in that order (tests and the benchmark).
    void prend(const QStringList& fichiers);

    // The display names for a letter: index 0 lists every client, 1 to 26 the clients whose
    // display name starts with "a" to "z" in any case. A file name without "," lists nothing.
    QStringList clients(int index) const;

    // "Nomfamille,Prenom.vcf" gives "Nomfamille Prenom"; nullopt when not listed.
    static std::optional<QString> NomListe(const QString& fichier);

  private:
    QStringList affiches_;
};
