#include "platform/textfile.h"
#include "shell/habillage.h"
#include "support/tempenv.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

// A program folder moved since the first start: the recorded skin and icons folders are gone,
// and the program's own ones of the same names take their place. Folders that exist, blank
// values and folders with no counterpart stay as recorded.
TEST(Habillage, FoldersOfAMovedProgramFolderAreFoundInTheNewOne) {
    TempEnv env;
    env.makeFolder("neuf/skins/DEFAUT");
    env.makeFolder("neuf/skins/BLEU");
    env.makeFolder("neuf/icones");
    env.makeFolder("ailleurs/skins/VERT");
    const QString neuf = env.file("neuf");
    const QString ancien = env.file("ancien");

    struct Cas {
        QString stocke;
        QString attendu;
    };
    const Cas skins[] = {
        {ancien + "/skins/DEFAUT", neuf + "/skins/DEFAUT"},
        {ancien + "/skins/BLEU/", neuf + "/skins/BLEU"},
        {ancien + "/skins/ROUGE", ancien + "/skins/ROUGE"}, // no such skin here
        {env.file("ailleurs/skins/VERT"), env.file("ailleurs/skins/VERT")},
        {ancien + "/skins/..", ancien + "/skins/.."},
        {"", ""},
        {"   ", "   "},
    };
    for (const Cas& c : skins)
        EXPECT_EQ(Habillage::skinRetrouve(c.stocke, neuf), c.attendu) << c.stocke.toStdString();

    EXPECT_EQ(Habillage::iconesRetrouve(ancien + "/icones", neuf), neuf + "/icones");
    EXPECT_EQ(Habillage::iconesRetrouve(env.file("ailleurs"), neuf), env.file("ailleurs"));
    EXPECT_EQ(Habillage::iconesRetrouve("", neuf), "");
    EXPECT_EQ(Habillage::iconesRetrouve(ancien + "/icones", env.file("ailleurs")),
              ancien + "/icones");
}

// The skin's pictures, icons and colour; a named pipe in place of any of them reads as
// nothing, without waiting.
TEST(Habillage, ReadsItsFilesAndNeverWaitsOnAPipe) {
    TempEnv env;
    env.makeFolder("skin");
    const Habillage skin(env.file("skin"));
    QImage bleu(10, 4, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    ASSERT_TRUE(bleu.save(skin.chemin(Habillage::Fichier::Fond), "BMP"));
    ASSERT_TRUE(bleu.save(skin.chemin(Habillage::Fichier::OuvrirIco), "ICO"));
    ASSERT_TRUE(TextFile::writeLines(skin.chemin(Habillage::Fichier::Couleur), {"255,autre"}));
    for (const auto fichier : {Habillage::Fichier::Bouton1, Habillage::Fichier::FermerIco})
        ASSERT_EQ(mkfifo(QFile::encodeName(skin.chemin(fichier)).constData(), 0600), 0);

    EXPECT_EQ(skin.chemin(Habillage::bouton(3)), env.file("skin/bouton3.bmp"));
    const auto fond = skin.image(Habillage::Fichier::Fond);
    ASSERT_TRUE(fond);
    EXPECT_EQ(fond->size(), QSize(10, 4));
    // Read twice, the unchanged file gives the same picture.
    EXPECT_EQ(skin.image(Habillage::Fichier::Fond)->cacheKey(), fond->cacheKey());
    EXPECT_TRUE(skin.icone(Habillage::Fichier::OuvrirIco));
    EXPECT_EQ(skin.couleur(), QColor(255, 0, 0));

    EXPECT_FALSE(skin.image(Habillage::Fichier::Bouton1));
    EXPECT_FALSE(skin.icone(Habillage::Fichier::FermerIco));
    EXPECT_FALSE(skin.image(Habillage::Fichier::Ouvrir));
    EXPECT_FALSE(Habillage(env.file("manque")).couleur());
    EXPECT_FALSE(Habillage("").image(Habillage::Fichier::Fond));
}
