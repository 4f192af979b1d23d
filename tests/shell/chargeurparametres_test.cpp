/*
 * Checks how HoteEssai's charge fills params and the extension table from the settings file at
 * cheminParametres. Each parameterised case writes INI lines, loads them and runs its own checks,
 * so the suite covers defaults, how flags and the click mode are matched, how numbers parse and
 * where they fall back, blank values, the length cut and the way extension sections are read.
 * Separate tests cover a reload over earlier values, subfolder names that are rejected with a
 * warning, and the search page the host supplies.
 */
#include "hoteessai.h"
#include "platform/textfile.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One case: name is both the test's suffix and what PrintTo shows, ini is the file's lines, and
// check inspects the host after loading.
struct Cas {
    const char* name;
    QStringList ini;
    std::function<void(const HoteEssai&)> check;
};

// Lets gtest report a failing case by its name.
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.name;
}

class LitParametresTest : public ::testing::TestWithParam<Cas> {};

TEST_P(LitParametresTest, ReadsWithDefaults) {
    // Every case starts from a fresh host, so the fields a case does not check hold their
    // defaults.
    HoteEssai h;
    // With an empty list, as in NoFile, no key is found and every field must come out at its
    // default.
    ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(), GetParam().ini));
    h.charge();
    GetParam().check(h);
}

// 300 characters, longer than the 254 that a value keeps.
const QString k300 = QString(300, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    Cases, LitParametresTest,
    ::testing::Values(
        Cas{"NoFile",
            {},
            [](const HoteEssai& h) {
                const Parametres& p = h.params;
                EXPECT_FALSE(p.IndexAlpha);
                EXPECT_FALSE(p.TrayActif);
                EXPECT_FALSE(p.DemarrageAuto);
                EXPECT_EQ(p.ApercuSkin, "N");
                EXPECT_EQ(p.VitesseAffichage, 10);
                EXPECT_EQ(p.CouleurFond, "15196135");
                // The documents folder defaults to the environment's docs folder, not to a fixed
                // path.
                EXPECT_EQ(p.RepDocuments, h.env.file("docs"));
                EXPECT_EQ(p.RepDossiers, "~dossiers");
                EXPECT_EQ(p.RepFiches, "~fiches");
                EXPECT_EQ(p.ModeClic, 2);
                // With no Moteur key and no page from the host, the search page stays empty.
                EXPECT_EQ(p.MoteurRecherche, "");
                EXPECT_EQ(p.TailleIcones, 32);
                EXPECT_TRUE(p.RepSkin.isEmpty());
                EXPECT_TRUE(p.RepIcones.isEmpty());
                EXPECT_TRUE(p.NavigateurExterne.isEmpty());
                // Slot 0 is empty, so the extension table has no entries.
                EXPECT_TRUE(h.table[0].ExtNom.isEmpty());
            }},
        Cas{"FlagsOuiWithBlanks",
            {"[General]", "Index=\" oui \"", "TrayIcon=OUI", "Demarrage=Yes"},
            [](const HoteEssai& h) {
                // The quotes and blanks around oui are dropped and case is ignored. Yes is not
                // oui, so Demarrage stays false.
                EXPECT_TRUE(h.params.IndexAlpha);
                EXPECT_TRUE(h.params.TrayActif);
                EXPECT_FALSE(h.params.DemarrageAuto);
            }},
        Cas{"FlagsEmpty",
            {"[General]", "Index=", "TrayIcon=Non"},
            [](const HoteEssai& h) {
                // An empty value and Non both read as false.
                EXPECT_FALSE(h.params.IndexAlpha);
                EXPECT_FALSE(h.params.TrayActif);
            }},
        Cas{"ApercuLowerO",
            {"[General]", "Apercu=oui"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ApercuSkin, "O"); }},
        Cas{"ApercuUpperO",
            {"[General]", "Apercu=O"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ApercuSkin, "O"); }},
        Cas{"ApercuNon",
            {"[General]", "Apercu=Non"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ApercuSkin, "N"); }},
        Cas{"ClicSimple",
            {"[Menus]", "Clic= Simple "},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ModeClic, 1); }},
        Cas{"ClicOther",
            {"[Menus]", "Clic=double"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ModeClic, 2); }},
        Cas{"ClicEmpty",
            {"[Menus]", "Clic="},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.ModeClic, 2); }},
        Cas{"TempoZero",
            {"[General]", "Tempo=0"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.VitesseAffichage, 0); }},
        Cas{"TempoJunk",
            {"[General]", "Tempo=vite"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.VitesseAffichage, 10); }},
        Cas{"TempoEmpty",
            {"[General]", "Tempo="},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.VitesseAffichage, 10); }},
        Cas{"TempoHalfRoundsToEven",
            {"[General]", "Tempo=7.5"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.VitesseAffichage, 8); }},
        Cas{"TempoOutOfRange",
            {"[General]", "Tempo=40000", "[Menus]", "Pixels=-32769"},
            [](const HoteEssai& h) {
                // 40000 does not fit a signed 16-bit value, and neither does -32769, so both fall
                // back to their defaults of 10 and 32. By contrast, Tempo=7.5 rounds half to even
                // and gives 8.
                EXPECT_EQ(h.params.VitesseAffichage, 10);
                EXPECT_EQ(h.params.TailleIcones, 32);
            }},
        Cas{"PixelsJunkAndNumber",
            {"[Menus]", "Pixels=grand"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.TailleIcones, 32); }},
        Cas{"PixelsNumber",
            {"[Menus]", "Pixels=48"},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.TailleIcones, 48); }},
        Cas{"BlankColourPathAndFolder",
            {"[General]", "Couleur=\"   \"", "[Documents]", "Chemin=\"  \"",
             "Dossiers=", "Fiches=Cartes"},
            [](const HoteEssai& h) {
                // Values that are only blanks, quoted or not, count as missing, so defaults stand.
                // Fiches=Cartes is kept.
                EXPECT_EQ(h.params.CouleurFond, "15196135");
                EXPECT_EQ(h.params.RepDocuments, h.env.file("docs"));
                EXPECT_EQ(h.params.RepDossiers, "~dossiers");
                EXPECT_EQ(h.params.RepFiches, "Cartes");
            }},
        Cas{"ValueCutAt254",
            {"[General]", "Internet=" + k300},
            [](const HoteEssai& h) { EXPECT_EQ(h.params.NavigateurExterne, k300.left(254)); }},
        Cas{"ExtGapStopsTheTable",
            {"[Ext01]", "Extension=.doc", "Programme=/usr/bin/lowriter", "Type=Lettre",
             "Creation=oui", "[Ext02]", "Extension=.txt", "[Ext04]", "Extension=.pdf"},
            [](const HoteEssai& h) {
                // Ext01 and Ext02 are read. Ext03 is missing, so reading stops there and Ext04 is
                // ignored, leaving slot 3 empty. Ext02 has no Creation key, so its flag is false.
                EXPECT_EQ(h.table[0].ExtNom, ".doc");
                EXPECT_EQ(h.table[0].ExtProgramme, "/usr/bin/lowriter");
                EXPECT_EQ(h.table[0].ExtType, "Lettre");
                EXPECT_TRUE(h.table[0].ExtCreation);
                EXPECT_EQ(h.table[1].ExtNom, ".txt");
                EXPECT_FALSE(h.table[1].ExtCreation);
                EXPECT_TRUE(h.table[2].ExtNom.isEmpty());
                EXPECT_TRUE(h.table[3].ExtNom.isEmpty());
            }},
        Cas{"ExtEmptyProgramAndTypeThenNext",
            {"[Ext01]", "Extension=.doc", "[Ext02]", "Extension=.odt",
             "Programme=", "Type=", "Creation=Non", "[Ext03]", "Extension=.xls",
             "Programme=/usr/bin/localc", "Type=Tableau", "Creation=Oui"},
            [](const HoteEssai& h) {
                // Empty Programme and Type are read as empty strings without ending the table, so
                // Ext03 is still read.
                EXPECT_EQ(h.table[1].ExtNom, ".odt");
                EXPECT_EQ(h.table[1].ExtProgramme, "");
                EXPECT_EQ(h.table[1].ExtType, "");
                EXPECT_EQ(h.table[2].ExtNom, ".xls");
                EXPECT_EQ(h.table[2].ExtType, "Tableau");
                EXPECT_TRUE(h.table[2].ExtCreation);
            }}),
    [](const ::testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.name); });

// A reload replaces every field the file covers, even with defaults. Slots past the file's last
// Ext section are left alone.
TEST(LitParametres, SlotsBeyondTheFileKeepTheirValuesOnReload) {
    HoteEssai h;
    ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(),
                                     {"[Ext01]", "Extension=.doc", "Programme=/bin/a"}));
    h.table[0] = {".old", "/bin/old", "Ancien", true};
    h.table[1] = {".new", "/bin/new", "Nouveau", true};
    h.params.VitesseAffichage = 99;
    h.charge();
    // Slot 0 is rewritten whole: its Type and Creation keys are absent, so the old Ancien and true
    // are cleared.
    EXPECT_EQ(h.table[0].ExtNom, ".doc");
    EXPECT_EQ(h.table[0].ExtType, "");
    EXPECT_FALSE(h.table[0].ExtCreation);
    // The file has no Ext02, so slot 1 keeps the values set before the load.
    EXPECT_EQ(h.table[1].ExtNom, ".new");
    EXPECT_EQ(h.table[1].ExtProgramme, "/bin/new");
    EXPECT_TRUE(h.table[1].ExtCreation);
    EXPECT_EQ(h.params.VitesseAffichage, 10); // every other field is replaced
}

// A stored subfolder that is not one plain folder name would put the client folders, their time
// logs or the cards outside the documents folder: its default stands, and the host is asked to
// warn, naming the value and the default (the module shows each warning once). Plain names,
// blanks and all, are used as stored.
TEST(LitParametres, SubfolderThatIsNotOnePlainNameIsNotUsed) {
    // Both stored subfolders leave the documents folder, so both defaults stand, and the warnings
    // arrive in order, Dossiers before Fiches.
    HoteEssai h;
    ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(),
                                     {"[Documents]", "Dossiers=../../x", "Fiches=/tmp/cartes"}));
    h.charge();
    EXPECT_EQ(h.params.RepDossiers, "~dossiers");
    EXPECT_EQ(h.params.RepFiches, "~fiches");
    // A reference, so it shows each later load's warnings once the list has been cleared.
    const QStringList& messages = h.avertissements;
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages[0].contains("../../x") && messages[0].contains("~dossiers"));
    EXPECT_TRUE(messages[1].contains("/tmp/cartes") && messages[1].contains("~fiches"));

    // The parent and current folder names and a nested path are each rejected alone, with one
    // warning that names the value.
    for (const char* nom : {"..", ".", "a/b"}) {
        h.avertissements.clear();
        ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(),
                                         {"[Documents]", QStringLiteral("Dossiers=") + nom}));
        h.charge();
        EXPECT_EQ(h.params.RepDossiers, "~dossiers") << nom;
        ASSERT_EQ(messages.size(), 1) << nom;
        EXPECT_TRUE(messages[0].contains(QLatin1String(nom))) << nom;
    }

    h.avertissements.clear();
    ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(),
                                     {"[Documents]", "Dossiers=Mes clients", "Fiches=.cartes"}));
    // A name with a blank and a name starting with a dot are plain names, so they are used with no
    // warning.
    h.charge();
    EXPECT_EQ(h.params.RepDossiers, "Mes clients");
    EXPECT_EQ(h.params.RepFiches, ".cartes");
    EXPECT_TRUE(messages.isEmpty());
}

TEST(LitParametres, SearchPageFromTheHostWhenTheFileHasNone) {
    HoteEssai h;
    // No settings file has been written yet, so the page comes from the host.
    h.moteurParDefaut = "https://recherche.example/";
    h.charge();
    EXPECT_EQ(h.params.MoteurRecherche, "https://recherche.example/");
    ASSERT_TRUE(
        TextFile::writeLines(h.cheminParametres(), {"[Menus]", "Moteur=https://autre.example/"}));
    // Once the file has a Moteur key, its value wins over the host's page.
    h.charge();
    EXPECT_EQ(h.params.MoteurRecherche, "https://autre.example/");
}

} // namespace
