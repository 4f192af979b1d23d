/*
 * Turns the in-memory settings, the extension table and two of the dialog's fields into the
 * ordered list of key writes for the settings file, and hands that whole list to one file write.
 * Booleans are written as Oui or Non and numbers as decimal text.
 */
#include "prefs/enregistrementparametres.h"

#include "shell/schemaparametres.h"

namespace {
using S = SchemaParametres;

QString ouiNon(bool valeur) {
    return valeur ? QStringLiteral("Oui") : QStringLiteral("Non");
}
} // namespace

std::vector<ProfileStore::Change> EnregistrementParametres::changements(const Parametres& p,
                                                                        const TableExt& table,
                                                                        const Champs& champs) {
    // ApercuSkin is written Oui only when it holds "O". ModeClic 1 is written simple and any other
    // value double.
    std::vector<ProfileStore::Change> liste = {
        S::ecrit(S::Index, ouiNon(p.IndexAlpha)),
        S::ecrit(S::TrayIcon, ouiNon(p.TrayActif)),
        S::ecrit(S::Demarrage, ouiNon(p.DemarrageAuto)),
        S::ecrit(S::Tempo, QString::number(p.VitesseAffichage)),
        S::ecrit(S::Skins, champs.skins.trimmed()),
        S::ecrit(S::Apercu, ouiNon(p.ApercuSkin == QLatin1String("O"))),
        S::ecrit(S::Couleur, p.CouleurFond.trimmed()),
        S::ecrit(S::Icones, champs.icones.trimmed()),
        S::ecrit(S::Chemin, p.RepDocuments),
        S::ecrit(S::Dossiers, p.RepDossiers),
        S::ecrit(S::Fiches, p.RepFiches),
        S::ecrit(S::Clic, p.ModeClic == 1 ? QStringLiteral("simple") : QStringLiteral("double")),
        S::ecrit(S::Pixels, QString::number(p.TailleIcones)),
        S::ecrit(S::Moteur, p.MoteurRecherche),
    };
    // Every slot gets its own section, numbered from 1, whatever it holds.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const EntreeExt& slot = table[i];
        const QString section = S::sectionExt(static_cast<int>(i) + 1);
        // A blank slot yields a single change with no key and an empty value for its section, in
        // place of the four keys.
        if (slot.ExtNom.trimmed().isEmpty()) {
            liste.push_back({section, std::nullopt, QString()});
            continue;
        }
        // The values are trimmed here, although stocke keeps type and program as typed.
        liste.push_back({section, S::kExtension, slot.ExtNom.trimmed()});
        liste.push_back({section, S::kProgramme, slot.ExtProgramme.trimmed()});
        liste.push_back({section, S::kType, slot.ExtType.trimmed()});
        liste.push_back({section, S::kCreation, ouiNon(slot.ExtCreation)});
    }
    return liste;
}

EcritureParametres::Resultat EnregistrementParametres::enregistre(const QString& chemin,
                                                                  const Parametres& p,
                                                                  const TableExt& table,
                                                                  const Champs& champs) {
    return EcritureParametres::ecrit(chemin, changements(p, table, champs));
}
