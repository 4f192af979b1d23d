#include "av01fixture.h"

#include "shell/aprop.h"
#include "widgets/panneau3d.h"

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window with the real about box.
struct ApropFixture : Av01Fixture {
    ApropFixture() { enregistre<Aprop>("aprop"); }

    // The about box once it has slid in; nullptr when it does not come.
    QWidget* arrivee() {
        QWidget* aprop = module->findWindow("aprop");
        if (!aprop || !QTest::qWaitFor([&] { return aprop->x() == 1920 - aprop->width(); }))
            return nullptr;
        return aprop;
    }
};

TEST(Aprop, ShowsTheNameWithItsShadowThePictureTheVersionAndTheAuthor) {
    ApropFixture f;
    f.charge({"[General]", "Tempo=300", "Couleur=255"});
    QWidget* aprop = f.module->showWindow("aprop");
    ASSERT_NE(aprop, nullptr);
    EXPECT_EQ(aprop->windowTitle(), "A propos de Varnotek");
    EXPECT_TRUE(aprop->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(aprop->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(aprop->size(), QSize(248, 233));

    auto* titre = aprop->findChild<QLabel*>("Label1");
    auto* ombre = aprop->findChild<QLabel*>("Label2");
    ASSERT_TRUE(titre && ombre);
    EXPECT_EQ(titre->text(), "Varnotek");
    EXPECT_EQ(ombre->text(), "Varnotek");
    EXPECT_EQ(ombre->pos() - titre->pos(), QPoint(2, 2)); // 25 twips lower and to the right
    // The shadow lies under the title.
    const QObjectList freres = titre->parent()->children();
    EXPECT_LT(freres.indexOf(ombre), freres.indexOf(titre));
    EXPECT_NE(titre->palette().color(QPalette::WindowText),
              ombre->palette().color(QPalette::WindowText));

    auto* image = aprop->findChild<QLabel*>("Image2");
    EXPECT_EQ(image->pixmap().size(), QSize(330, 191));
    EXPECT_FALSE(aprop->findChild<QLabel*>("Image1")->pixmap().isNull());
    auto* version = aprop->findChild<QLabel*>("Etiquette1");
    EXPECT_EQ(version->text(), "Version 4.0");
    auto* auteur = aprop->findChild<Panneau3D*>("SSPanel2");
    EXPECT_TRUE(auteur->caption().startsWith("Auteur : "));
    EXPECT_GT(auteur->caption().size(), QString("Auteur : ").size());

    // Whatever face the desktop gives for the named ones, no caption is cut.
    const auto tient = [](const QWidget* w, const QString& texte) {
        return QFontMetrics(w->font()).horizontalAdvance(texte) <= w->contentsRect().width();
    };
    EXPECT_TRUE(tient(titre, titre->text()));
    EXPECT_TRUE(tient(version, version->text()));
    EXPECT_TRUE(tient(auteur, auteur->caption()));

    // The background colour on the two panels and the version.
    const QColor rouge(255, 0, 0);
    EXPECT_EQ(aprop->findChild<Panneau3D*>("SSPanel1")->backgroundColour(), rouge);
    EXPECT_EQ(auteur->backgroundColour(), rouge);
    EXPECT_EQ(version->palette().color(QPalette::Window), rouge);
    EXPECT_TRUE(version->autoFillBackground());
}

TEST(Aprop, ColourThatIsNotANumberLeavesTheBuiltInColours) {
    ApropFixture f;
    f.charge({"[General]", "Tempo=300", "Couleur=rouge"});
    QWidget* aprop = f.module->showWindow("aprop");
    ASSERT_NE(aprop, nullptr);
    const Panneau3D temoin;
    EXPECT_EQ(aprop->findChild<Panneau3D*>("SSPanel1")->backgroundColour(),
              temoin.backgroundColour());
    EXPECT_FALSE(aprop->findChild<QLabel*>("Etiquette1")->autoFillBackground());
    EXPECT_NE(f.arrivee(), nullptr);
}

// Typed in the header of the open main window with the selection panel down: the panel rolls
// up, the box loads level with the header's bottom, slides in with the sound and the main
// window folds; with the tray icon wholly off screen.
TEST(Aprop, HeaderKeyBringsItUnderTheHeaderAndFoldsTheMainWindow) {
    for (const bool tray : {false, true}) {
        SCOPED_TRACE(tray);
        ApropFixture f;
        f.tray = tray; // the desktop has a notification area exactly when the option is on
        Av01* av01 = f.charge({"[General]", tray ? "TrayIcon=Oui" : "TrayIcon=Non", "Tempo=7"});
        f.module->OuvreMenu();
        f.module->OuvreVignette(1, 1950);
        const int sons = f.sound.plays;
        QTest::keyClicks(Av01Fixture::controle<QWidget>(av01, "Picture1"), ",");
        QWidget* aprop = f.arrivee();
        ASSERT_NE(aprop, nullptr);
        EXPECT_EQ(aprop->y(), 85 + 85);
        EXPECT_TRUE(QTest::qWaitFor([&] { return av01->x() == (tray ? 1920 : 1900); }));
        EXPECT_TRUE(av01->vignette(1)->isHidden());
        EXPECT_EQ(f.sound.plays, sons + 2); // its slide-in, then the fold
    }
}

// The tray is in use when the option is on and the desktop has a notification area; with the
// option on and no such area the main window docks as without it, and opens again.
TEST(Aprop, CloseButtonSlidesItOutAndOpensTheMainWindowUnlessTheTrayIsInUse) {
    struct Cas {
        bool option;
        bool zoneNotification;
    };
    for (const Cas cas : {Cas{false, false}, Cas{true, true}, Cas{true, false}}) {
        SCOPED_TRACE(testing::Message() << cas.option << cas.zoneNotification);
        const bool tray = cas.option && cas.zoneNotification;
        ApropFixture f;
        f.tray = cas.zoneNotification;
        Av01* av01 =
            f.charge({"[General]", cas.option ? "TrayIcon=Oui" : "TrayIcon=Non", "Tempo=300"});
        f.module->showWindow("aprop");
        QWidget* aprop = f.arrivee();
        ASSERT_NE(aprop, nullptr);
        QTest::mouseClick(aprop->findChild<QWidget*>("Commande1"), Qt::LeftButton);
        EXPECT_EQ(f.module->findWindow("aprop"), nullptr);
        EXPECT_EQ(av01->x(), tray ? 1920 : 1652);
        EXPECT_EQ(av01->estFermee(), tray);
    }
}

// Asked for again from the header while it is open: it comes in again (sound, a pass in place)
// and the main window, opened meanwhile, folds again.
TEST(Aprop, HeaderKeyWhileItIsOpenBringsItInAgain) {
    ApropFixture f;
    Av01* av01 = f.charge();
    auto* entete = Av01Fixture::controle<QWidget>(av01, "Picture1");
    QTest::keyClicks(entete, "?");
    QWidget* aprop = f.arrivee();
    ASSERT_NE(aprop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return av01->estFermee(); }));
    f.module->OuvreMenu();
    av01->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(av01));
    const int sons = f.sound.plays;
    QTest::keyClicks(entete, "?");
    EXPECT_TRUE(QTest::qWaitFor([&] { return av01->x() == 1900; }));
    EXPECT_EQ(f.module->findWindow("aprop"), aprop);
    EXPECT_EQ(aprop->x(), 1920 - aprop->width());
    EXPECT_EQ(f.sound.plays, sons + 2);
}

} // namespace
