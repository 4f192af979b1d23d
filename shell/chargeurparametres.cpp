#include "shell/chargeurparametres.h"

#include "platform/nombrewin.h"
#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "shell/raccourci.h"
#include "shell/shellmodule.h"

namespace {
const QString kGeneral = QStringLiteral("General");
const QString kDocuments = QStringLiteral("Documents");
const QString kMenus = QStringLiteral("Menus");

bool estBlanc(const QString& value) {
    return value.trimmed().isEmpty();
}

// A number read as a 16-bit whole number; anything else, an out-of-range number included,
// gives the default.
std::int16_t litNombre(const QString& value, std::int16_t defaut) {
    return NombreWin::toInt16(value).value_or(defaut);
}

QString litValeur(const QStringList& lignes, const QString& section, const char* key) {
    return ProfileStore::readFromLines(lignes, section, QLatin1String(key));
}
} // namespace

bool ChargeurParametres::litDrapeau(const QString& value) {
    return value.trimmed().compare(QLatin1String("OUI"), Qt::CaseInsensitive) == 0;
}

QString ChargeurParametres::sectionExt(int slot) {
    return QStringLiteral("Ext%1").arg(slot, 2, 10, QLatin1Char('0'));
}

void ChargeurParametres::LitParametres() {
    // Nothing writes the settings file while it is loaded, so one reading of its lines serves
    // every value instead of opening the file once per key.
    const QStringList lignes = TextFile::readLines(module_.settingsPath()).value_or(QStringList());
    Parametres& p = module_.parametres;
    const auto lit = [&lignes](const QString& section, const char* key) {
        return litValeur(lignes, section, key);
    };

    p.IndexAlpha = litDrapeau(lit(kGeneral, "Index"));
    p.TrayActif = litDrapeau(lit(kGeneral, "TrayIcon"));
    p.DemarrageAuto = litDrapeau(lit(kGeneral, "Demarrage"));

    if (p.DemarrageAuto)
        Raccourci::RaccourciDemarrage(module_.registry(), module_.programFile("varnotek"));
    else
        Raccourci::SupprimeRaccourci(module_.registry());

    p.RepSkin = lit(kGeneral, "Skins");
    p.ApercuSkin = lit(kGeneral, "Apercu").left(1).toUpper() == QLatin1String("O")
                       ? QStringLiteral("O")
                       : QStringLiteral("N");
    p.NavigateurExterne = lit(kGeneral, "Internet");
    p.VitesseAffichage = litNombre(lit(kGeneral, "Tempo"), 10);
    p.CouleurFond = lit(kGeneral, "Couleur");
    if (estBlanc(p.CouleurFond))
        p.CouleurFond = QStringLiteral("15196135");
    p.RepIcones = lit(kGeneral, "Icones");

    p.RepDocuments = lit(kDocuments, "Chemin");
    if (estBlanc(p.RepDocuments))
        p.RepDocuments = module_.RepMesDocuments();
    p.RepDossiers = lit(kDocuments, "Dossiers");
    if (estBlanc(p.RepDossiers))
        p.RepDossiers = QStringLiteral("~dossiers");
    p.RepFiches = lit(kDocuments, "Fiches");
    if (estBlanc(p.RepFiches))
        p.RepFiches = QStringLiteral("~fiches");

    p.ModeClic = lit(kMenus, "Clic").trimmed().toLower() == QLatin1String("simple") ? 1 : 2;
    p.MoteurRecherche = lit(kMenus, "Moteur");
    if (estBlanc(p.MoteurRecherche))
        module_.MoteurParDefaut();
    p.TailleIcones = litNombre(lit(kMenus, "Pixels"), 32);

    litTableExt(lignes);

    if (!estBlanc(p.RepSkin))
        module_.ChargeSkin();
}

void ChargeurParametres::litTableExt(const QStringList& lignes) {
    const auto lit = [&lignes](const QString& section, const char* key) {
        return litValeur(lignes, section, key);
    };
    for (int i = 1; i <= static_cast<int>(module_.tableExt.size()); ++i) {
        const QString section = sectionExt(i);
        const QString extension = lit(section, "Extension");
        // The first section without an extension ends the table: this slot and the later ones
        // keep what they hold in memory.
        if (extension.isEmpty())
            return;
        EntreeExt& slot = module_.tableExt[static_cast<std::size_t>(i - 1)];
        slot.ExtNom = extension;
        slot.ExtProgramme = lit(section, "Programme");
        slot.ExtType = lit(section, "Type");
        slot.ExtCreation = litDrapeau(lit(section, "Creation"));
    }
}
