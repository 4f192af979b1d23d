#include "prefs/enregistrementparametres.h"

#include "shell/chargeurparametres.h"

namespace {
QString ouiNon(bool valeur) {
    return valeur ? QStringLiteral("Oui") : QStringLiteral("Non");
}
} // namespace

std::vector<ProfileStore::Change> EnregistrementParametres::changements(const Parametres& p,
                                                                        const TableExt& table,
                                                                        const Champs& champs) {
    const QString general = QStringLiteral("General");
    const QString documents = QStringLiteral("Documents");
    const QString menus = QStringLiteral("Menus");
    std::vector<ProfileStore::Change> liste = {
        {general, QStringLiteral("Index"), ouiNon(p.IndexAlpha)},
        {general, QStringLiteral("TrayIcon"), ouiNon(p.TrayActif)},
        {general, QStringLiteral("Demarrage"), ouiNon(p.DemarrageAuto)},
        {general, QStringLiteral("Tempo"), QString::number(p.VitesseAffichage)},
        {general, QStringLiteral("Skins"), champs.skins.trimmed()},
        {general, QStringLiteral("Apercu"), ouiNon(p.ApercuSkin == QLatin1String("O"))},
        {general, QStringLiteral("Couleur"), p.CouleurFond.trimmed()},
        {general, QStringLiteral("Icones"), champs.icones.trimmed()},
        {documents, QStringLiteral("Chemin"), p.RepDocuments},
        {documents, QStringLiteral("Dossiers"), p.RepDossiers},
        {documents, QStringLiteral("Fiches"), p.RepFiches},
        {menus, QStringLiteral("Clic"),
         p.ModeClic == 1 ? QStringLiteral("simple") : QStringLiteral("double")},
        {menus, QStringLiteral("Pixels"), QString::number(p.TailleIcones)},
        {menus, QStringLiteral("Moteur"), p.MoteurRecherche},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const EntreeExt& slot = table[i];
        const QString section = ChargeurParametres::sectionExt(static_cast<int>(i) + 1);
        if (slot.ExtNom.trimmed().isEmpty()) {
            liste.push_back({section, std::nullopt, QString()});
            continue;
        }
        liste.push_back({section, QStringLiteral("Extension"), slot.ExtNom.trimmed()});
        liste.push_back({section, QStringLiteral("Programme"), slot.ExtProgramme.trimmed()});
        liste.push_back({section, QStringLiteral("Type"), slot.ExtType.trimmed()});
        liste.push_back({section, QStringLiteral("Creation"), ouiNon(slot.ExtCreation)});
    }
    return liste;
}

bool EnregistrementParametres::enregistre(const QString& chemin, const Parametres& p,
                                          const TableExt& table, const Champs& champs) {
    return ProfileStore(chemin).apply(changements(p, table, champs));
}
