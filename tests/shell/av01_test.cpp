/*
 * Drives the main window through Av01Fixture on a test screen 1920 pixels wide. charge builds the
 * window from the given settings lines, and the module's calls (OuvreMenu, FermeMenu,
 * OuvreVignette, FermeVignette, showWindow, unloadWindow) then move, roll or reload it. The window
 * is 268 pixels wide: folded it sits at x 1900, leaving a 20-pixel tab strip on screen, or at 1920
 * when the tray icon is in use; open, it sits at 1652. Panel tops and heights are given in twips
 * and compared through WinValues::twipsToPixels. f.sound.plays counts sounds, f.dialogues.messages
 * collects messages, and setAttentePas replaces each slide step's wait so that the steps can be
 * observed.
 */
#include "av01fixture.h"

#include "widgets/artwork.h"
#include "platform/profilestore.h"
#include "platform/winvalues.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The expected rectangle is x 1900, y 85, 268 by 85, so the folded window overhangs the right
// edge; placing it at start-up plays no sound.
TEST(Av01, StartsDockedClosedAtTheRightEdge) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(av01->windowTitle(), "Varnotek");
    EXPECT_TRUE(av01->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(av01->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(Av01Fixture::vue(av01), QRect(1900, 85, 268, 85));
    EXPECT_TRUE(av01->estFermee());
    EXPECT_FALSE(av01->trayIco().isAdded());
    EXPECT_EQ(f.sound.plays, 0);
    // The two top folders exist and the lists point at them.
    const QString docs = f.env.file("docs");
    EXPECT_TRUE(QDir(docs + "/~dossiers").exists());
    EXPECT_TRUE(QDir(docs + "/~fiches").exists());
    // Both paths end in a slash: File1 points into ~fiches, and Dir1 points at the documents root
    // itself.
    EXPECT_EQ(av01->File1(), docs + "/~fiches/");
    EXPECT_EQ(av01->Dir1(), docs + "/");
}

TEST(Av01, WithTheTrayIconTheClosedWindowIsWhollyOffScreen) {
    Av01Fixture f;
    f.tray = true;
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    // With a notification area and TrayIcon=Oui, the folded window goes to 1920, so none of it
    // shows and the tray icon stands in for it.
    EXPECT_EQ(av01->x(), 1920);
    EXPECT_TRUE(av01->trayIco().isAdded());
    EXPECT_EQ(av01->trayIco().tooltip(), "Varnotek - Ouvrir menu...");
    // Equal cache keys show that the icon uses the very pixmap of ti01's image 1 while folded and
    // image 2 while open.
    EXPECT_EQ(av01->trayIco().picture().cacheKey(), f.module->ti01().Img(1).cacheKey());

    f.module->OuvreMenu();
    EXPECT_EQ(av01->x(), 1920 - 268);
    EXPECT_EQ(av01->trayIco().tooltip(), "Varnotek - Fermer menu...");
    EXPECT_EQ(av01->trayIco().picture().cacheKey(), f.module->ti01().Img(2).cacheKey());
    f.module->FermeMenu();
    EXPECT_EQ(av01->x(), 1920);
    EXPECT_EQ(av01->trayIco().tooltip(), "Varnotek - Ouvrir menu...");
    // One sound for the opening slide and one for the fold.
    EXPECT_EQ(f.sound.plays, 2);

    // The tray icon's toggle opens the window folded past the edge, and folds it otherwise.
    emit av01->trayIco().toggleRequested();
    // From folded, the toggle opens to 1920 - 268 = 1652; from open, the next toggle folds back
    // past the edge to 1920.
    EXPECT_EQ(av01->x(), 1652);
    emit av01->trayIco().toggleRequested();
    EXPECT_EQ(av01->x(), 1920);
}

TEST(Av01, WithTheTrayOptionButNoTrayTheTabStripStaysOnScreen) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    // The option alone is not enough: f.tray is false, so the tab strip stays at 1900 as it does
    // without the option.
    EXPECT_EQ(Av01Fixture::vue(av01), QRect(1900, 85, 268, 85));
    EXPECT_EQ(av01->trayIco().tooltip(), "Varnotek - Ouvrir menu...");
    f.module->OuvreMenu();
    EXPECT_EQ(av01->x(), 1652);
    f.module->FermeMenu();
    EXPECT_EQ(av01->x(), 1900);
    // A notification area that comes later takes the folded window.
    f.tray = true;
    // The notification area is looked for again when folding, so this fold goes to 1920.
    f.module->OuvreMenu();
    f.module->FermeMenu();
    EXPECT_EQ(av01->x(), 1920);
}

TEST(Av01, TabStripOpensThenFoldsWithTheSound) {
    // Tempo=0 slides at once; both speeds must end at the same places, with one sound per slide.
    for (const char* tempo : {"Tempo=7", "Tempo=0"}) {
        Av01Fixture f;
        Av01* av01 = f.charge({"[General]", tempo});
        auto* onglet = Av01Fixture::controle<BoitePicture>(av01, "Picture3");
        QTest::mouseClick(onglet, Qt::LeftButton);
        EXPECT_EQ(av01->x(), 1920 - 268) << tempo;
        EXPECT_FALSE(av01->estFermee());
        // Once opened, the tab shows the picture held by the o2 control.
        EXPECT_EQ(onglet->picture().cacheKey(),
                  Av01Fixture::controle<BoitePicture>(av01, "o2")->picture().cacheKey());
        QTest::mouseClick(onglet, Qt::LeftButton);
        EXPECT_EQ(av01->x(), 1900) << tempo;
        EXPECT_TRUE(av01->estFermee());
        EXPECT_EQ(f.sound.plays, 2) << tempo;
    }
}

TEST(Av01, RollingTheSelectionPanelWhileTheLetterStripIsDown) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "Tempo=7"});
    f.module->OuvreMenu();
    f.module->OuvreVignette(0, 520);
    EXPECT_FALSE(av01->vignette(0)->isHidden());
    // Panel 0, 520 twips high and rolled down, makes the visible height 1170 + 520 = 1690 twips.
    EXPECT_EQ(av01->hauteurVisible(), WinValues::twipsToPixels(1690));
    f.module->OuvreVignette(1, 1950);
    // Opening panel 1 rolls panel 0 up first, so only one panel is down at a time.
    EXPECT_TRUE(av01->vignette(0)->isHidden());
    EXPECT_FALSE(av01->vignette(1)->isHidden());
    EXPECT_EQ(Av01Fixture::haut(av01->vignette(1)), WinValues::twipsToPixels(1170));
    // Panel 1's top sits at 1170 twips, so the window shows 1170 + 1950 = 3120 twips.
    EXPECT_EQ(av01->hauteurVisible(), WinValues::twipsToPixels(3120));
    // Folding rolls it up: the window is as high as the header again.
    f.module->FermeMenu();
    EXPECT_TRUE(av01->vignette(1)->isHidden());
    EXPECT_EQ(av01->hauteurVisible(), 85);
    // Once rolled up, the panel's top is at 1275 - 1950 = -675 twips.
    EXPECT_EQ(Av01Fixture::haut(av01->vignette(1)), WinValues::twipsToPixels(1275 - 1950));
    EXPECT_EQ(av01->x(), 1900);
}

TEST(Av01, PointerOverALaunchButtonShowsItsHintAndTheHeaderHidesIt) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    f.module->OuvreMenu(); // the pointer reaches the header only when it is on screen
    auto* bouton = Av01Fixture::controle<BoutonImage>(av01, "Lance(4)");
    auto* bulle = Av01Fixture::controle<QLabel>(av01, "Label1");
    QTest::mouseMove(bouton, QPoint(10, 10));
    EXPECT_FALSE(bulle->isHidden());
    // Label1 is the hint bubble; for Lance(4) it takes this text and is placed at this rectangle
    // given in twips.
    EXPECT_EQ(bulle->text(), "Utilitaires");
    EXPECT_EQ(bulle->geometry(),
              QRect(WinValues::twipsToPixels(2950), WinValues::twipsToPixels(975),
                    WinValues::twipsToPixels(670), WinValues::twipsToPixels(225)));
    EXPECT_TRUE(bouton->looksRaised());
    QTest::mouseMove(Av01Fixture::controle<QWidget>(av01, "Picture1"), QPoint(5, 5));
    EXPECT_TRUE(bulle->isHidden());
    // Moving onto the header both hides the bubble and drops the button's raised look.
    EXPECT_FALSE(bouton->looksRaised());
}

TEST(Av01, HeaderKeysOpenTheAboutBoxAfterRollingUp) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    auto* entete = Av01Fixture::controle<QWidget>(av01, "Picture1");
    f.module->OuvreMenu();
    f.module->OuvreVignette(0, 520);
    // A key the header does not use changes nothing: no window is shown and the panel stays down.
    QTest::keyClicks(entete, "a");
    EXPECT_TRUE(f.shown.empty());
    EXPECT_FALSE(av01->vignette(0)->isHidden());
    // "?" rolls the open panel up before it shows the about box.
    QTest::keyClicks(entete, "?");
    EXPECT_TRUE(av01->vignette(0)->isHidden());
    EXPECT_EQ(f.shown, std::vector<std::string>{"aprop"});
    EXPECT_NE(f.module->findWindow("aprop"), nullptr);
}

TEST(Av01, PreferencesButtonClosesTheAboutBoxAndShowsThePreferences) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    f.module->showWindow("aprop");
    f.module->OuvreVignette(1, 1950);
    // The click handler is called directly; it rolls the panel up, unloads the about box and shows
    // av98.
    av01->SSCommand7_Click();
    EXPECT_TRUE(av01->vignette(1)->isHidden());
    EXPECT_EQ(f.module->findWindow("aprop"), nullptr);
    EXPECT_NE(f.module->findWindow("av98"), nullptr);
}

TEST(Av01, LaunchButtonsGoToTheRegisteredSelector) {
    Av01Fixture f;
    auto selecteur = std::make_unique<FakeSelecteur>();
    FakeSelecteur* fake = selecteur.get();
    // The module owns the selector from here on; fake is only a view into it for the checks below.
    f.module->setSelecteur(std::move(selecteur));
    Av01* av01 = f.charge();
    f.module->OuvreMenu();
    // Loading installs the selector exactly once, on the new main window.
    ASSERT_EQ(fake->installes.size(), 1u);
    EXPECT_EQ(fake->installes[0], av01);
    // Away from where earlier tests left the pointer: a move to the same place is no move.
    QTest::mouseMove(Av01Fixture::controle<QWidget>(av01, "Picture1"), QPoint(9, 4));
    // pasDeBold counts the selector's calls caused by a pointer move over the header.
    EXPECT_GE(fake->pasDeBold, 1);
    QTest::mouseClick(Av01Fixture::controle<QWidget>(av01, "Lance(3)"), Qt::LeftButton);
    EXPECT_EQ(fake->lances, std::vector<int>{3});
}

TEST(Av01, LaunchButtonWithoutASelectorDoesNothing) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    f.module->OuvreMenu();
    QTest::mouseClick(Av01Fixture::controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    // With no selector the click changes nothing: the window stays open at 1652 with both panels
    // up.
    EXPECT_EQ(av01->x(), 1652);
    EXPECT_TRUE(av01->vignette(0)->isHidden());
    EXPECT_TRUE(av01->vignette(1)->isHidden());
}

TEST(Av01, UnusableDocumentsRootFallsBackToTheDocumentsFolderAndSavesIt) {
    Av01Fixture f;
    const QString absent = f.env.file("absent/racine");
    Av01* av01 = f.charge({"[General]", "Tempo=300", "[Documents]", "Chemin=" + absent});
    const QString docs = f.env.file("docs");
    // The missing configured root is replaced by the fixture's docs folder, which is written back
    // to the settings and filled with ~fiches, while the root itself is never created.
    EXPECT_EQ(f.module->parametres.RepDocuments, docs);
    EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("Documents", "Chemin"), docs);
    EXPECT_TRUE(QDir(docs + "/~fiches").exists());
    EXPECT_FALSE(QDir(absent).exists());
    EXPECT_EQ(av01->x(), 1900);
}

TEST(Av01, MissingDocumentsFolderIsMadeWithItsParents) {
    // A new account: no documents folder, nor the folder above it. A configured root that is
    // missing is not made (it may be a drive that is not there): the documents folder is.
    for (const bool configure : {false, true}) {
        Av01Fixture f;
        // docs lies two levels below folders that do not exist yet.
        const QString docs = f.env.file("nouveau/compte/Documents");
        const QString absent = f.env.file("absent/racine");
        f.registry.set(RegistryPaths::kPersonal, docs);
        QStringList ini = {"[General]", "Tempo=300"};
        // On the second pass the configured root is missing, so the working fallback is written to
        // the settings.
        if (configure)
            ini << "[Documents]"
                << "Chemin=" + absent;
        Av01* av01 = f.charge(ini);
        ASSERT_NE(av01, nullptr);
        EXPECT_TRUE(QDir(docs + "/~dossiers").exists()) << configure;
        EXPECT_TRUE(QDir(docs + "/~fiches").exists()) << configure;
        EXPECT_FALSE(QDir(absent).exists());
        EXPECT_EQ(f.module->parametres.RepDocuments, docs);
        EXPECT_EQ(av01->File1(), docs + "/~fiches/");
        // The default is not written; a fallback that works is.
        EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("Documents", "Chemin"),
                  configure ? docs : QString());
        EXPECT_TRUE(f.dialogues.messages.isEmpty()) << f.dialogues.messages.join('|').toStdString();
    }
}

// A fallback that works but cannot be recorded (its path is longer than the settings file
// holds) is used all the same, and the user learns why it was not saved.
TEST(Av01, FallbackThatCannotBeSavedIsUsedAndTold) {
    Av01Fixture f;
    // Each 120-character segment alone pushes the path past the 254 characters that a settings
    // value may hold.
    const QString docs = f.env.file("long/" + QString(120, 'a') + "/" + QString(120, 'b') +
                                    "/Documents");
    f.registry.set(RegistryPaths::kPersonal, docs);
    const QString absent = f.env.file("absent/racine");
    Av01* av01 = f.charge({"[General]", "Tempo=300", "[Documents]", "Chemin=" + absent});
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(f.module->parametres.RepDocuments, docs);
    EXPECT_EQ(av01->File1(), docs + "/~fiches/");
    // The settings keep the unusable configured path, because the working one could not be
    // written.
    EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("Documents", "Chemin"), absent);
    // Exactly one message is shown, and it names the settings file and the 254-character limit on
    // Chemin.
    ASSERT_EQ(f.dialogues.messages.size(), 1);
    const QString message = f.dialogues.messages[0];
    EXPECT_TRUE(message.startsWith("Le dossier des documents n'a pas pu être enregistré"))
        << message.toStdString();
    EXPECT_TRUE(message.contains(f.module->settingsPath())) << message.toStdString();
    EXPECT_TRUE(message.contains("« Chemin » de la section [Documents] dépasse 254 caractères"))
        << message.toStdString();
}

TEST(Av01, NoUsableDocumentsFolderIsNamedOnceAndNeverSaved) {
    Av01Fixture f;
    // fichier is a plain file, so neither fichier/docs nor fichier/a can be a folder, and both the
    // configured root and the fallback fail.
    TextFile::writeLines(f.env.file("fichier"), {"x"});
    const QString docs = f.env.file("fichier/docs");
    f.registry.set(RegistryPaths::kPersonal, docs);
    const QString chemin = f.env.file("fichier/a");
    Av01* av01 = f.charge({"[General]", "Tempo=300", "[Documents]", "Chemin=" + chemin});
    ASSERT_NE(av01, nullptr);
    EXPECT_EQ(Av01Fixture::vue(av01), QRect(1900, 85, 268, 85));
    // With no folder at all the lists point nowhere, yet the window still loads at its docked
    // place.
    EXPECT_EQ(av01->File1(), QString());
    // The failure is reported once and names the fallback that was tried; the configured path
    // stays in the settings.
    ASSERT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_TRUE(f.dialogues.messages[0].contains(docs)) << f.dialogues.messages[0].toStdString();
    EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("Documents", "Chemin"), chemin);
}

TEST(Av01, ColourThatIsNotANumberLeavesTheBuiltInColour) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "Tempo=300", "Couleur=rouge"});
    const QColor avant = av01->vignette(1)->palette().color(QPalette::Window);
    f.module->OuvreMenu();
    EXPECT_EQ(av01->vignette(1)->palette().color(QPalette::Window), avant);
    EXPECT_EQ(av01->x(), 1652);
}

TEST(Av01, CloseBoxShowsTheHandPointerWhenThePointerComesOverIt) {
    Av01Fixture f;
    Av01* av01 = f.charge();
    auto* fermer = Av01Fixture::controle<QWidget>(av01, "Picture2");
    // The enter event is sent straight to the close box instead of through a real pointer move.
    QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(fermer, &entree);
    EXPECT_EQ(fermer->cursor().shape(), Qt::BitmapCursor);
    // The cursor is a bitmap cursor with its hot spot at 12, 1, made from Artwork::pointerImage;
    // both images are converted to ARGB32 so that only the pixels are compared.
    EXPECT_EQ(fermer->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(fermer->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              Artwork::pointerImage().convertToFormat(QImage::Format_ARGB32));
}

TEST(Av01, CloseBoxFoldsUnloadsAndRemovesTheTrayIcon) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    QPointer<TrayIcon> tray(&av01->trayIco());
    f.module->OuvreMenu();
    // Clicking the close box while the window is open folds it, which is the second of the two
    // sounds, and unloads av01.
    QTest::mouseClick(Av01Fixture::controle<QWidget>(av01, "Picture2"), Qt::LeftButton);
    EXPECT_EQ(f.module->findWindow("av01"), nullptr);
    EXPECT_EQ(f.sound.plays, 2);
    // The tray icon is released through a deferred delete; processing DeferredDelete events lets
    // the QPointer see that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tray.isNull());
    EXPECT_EQ(f.module->principale(), nullptr);
}

} // namespace

namespace {

TEST(Av01, UnloadedJustBeforeTheModuleEnds) {
    Av01Fixture f;
    // The QPointer becomes null once the window object is destroyed.
    QPointer<QWidget> av01 = f.charge();
    f.module->unloadWindow("av01");
    f.module.reset(); // the pending deletion must not outlive the module it talks to
    EXPECT_TRUE(av01.isNull());
}

} // namespace

namespace {

// The slides of the main window and its panels are paced step by step; the time a slide
// takes is the sum of its steps' durations.
TEST(Av01, SlidesArePacedStepByStep) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "Tempo=10"});
    // The Tempo value under [General] becomes VitesseAffichage.
    ASSERT_EQ(f.module->parametres.VitesseAffichage, 10);
    std::vector<std::chrono::microseconds> durees;
    std::vector<QPoint> places;
    // The hook stands in for each step's wait and records the step's duration and the window's
    // position at that moment.
    f.module->setAttentePas([&](std::chrono::microseconds d) {
        durees.push_back(d);
        places.push_back(av01->pos());
    });
    const auto total = [&durees] {
        std::chrono::microseconds somme{0};
        for (const auto d : durees)
            somme += d;
        return somme;
    };

    f.module->OuvreMenu();
    // From the tab strip to the open place, every pixel on the way is reached.
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), QPoint(1900, 85));
    // From 1900 to 1652 is 248 pixels, and no step moves more than one pixel, so at least 249
    // positions are recorded.
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_LE(places[i - 1].x() - places[i].x(), 1) << i;
    EXPECT_EQ(places.back(), QPoint(1652, 85));
    EXPECT_GE(total(), std::chrono::milliseconds(300));
    EXPECT_LE(total(), std::chrono::milliseconds(600));
    const auto ouverture = total();
    const auto pasOuverture = durees.front();

    durees.clear();
    f.module->OuvreVignette(1, 1950); // the panel rolls at the windows' pace
    ASSERT_FALSE(durees.empty());
    // The panel's first step waits exactly as long as the window's first opening step.
    EXPECT_EQ(durees.front(), pasOuverture);

    durees.clear();
    f.module->FermeMenu(); // rolls the panel up at that pace, then folds quicker a step
    ASSERT_FALSE(durees.empty());
    // FermeMenu rolls the panel up at that same step length, then folds the window with a shorter
    // last step.
    EXPECT_LT(durees.back(), pasOuverture);
    EXPECT_EQ(av01->x(), 1900);

    // A larger speed is quicker, and a speed of 0 is immediate.
    f.module->parametres.VitesseAffichage = 20;
    durees.clear();
    f.module->OuvreMenu();
    EXPECT_LT(total(), ouverture);
    f.module->FermeMenu();
    f.module->parametres.VitesseAffichage = 0;
    durees.clear();
    f.module->OuvreMenu();
    f.module->FermeMenu();
    // At speed 0 no step waits, so the hook is never called, yet the window still ends up folded.
    EXPECT_TRUE(durees.empty());
    EXPECT_EQ(av01->x(), 1900);
}

// At each step of a roll the user sees the panel at the counter and the window as high as the
// panel's bottom, down and up, for both panels.
TEST(Av01, EachStepOfARollShowsTheWindowDownToThePanelsBottom) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "Tempo=10"});
    f.module->OuvreMenu();
    struct Vu {
        int haut, hauteurVisible;
    };
    std::vector<Vu> vus;
    QWidget* panneau = nullptr;
    f.module->setAttentePas([&](std::chrono::microseconds) {
        vus.push_back({Av01Fixture::haut(panneau), av01->hauteurVisible()});
    });
    // Each pair holds a panel index and that panel's height in twips.
    for (const auto& [index, hauteur] : {std::pair{0, 520}, std::pair{1, 1950}}) {
        panneau = av01->vignette(index);
        for (const bool descend : {true, false}) {
            vus.clear();
            if (descend)
                f.module->OuvreVignette(index, hauteur);
            else
                f.module->FermeVignette(index, hauteur);
            // haut is the panel's top when rolled up: 1275 - 520 = 755 for panel 0, and 1275 -
            // 1950 = -675 for panel 1.
            const int haut = 1275 - hauteur;
            // There is one step per 10 twips between haut and 1170, both ends included: (1170 -
            // 755) / 10 + 1 = 42 steps for panel 0, and (1170 + 675) / 10 + 1 = 185 for panel 1.
            ASSERT_EQ(vus.size(), static_cast<std::size_t>((1170 - haut) / 10 + 1)) << index;
            for (std::size_t i = 0; i < vus.size(); ++i) {
                // Rolling down, the counter climbs from haut in steps of 10; rolling up, it falls
                // from 1170 in steps of 10.
                const int compteur =
                    descend ? haut + 10 * static_cast<int>(i) : 1170 - 10 * static_cast<int>(i);
                EXPECT_EQ(vus[i].haut, WinValues::twipsToPixels(compteur)) << index << " " << i;
                // At every step the window is visible down to the panel's bottom, which is the
                // counter plus the height.
                EXPECT_EQ(vus[i].hauteurVisible, WinValues::twipsToPixels(compteur + hauteur))
                    << index << " " << i;
            }
            // Afterwards the window shows 1170 plus the height when the panel is down, or 1275
            // twips when it is up.
            EXPECT_EQ(av01->hauteurVisible(),
                      WinValues::twipsToPixels(descend ? 1170 + hauteur : 1275));
        }
    }
}

TEST(Av01, ReloadRunsTheWholeStartUpAgain) {
    Av01Fixture f;
    f.tray = true;
    QPointer<Av01> ancienne = f.charge();
    f.module->OuvreMenu();
    // The new settings are written before the unload, so the reload must read them: the tray on
    // and a Fiches folder named Cartes.
    TextFile::writeLines(f.module->settingsPath(), {"[General]", "TrayIcon=Oui", "Tempo=300",
                                                    "[Documents]", "Fiches=Cartes"});
    f.module->unloadWindow("av01");
    auto* nouvelle = qobject_cast<Av01*>(f.module->showWindow("av01"));
    ASSERT_NE(nouvelle, nullptr);
    // principale already points at the new window before the old one's deferred delete has run.
    EXPECT_EQ(f.module->principale(), nouvelle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ancienne.isNull());
    EXPECT_EQ(f.module->principale(), nouvelle);
    // The tray setting, the folded position past the edge and the Cartes folder all come from the
    // rewritten settings file.
    EXPECT_TRUE(f.module->parametres.TrayActif);
    EXPECT_EQ(nouvelle->x(), 1920);
    EXPECT_TRUE(nouvelle->estFermee());
    EXPECT_TRUE(nouvelle->trayIco().isAdded());
    EXPECT_TRUE(QDir(f.env.file("docs/Cartes")).exists());
}

} // namespace
