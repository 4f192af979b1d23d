#include "av01fixture.h"

#include "widgets/artwork.h"
#include "platform/profilestore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QImage plein(int largeur, int hauteur, const QColor& couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// A skin folder holding only the header, the first button and the folded tray picture.
QString skinIncomplet(const ShellFixture& f) {
    f.env.makeFolder("prog/skins/BLEU");
    const QString rep = f.env.file("prog/skins/BLEU");
    plein(300, 90, Qt::blue).save(rep + "/fond.bmp", "BMP");
    plein(32, 32, Qt::red).save(rep + "/bouton1.bmp", "BMP");
    plein(16, 16, Qt::green).save(rep + "/ouvrir.ico", "ICO");
    TextFile::writeLines(rep + "/fermer.bmp", {"pas une image"});
    return rep;
}

TEST(ChargeSkin, MissingFilesLeaveTheBuiltInPictures) {
    Av01Fixture f;
    const QString rep = skinIncomplet(f);
    Av01* av01 = f.charge({"[General]", "Tempo=300", "Skins=" + rep, "Couleur=255"});
    const auto image = [av01](const char* nom) {
        return Av01Fixture::controle<BoitePicture>(av01, nom)->picture().toImage();
    };
    // The header is the skin's and the window takes its size from it.
    EXPECT_EQ(image("Picture1").size(), QSize(300, 90));
    EXPECT_EQ(Av01Fixture::vue(av01), QRect(1920 - 20, 85, 320, 90));
    EXPECT_EQ(Av01Fixture::controle<QWidget>(av01, "Picture1")->palette().color(QPalette::Window),
              QColor(255, 0, 0));
    EXPECT_EQ(Av01Fixture::controle<BoutonImage>(av01, "Lance(1)")->picture().toImage(),
              plein(32, 32, Qt::red));
    // Missing or unreadable files: the built-in pictures stay.
    EXPECT_EQ(Av01Fixture::controle<BoutonImage>(av01, "Lance(2)")->picture().toImage(),
              QPixmap::fromImage(Artwork::launchButton(2)).toImage());
    EXPECT_EQ(image("o1").size(), Artwork::tabClosed().size());
    EXPECT_EQ(image("o2").size(), Artwork::tabOpen().size());
    EXPECT_TRUE(av01->estFermee());
    // The tray pictures: the folded one from the skin, the open one built in.
    EXPECT_EQ(f.module->ti01().Img(1).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(f.module->ti01().Img(2).pixmap(16, 16).toImage(),
              Artwork::trayOpen().pixmap(16, 16).toImage());
}

// A second skin without tray pictures, or with one that is not a picture, leaves the tray the
// pictures it had, whether or not they were shown in between.
TEST(ChargeSkin, LaterSkinWithoutTrayPicturesKeepsTheEarlierOnes) {
    for (const bool montreesEntreDeux : {false, true}) {
        Av01Fixture f;
        f.charge({"[General]", "Tempo=300", "Skins=" + skinIncomplet(f)});
        if (montreesEntreDeux)
            f.module->ti01().Img(1);
        f.env.makeFolder("prog/skins/VIDE");
        const QString vide = f.env.file("prog/skins/VIDE");
        TextFile::writeLines(vide + "/fermer.ico", {"pas une icone"});
        f.module->parametres.RepSkin = vide;
        f.module->ChargeSkin();
        EXPECT_EQ(f.module->ti01().Img(1).pixmap(16, 16).toImage().pixelColor(8, 8),
                  QColor(Qt::green));
        EXPECT_EQ(f.module->ti01().Img(2).pixmap(16, 16).toImage(),
                  Artwork::trayOpen().pixmap(16, 16).toImage());
        // The same picture object every time it is asked for.
        EXPECT_EQ(f.module->ti01().Img(1).cacheKey(), f.module->ti01().Img(1).cacheKey());
    }
}

TEST(ChargeSkin, ColourThatIsNotANumberSkipsOnlyItsStep) {
    Av01Fixture f;
    const QString rep = skinIncomplet(f);
    Av01Fixture reference;
    const QColor avant = Av01Fixture::controle<QWidget>(reference.charge(), "Picture1")
                             ->palette()
                             .color(QPalette::Window);
    Av01* av01 = f.charge({"[General]", "Tempo=300", "Skins=" + rep, "Couleur=bleu ciel"});
    EXPECT_EQ(Av01Fixture::controle<QWidget>(av01, "Picture1")->palette().color(QPalette::Window),
              avant);
    EXPECT_EQ(Av01Fixture::controle<BoitePicture>(av01, "Picture1")->picture().size(),
              QSize(300, 90));
    EXPECT_EQ(Av01Fixture::controle<BoutonImage>(av01, "Lance(1)")->picture().size(),
              QSize(32, 32));
}

TEST(InstalleSkins, PresentDefaultSkinRunsNothing) {
    Av01Fixture f; // its default skin holds couleur.txt
    f.module->InstalleSkins();
    EXPECT_TRUE(f.starter.ran.isEmpty());
    EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("General", "Skins"), "");
}

TEST(InstalleSkins, MissingDefaultSkinRunsTheCompanionThenRecordsTheFolders) {
    ShellFixture f;
    ProfileStore(f.module->settingsPath()).write("General", "Skins", "/mon/skin");
    f.module->InstalleSkins();
    ASSERT_EQ(f.starter.ran, QStringList{f.module->programFile("images")});
    EXPECT_GT(f.starter.lastTimeout, 0);
    const ProfileStore store(f.module->settingsPath());
    EXPECT_EQ(store.read("General", "Skins"), f.env.file("prog") + "/skins/DEFAUT");
    EXPECT_EQ(store.read("General", "Icones"), f.env.file("prog") + "/icones");
}

TEST(InstalleSkins, CompanionThatFailsStillRecordsTheDefaultFolders) {
    ShellFixture f;
    ProfileStore(f.module->settingsPath()).write("General", "Skins", "/mon/skin");
    f.starter.runResult = false;
    f.module->InstalleSkins();
    EXPECT_EQ(f.starter.ran.size(), 1);
    const ProfileStore store(f.module->settingsPath());
    EXPECT_EQ(store.read("General", "Skins"), f.env.file("prog") + "/skins/DEFAUT");
    EXPECT_EQ(store.read("General", "Icones"), f.env.file("prog") + "/icones");
}

// A settings file that cannot be read is left as it is, and the user learns that the default
// folders were not recorded.
TEST(InstalleSkins, FoldersThatCannotBeRecordedAreTold) {
    ShellFixture f;
    QFile::remove(f.module->settingsPath());
    ASSERT_TRUE(QDir().mkpath(f.module->settingsPath()));
    f.module->InstalleSkins();
    EXPECT_EQ(f.starter.ran.size(), 1);
    ASSERT_EQ(f.dialogues.messages.size(), 1);
    const QString message = f.dialogues.messages[0];
    EXPECT_TRUE(message.startsWith("Les dossiers de l'habillage n'ont pas pu être enregistrés"))
        << message.toStdString();
    EXPECT_TRUE(message.contains(f.module->settingsPath())) << message.toStdString();
    EXPECT_TRUE(message.contains("ne peut pas être lu")) << message.toStdString();
}

// Named pipes in place of the skin's marker, its pictures and the settings file never hold
// the start up: they are files that cannot be read, and the defaults apply.
TEST(InstalleSkins, PipesInPlaceOfFilesNeverBlockTheStart) {
    Av01Fixture f;
    const auto tube = [&f](const QString& relatif) {
        QFile::remove(f.env.file(relatif));
        return mkfifo(QFile::encodeName(f.env.file(relatif)).constData(), 0600) == 0;
    };
    ASSERT_TRUE(tube("prog/skins/DEFAUT/couleur.txt"));
    f.module->InstalleSkins();
    EXPECT_EQ(f.starter.ran.size(), 1);

    f.env.makeFolder("prog/skins/TUBES");
    for (const char* nom : {"fond.bmp", "bouton1.bmp", "ouvrir.ico"})
        ASSERT_TRUE(tube(QStringLiteral("prog/skins/TUBES/") + nom));
    Av01* av01 = f.charge({"[General]", "Tempo=300", "Skins=" + f.env.file("prog/skins/TUBES")});
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(Av01Fixture::controle<BoutonImage>(av01, "Lance(1)")->picture().toImage(),
              QPixmap::fromImage(Artwork::launchButton(1)).toImage());

    ASSERT_TRUE(QFile::remove(f.module->settingsPath()));
    ASSERT_EQ(mkfifo(QFile::encodeName(f.module->settingsPath()).constData(), 0600), 0);
    f.module->parametres.VitesseAffichage = 99;
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.VitesseAffichage, 10);
}

TEST(InstalleSkins, SkinWrittenByTheCompanionIsAppliedAtThatStart) {
    ShellFixture f;
    f.starter.onRun = [&f] {
        f.env.makeFolder("prog/skins/DEFAUT");
        TextFile::writeLines(f.env.file("prog/skins/DEFAUT/couleur.txt"), {"15196135"});
        plein(250, 80, Qt::yellow).save(f.env.file("prog/skins/DEFAUT/fond.bmp"), "BMP");
    };
    f.enregistre<Av01>("av01");
    auto* av01 = qobject_cast<Av01*>(f.module->showWindow("av01"));
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(f.starter.ran.size(), 1);
    EXPECT_EQ(Av01Fixture::vue(av01).size(), QSize(270, 80));
    EXPECT_EQ(f.module->parametres.RepSkin, f.env.file("prog") + "/skins/DEFAUT");
}

} // namespace

// A skin applied again while the window is open leaves it open, and while it is folded leaves
// it folded: the tab strip shows the picture of that state and its click acts on it.
TEST(ChargeSkin, AppliedAgainKeepsTheWindowOpenOrFolded) {
    Av01Fixture f;
    const QString rep = f.env.file("prog/skins/VERT");
    f.env.makeFolder("prog/skins/VERT");
    plein(20, 84, Qt::darkGreen).save(rep + "/ouvrir.bmp", "BMP");
    plein(20, 84, Qt::yellow).save(rep + "/fermer.bmp", "BMP");
    Av01* av01 = f.charge({"[General]", "Tempo=0", "Skins=" + rep});
    auto* onglet = Av01Fixture::controle<BoitePicture>(av01, "Picture3");

    f.module->OuvreMenu();
    f.module->ChargeSkin();
    f.module->ChargeSkin();
    EXPECT_FALSE(av01->estFermee());
    EXPECT_EQ(onglet->picture().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    QTest::mouseClick(onglet, Qt::LeftButton);
    EXPECT_TRUE(av01->estFermee());
    EXPECT_EQ(av01->x(), 1920 - 20);

    f.module->ChargeSkin();
    f.module->ChargeSkin();
    EXPECT_TRUE(av01->estFermee());
    EXPECT_EQ(onglet->picture().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
    QTest::mouseClick(onglet, Qt::LeftButton);
    EXPECT_FALSE(av01->estFermee());
}

// The program folder was moved after its first start: the skin and icons folders recorded in
// the settings are gone, and the program's own ones are used.
TEST(ChargeSkin, MovedProgramFolderKeepsItsSkinAndIcons) {
    Av01Fixture f;
    const QString rep = skinIncomplet(f);
    f.env.makeFolder("prog/icones");
    Av01* av01 = f.charge({"[General]", "Tempo=0", "Skins=/ancien/dossier/skins/BLEU",
                           "Icones=/ancien/dossier/icones"});
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(f.module->parametres.RepSkin, rep);
    EXPECT_EQ(f.module->parametres.RepIcones, f.env.file("prog/icones"));
    EXPECT_EQ(Av01Fixture::controle<BoitePicture>(av01, "Picture1")->picture().size(),
              QSize(300, 90));
}
