#include "shell/chargeurparametres.h"

#include "platform/nombrewin.h"
#include "platform/nomsimple.h"
#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "shell/fichiersskin.h"
#include "shell/hoteparametres.h"
#include "shell/raccourci.h"
#include "shell/schemaparametres.h"

namespace {
using S = SchemaParametres;

bool estBlanc(const QString& value) {
    return value.trimmed().isEmpty();
}

// A number read as a 16-bit whole number; anything else, an out-of-range number included,
// gives the default.
std::int16_t litNombre(const QString& value, std::int16_t defaut) {
    return NombreWin::toInt16(value).value_or(defaut);
}
} // namespace

bool ChargeurParametres::litDrapeau(const QString& value) {
    return value.trimmed().compare(QLatin1String("OUI"), Qt::CaseInsensitive) == 0;
}

void ChargeurParametres::LitParametres() {
    // Nothing writes the settings file while it is loaded, so one reading of its lines serves
    // every value instead of opening the file once per key.
    const QStringList lignes =
        TextFile::readLines(hote_.cheminParametres()).value_or(QStringList());
    Parametres& p = hote_.parametres();
    const auto lit = [&lignes](S::Cle cle) { return S::lit(lignes, cle); };

    p.IndexAlpha = litDrapeau(lit(S::Index));
    p.TrayActif = litDrapeau(lit(S::TrayIcon));
    p.DemarrageAuto = litDrapeau(lit(S::Demarrage));

    if (p.DemarrageAuto)
        Raccourci::RaccourciDemarrage(hote_.registry(), hote_.fichierProgramme("varnotek"));
    else
        Raccourci::SupprimeRaccourci(hote_.registry());

    // A program folder moved since the skin and the icons were recorded has them all the same.
    const QString programme = hote_.dossierProgramme();
    p.RepSkin = FichiersSkin::skinRetrouve(lit(S::Skins), programme);
    p.ApercuSkin = lit(S::Apercu).left(1).toUpper() == QLatin1String("O") ? QStringLiteral("O")
                                                                          : QStringLiteral("N");
    p.NavigateurExterne = lit(S::Internet);
    p.VitesseAffichage = litNombre(lit(S::Tempo), 10);
    p.CouleurFond = lit(S::Couleur);
    if (estBlanc(p.CouleurFond))
        p.CouleurFond = QStringLiteral("15196135");
    p.RepIcones = FichiersSkin::iconesRetrouve(lit(S::Icones), programme);

    p.RepDocuments = lit(S::Chemin);
    if (estBlanc(p.RepDocuments))
        p.RepDocuments = hote_.RepMesDocuments();
    p.RepDossiers = sousDossier(lit(S::Dossiers), QStringLiteral("~dossiers"),
                                QStringLiteral("Répertoire dossiers"));
    p.RepFiches =
        sousDossier(lit(S::Fiches), QStringLiteral("~fiches"), QStringLiteral("Répertoire fiches"));

    p.ModeClic = lit(S::Clic).trimmed().toLower() == QLatin1String("simple") ? 1 : 2;
    p.MoteurRecherche = lit(S::Moteur);
    if (estBlanc(p.MoteurRecherche))
        hote_.MoteurParDefaut();
    p.TailleIcones = litNombre(lit(S::Pixels), 32);

    litTableExt(lignes);

    if (!estBlanc(p.RepSkin))
        hote_.ChargeSkin();
}

// A subfolder of the documents root is one plain folder name. One stored otherwise ("../x", a
// path) would put the client folders, their time logs or the cards outside the documents
// folder: it is not used, its default stands, and the user is told.
QString ChargeurParametres::sousDossier(const QString& valeur, const QString& defaut,
                                        const QString& champ) {
    if (estBlanc(valeur))
        return defaut;
    if (NomSimple::refus(valeur).isEmpty())
        return valeur;
    hote_.avertitUneFois(
        QStringLiteral("Le fichier des paramètres donne pour « %1 » :\n%2\nCe n'est pas un "
                       "simple nom de dossier dans le répertoire des documents : « %3 » est "
                       "utilisé à sa place.")
            .arg(champ, valeur, defaut));
    return defaut;
}

void ChargeurParametres::litTableExt(const QStringList& lignes) {
    const auto lit = [&lignes](const QString& section, QLatin1String key) {
        return ProfileStore::readFromLines(lignes, section, key);
    };
    for (int i = 1; i <= static_cast<int>(hote_.tableExt().size()); ++i) {
        const QString section = S::sectionExt(i);
        const QString extension = lit(section, S::kExtension);
        // The first section without an extension ends the table: this slot and the later ones
        // keep what they hold in memory.
        if (extension.isEmpty())
            return;
        EntreeExt& slot = hote_.tableExt()[static_cast<std::size_t>(i - 1)];
        slot.ExtNom = extension;
        slot.ExtProgramme = lit(section, S::kProgramme);
        slot.ExtType = lit(section, S::kType);
        slot.ExtCreation = litDrapeau(lit(section, S::kCreation));
    }
}
