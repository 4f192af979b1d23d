#include "fakes.h"
#include "platform/textfile.h"
#include "shell/chargeurparametres.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* name;
    QStringList ini;
    std::function<void(const ShellModule&, const ShellFixture&)> check;
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.name;
}

class LitParametresTest : public ::testing::TestWithParam<Cas> {};

TEST_P(LitParametresTest, ReadsWithDefaults) {
    ShellFixture f;
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(), GetParam().ini));
    f.module->LitParametres();
    GetParam().check(*f.module, f);
}

const QString k300 = QString(300, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    Cases, LitParametresTest,
    ::testing::Values(
        Cas{"NoFile",
            {},
            [](const ShellModule& m, const ShellFixture& f) {
                const Parametres& p = m.parametres;
                EXPECT_FALSE(p.IndexAlpha);
                EXPECT_FALSE(p.TrayActif);
                EXPECT_FALSE(p.DemarrageAuto);
                EXPECT_EQ(p.ApercuSkin, "N");
                EXPECT_EQ(p.VitesseAffichage, 10);
                EXPECT_EQ(p.CouleurFond, "15196135");
                EXPECT_EQ(p.RepDocuments, f.env.file("docs"));
                EXPECT_EQ(p.RepDossiers, "~dossiers");
                EXPECT_EQ(p.RepFiches, "~fiches");
                EXPECT_EQ(p.ModeClic, 2);
                EXPECT_EQ(p.MoteurRecherche, "");
                EXPECT_EQ(p.TailleIcones, 32);
                EXPECT_TRUE(p.RepSkin.isEmpty());
                EXPECT_TRUE(p.RepIcones.isEmpty());
                EXPECT_TRUE(p.NavigateurExterne.isEmpty());
                EXPECT_TRUE(m.tableExt[0].ExtNom.isEmpty());
            }},
        Cas{"FlagsOuiWithBlanks",
            {"[General]", "Index=\" oui \"", "TrayIcon=OUI", "Demarrage=Yes"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_TRUE(m.parametres.IndexAlpha);
                EXPECT_TRUE(m.parametres.TrayActif);
                EXPECT_FALSE(m.parametres.DemarrageAuto);
            }},
        Cas{"FlagsEmpty",
            {"[General]", "Index=", "TrayIcon=Non"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_FALSE(m.parametres.IndexAlpha);
                EXPECT_FALSE(m.parametres.TrayActif);
            }},
        Cas{"ApercuLowerO",
            {"[General]", "Apercu=oui"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.ApercuSkin, "O");
            }},
        Cas{"ApercuUpperO",
            {"[General]", "Apercu=O"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.ApercuSkin, "O");
            }},
        Cas{"ApercuNon",
            {"[General]", "Apercu=Non"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.ApercuSkin, "N");
            }},
        Cas{"ClicSimple",
            {"[Menus]", "Clic= Simple "},
            [](const ShellModule& m, const ShellFixture&) { EXPECT_EQ(m.parametres.ModeClic, 1); }},
        Cas{"ClicOther",
            {"[Menus]", "Clic=double"},
            [](const ShellModule& m, const ShellFixture&) { EXPECT_EQ(m.parametres.ModeClic, 2); }},
        Cas{"ClicEmpty",
            {"[Menus]", "Clic="},
            [](const ShellModule& m, const ShellFixture&) { EXPECT_EQ(m.parametres.ModeClic, 2); }},
        Cas{"TempoZero",
            {"[General]", "Tempo=0"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.VitesseAffichage, 0);
            }},
        Cas{"TempoJunk",
            {"[General]", "Tempo=vite"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.VitesseAffichage, 10);
            }},
        Cas{"TempoEmpty",
            {"[General]", "Tempo="},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.VitesseAffichage, 10);
            }},
        Cas{"TempoHalfRoundsToEven",
            {"[General]", "Tempo=7.5"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.VitesseAffichage, 8);
            }},
        Cas{"TempoOutOfRange",
            {"[General]", "Tempo=40000", "[Menus]", "Pixels=-32769"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.VitesseAffichage, 10);
                EXPECT_EQ(m.parametres.TailleIcones, 32);
            }},
        Cas{"PixelsJunkAndNumber",
            {"[Menus]", "Pixels=grand"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.TailleIcones, 32);
            }},
        Cas{"PixelsNumber",
            {"[Menus]", "Pixels=48"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.TailleIcones, 48);
            }},
        Cas{"BlankColourPathAndFolder",
            {"[General]", "Couleur=\"   \"", "[Documents]", "Chemin=\"  \"",
             "Dossiers=", "Fiches=Cartes"},
            [](const ShellModule& m, const ShellFixture& f) {
                EXPECT_EQ(m.parametres.CouleurFond, "15196135");
                EXPECT_EQ(m.parametres.RepDocuments, f.env.file("docs"));
                EXPECT_EQ(m.parametres.RepDossiers, "~dossiers");
                EXPECT_EQ(m.parametres.RepFiches, "Cartes");
            }},
        Cas{"ValueCutAt254",
            {"[General]", "Internet=" + k300},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.parametres.NavigateurExterne, k300.left(254));
            }},
        Cas{"ExtGapStopsTheTable",
            {"[Ext01]", "Extension=.doc", "Programme=/usr/bin/lowriter", "Type=Lettre",
             "Creation=oui", "[Ext02]", "Extension=.txt", "[Ext04]", "Extension=.pdf"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.tableExt[0].ExtNom, ".doc");
                EXPECT_EQ(m.tableExt[0].ExtProgramme, "/usr/bin/lowriter");
                EXPECT_EQ(m.tableExt[0].ExtType, "Lettre");
                EXPECT_TRUE(m.tableExt[0].ExtCreation);
                EXPECT_EQ(m.tableExt[1].ExtNom, ".txt");
                EXPECT_FALSE(m.tableExt[1].ExtCreation);
                EXPECT_TRUE(m.tableExt[2].ExtNom.isEmpty());
                EXPECT_TRUE(m.tableExt[3].ExtNom.isEmpty());
            }},
        Cas{"ExtEmptyProgramAndTypeThenNext",
            {"[Ext01]", "Extension=.doc", "[Ext02]", "Extension=.odt",
             "Programme=", "Type=", "Creation=Non", "[Ext03]", "Extension=.xls",
             "Programme=/usr/bin/localc", "Type=Tableau", "Creation=Oui"},
            [](const ShellModule& m, const ShellFixture&) {
                EXPECT_EQ(m.tableExt[1].ExtNom, ".odt");
                EXPECT_EQ(m.tableExt[1].ExtProgramme, "");
                EXPECT_EQ(m.tableExt[1].ExtType, "");
                EXPECT_EQ(m.tableExt[2].ExtNom, ".xls");
                EXPECT_EQ(m.tableExt[2].ExtType, "Tableau");
                EXPECT_TRUE(m.tableExt[2].ExtCreation);
            }}),
    [](const ::testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.name); });

TEST(LitParametres, SlotsBeyondTheFileKeepTheirValuesOnReload) {
    ShellFixture f;
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Ext01]", "Extension=.doc", "Programme=/bin/a"}));
    f.module->tableExt[0] = {".old", "/bin/old", "Ancien", true};
    f.module->tableExt[1] = {".new", "/bin/new", "Nouveau", true};
    f.module->parametres.VitesseAffichage = 99;
    f.module->LitParametres();
    EXPECT_EQ(f.module->tableExt[0].ExtNom, ".doc");
    EXPECT_EQ(f.module->tableExt[0].ExtType, "");
    EXPECT_FALSE(f.module->tableExt[0].ExtCreation);
    EXPECT_EQ(f.module->tableExt[1].ExtNom, ".new");
    EXPECT_EQ(f.module->tableExt[1].ExtProgramme, "/bin/new");
    EXPECT_TRUE(f.module->tableExt[1].ExtCreation);
    EXPECT_EQ(f.module->parametres.VitesseAffichage, 10); // every other field is replaced
}

// A stored subfolder that is not one plain folder name would put the client folders, their time
// logs or the cards outside the documents folder: its default stands, and the user is told,
// once while the program runs. Plain names, blanks and all, are used as stored.
TEST(LitParametres, SubfolderThatIsNotOnePlainNameIsNotUsed) {
    ShellFixture f;
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Documents]", "Dossiers=../../x", "Fiches=/tmp/cartes"}));
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.RepDossiers, "~dossiers");
    EXPECT_EQ(f.module->parametres.RepFiches, "~fiches");
    const QStringList& messages = f.dialogues.messages;
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages[0].contains("../../x") && messages[0].contains("~dossiers"));
    EXPECT_TRUE(messages[1].contains("/tmp/cartes") && messages[1].contains("~fiches"));
    f.module->LitParametres();
    EXPECT_EQ(messages.size(), 2);

    for (const char* nom : {"..", ".", "a/b"}) {
        ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                         {"[Documents]", QStringLiteral("Dossiers=") + nom}));
        f.module->LitParametres();
        EXPECT_EQ(f.module->parametres.RepDossiers, "~dossiers") << nom;
    }
    EXPECT_EQ(messages.size(), 5);

    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Documents]", "Dossiers=Mes clients", "Fiches=.cartes"}));
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.RepDossiers, "Mes clients");
    EXPECT_EQ(f.module->parametres.RepFiches, ".cartes");
    EXPECT_EQ(messages.size(), 5);
}

TEST(LitParametres, NoDocumentsFolderInTheRegistryFallsBackUnderHome) {
    ShellFixture f;
    f.registry.remove(RegistryPaths::kPersonal);
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.RepDocuments, QDir::homePath() + "/Documents");
}

TEST(LitParametres, SearchPageFromTheRegistryWhenTheFileHasNone) {
    ShellFixture f;
    f.registry.set(RegistryPaths::kSearchPage, "https://recherche.example/");
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.MoteurRecherche, "https://recherche.example/");
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Menus]", "Moteur=https://autre.example/"}));
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.MoteurRecherche, "https://autre.example/");
}

} // namespace
