#include "platform/textfile.h"
#include "prefs/enregistrementparametres.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

Parametres parametresDeTest() {
    Parametres p;
    p.IndexAlpha = false;
    p.TrayActif = true;
    p.DemarrageAuto = false;
    p.RepSkin = "/ne/sera/pas/ecrit"; // the skin comes from the dialog's field
    p.ApercuSkin = "o";               // only "O" is a ticked preview
    p.NavigateurExterne = "jamais-ecrit";
    p.VitesseAffichage = -5;
    p.CouleurFond = " 255 ";
    p.RepIcones = "/ni/celui-ci";
    p.RepDocuments = "/docs ";
    p.RepDossiers = "~dossiers";
    p.RepFiches = "~fiches";
    p.ModeClic = 1;
    p.MoteurRecherche = "http://s?q=";
    p.TailleIcones = 48;
    return p;
}

TableExt tableDeTest() {
    TableExt t;
    t[0] = {" .doc ", " /usr/bin/lowriter ", " Lettre ", true};
    t[1] = {".txt", "", "", false};
    return t;
}

// The save over a file that holds the hand-set browser, stray type sections and a tool entry:
// the fourteen keys and ten slots in their order, the browser and the tool entry kept, the
// section of an unused slot gone, compared byte for byte.
TEST(EnregistreParametres, WritesTheFourteenKeysAndTenSlotsOverAnExistingFile) {
    TempEnv env;
    const QString ini = env.file("varnotek.ini");
    writeBytes(ini, readBytes(PREFS_FIXTURES "/avant.ini"));
    ASSERT_TRUE(EnregistrementParametres::enregistre(ini, parametresDeTest(), tableDeTest(),
                                                     {" /prog/skins/BLEU ", "/prog/icones\t"}));
    EXPECT_EQ(readBytes(ini), readBytes(PREFS_FIXTURES "/apres.ini"));
}

TEST(EnregistreParametres, WithNoFileWritesEverySettingAndNoTypeSection) {
    TempEnv env;
    const QString ini = env.file("varnotek.ini");
    ASSERT_TRUE(EnregistrementParametres::enregistre(ini, Parametres{}, TableExt{}, {}));
    const auto lignes = TextFile::readLines(ini);
    ASSERT_TRUE(lignes);
    EXPECT_EQ(*lignes, (QStringList{"[General]", "Index=Non", "TrayIcon=Non", "Demarrage=Non",
                                    "Tempo=0", "Skins=", "Apercu=Non", "Couleur=", "Icones=",
                                    "[Documents]", "Chemin=", "Dossiers=", "Fiches=", "[Menus]",
                                    "Clic=double", "Pixels=0", "Moteur="}));
}

// A file that cannot be replaced is reported and left as it was.
TEST(EnregistreParametres, FailureIsReported) {
    TempEnv env;
    writeBytes(env.file("fichier"), "pas un dossier");
    const auto bloque = EnregistrementParametres::enregistre(env.file("fichier/varnotek.ini"),
                                                             parametresDeTest(), tableDeTest(), {});
    EXPECT_FALSE(bloque);
    EXPECT_TRUE(bloque.raison.contains("n'a pas pu être remplacé")) << bloque.raison.toStdString();

    const QString ini = env.file("varnotek.ini");
    writeBytes(ini, "[General]\r\nIndex=Oui\r\n");
    Parametres p = parametresDeTest();
    p.MoteurRecherche = QString(255, 'm');
    const struct {
        EnregistrementParametres::Champs champs;
        Parametres p;
        const char* raison;
    } refus[] = {
        {{"/skins\n/coupe", ""},
         parametresDeTest(),
         "« Skins » de la section [General] contient un saut de ligne"},
        {{}, p, "« Moteur » de la section [Menus] dépasse 254 caractères"},
    };
    for (const auto& r : refus) {
        const auto resultat =
            EnregistrementParametres::enregistre(ini, r.p, tableDeTest(), r.champs);
        EXPECT_FALSE(resultat);
        EXPECT_TRUE(resultat.raison.contains(QString::fromUtf8(r.raison)))
            << resultat.raison.toStdString();
    }
    EXPECT_EQ(readBytes(ini), QByteArray("[General]\r\nIndex=Oui\r\n"));

    // A settings path that cannot be read is left alone, and the user is told so.
    ASSERT_TRUE(QDir().mkpath(env.file("dossier.ini")));
    const auto illisible = EnregistrementParametres::enregistre(
        env.file("dossier.ini"), parametresDeTest(), tableDeTest(), {});
    EXPECT_TRUE(illisible.raison.contains("ne peut pas être lu")) << illisible.raison.toStdString();
}

} // namespace
