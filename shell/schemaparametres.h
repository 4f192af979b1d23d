#pragma once

#include "platform/profilestore.h"

#include <QLatin1String>
#include <QString>

// Where each value lives in the settings file: the sections and keys named by its reader and by
// every writer (the preferences' save, the first start's skin and icons folders, the documents
// root's fallback, the tool entries' reader and builder).
class SchemaParametres {
  public:
    // One value of "General", "Documents" or "Menus": its section and its key.
    struct Cle {
        QLatin1String section;
        QLatin1String nom;
    };

    static constexpr QLatin1String kGeneral{"General"};
    static constexpr QLatin1String kDocuments{"Documents"};
    static constexpr QLatin1String kMenus{"Menus"};

    static constexpr Cle Index{kGeneral, QLatin1String("Index")};
    static constexpr Cle TrayIcon{kGeneral, QLatin1String("TrayIcon")};
    static constexpr Cle Demarrage{kGeneral, QLatin1String("Demarrage")};
    static constexpr Cle Skins{kGeneral, QLatin1String("Skins")};
    static constexpr Cle Apercu{kGeneral, QLatin1String("Apercu")};
    static constexpr Cle Internet{kGeneral, QLatin1String("Internet")};
    static constexpr Cle Tempo{kGeneral, QLatin1String("Tempo")};
    static constexpr Cle Couleur{kGeneral, QLatin1String("Couleur")};
    static constexpr Cle Icones{kGeneral, QLatin1String("Icones")};
    static constexpr Cle Chemin{kDocuments, QLatin1String("Chemin")};
    static constexpr Cle Dossiers{kDocuments, QLatin1String("Dossiers")};
    static constexpr Cle Fiches{kDocuments, QLatin1String("Fiches")};
    static constexpr Cle Clic{kMenus, QLatin1String("Clic")};
    static constexpr Cle Moteur{kMenus, QLatin1String("Moteur")};
    static constexpr Cle Pixels{kMenus, QLatin1String("Pixels")};

    // The keys of a document-type section.
    static constexpr QLatin1String kExtension{"Extension"};
    static constexpr QLatin1String kProgramme{"Programme"};
    static constexpr QLatin1String kType{"Type"};
    static constexpr QLatin1String kCreation{"Creation"};

    // The keys of a tool-entry section.
    static constexpr QLatin1String kIcone{"Icone"};
    static constexpr QLatin1String kTitre{"Titre"};
    static constexpr QLatin1String kCommande{"Commande"};
    static constexpr QLatin1String kTypeOutil{"Type"};

    // The section of a document-type slot (1 to 10): "Ext" and the slot on two digits.
    static QString sectionExt(int slot) {
        return QStringLiteral("Ext%1").arg(slot, 2, 10, QLatin1Char('0'));
    }
    // The section of a tool entry: "Choix" and the number without leading zeros.
    static QString sectionChoix(int numero) { return QStringLiteral("Choix%1").arg(numero); }

    static QString lit(const QStringList& lignes, Cle cle) {
        return ProfileStore::readFromLines(lignes, cle.section, cle.nom);
    }
    static ProfileStore::Change ecrit(Cle cle, const QString& valeur) {
        return {cle.section, QString(cle.nom), valeur};
    }
};
