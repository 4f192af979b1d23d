/*
 * Tests for the main window's tray pop-up, run through Av01Fixture: which items each way of
 * opening it shows, that a click on an item runs it, what each item closes and starts, how the
 * about box arrives, and what quitting leaves behind. Each test loads the main window from
 * settings lines with f.charge, then either opens the menu or triggers an item straight from
 * ti01().mnu(n). The indices given to mnu line up with kMenuComplet, separators counted: 0 time
 * spent, 1 card, 2 folder, 3 tools, 5 preferences, 7 about, 9 quit.
 */
#include "av01fixture.h"

#include "platform/winvalues.h"
#include "shell/aprop.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the pop-up shows, top to bottom: each visible item's caption, "-" for a separator.
QStringList itemsMontres(Ti01& ti01) {
    QStringList montres;
    // Only visible actions are counted, because the tray and the header pop up the same QMenu and
    // the check needs to see which items each one leaves showing.
    for (QAction* item : ti01.Menu()->actions())
        if (item->isVisible())
            montres << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return montres;
}

// The tray icon's full pop-up, in the order the items show.
const QStringList kMenuComplet = {"Temps passé...",
                                  "Fiche client...",
                                  "Dossier client...",
                                  "Utilitaires...",
                                  "-",
                                  "Préférences...",
                                  "-",
                                  "A propos...",
                                  "-",
                                  "Quitter"};
// A right click on the header shows only these: the preferences, a separator and the about item.
const QStringList kMenuEntete = {"Préférences...", "-", "A propos..."};

TEST(MenuTray, EachPopUpShowsItsOwnItemsWhicheverCameBefore) {
    Av01Fixture f;
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    f.module->OuvreMenu();
    auto* entete = Av01Fixture::controle<QWidget>(av01, "Picture1");
    QMenu* menu = f.module->ti01().Menu();
    // Both pop-ups use this one menu object, titled "Dossiers".
    EXPECT_EQ(menu->title(), "Dossiers");

    const auto parTray = [&] { emit av01->trayIco().menuRequested(); };
    const auto parEntete = [&] { QTest::mousePress(entete, Qt::RightButton, {}, QPoint(20, 10)); };
    struct Tour {
        const char* nom;
        std::function<void()> ouvre;
        QStringList attendus;
    };
    const Tour tray{"tray", parTray, kMenuComplet};
    const Tour tete{"header", parEntete, kMenuEntete};
    // Each way of opening is run before and after the other, so an item hidden or shown by one
    // pop-up that carried over into the next would fail the check.
    for (const auto& ordre :
         {std::vector<Tour>{tray, tete, tray}, std::vector<Tour>{tete, tray, tete}}) {
        for (const Tour& tour : ordre) {
            tour.ouvre();
            EXPECT_TRUE(menu->isVisible()) << tour.nom;
            EXPECT_EQ(itemsMontres(f.module->ti01()), tour.attendus) << tour.nom;
            // Hidden after each tour, so the next isVisible check depends only on the way that
            // tour opened it.
            menu->hide();
        }
    }

    // Any other button on the header pops nothing.
    QTest::mousePress(entete, Qt::LeftButton, {}, QPoint(20, 10));
    // Press and release together make a full left click, and it must leave the menu shut.
    QTest::mouseRelease(entete, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(menu->isVisible());
}

TEST(MenuTray, ChoosingAnItemInThePopUpRunsIt) {
    Av01Fixture f;
    auto selecteur = std::make_unique<FakeSelecteur>();
    FakeSelecteur* fake = selecteur.get();
    f.module->setSelecteur(std::move(selecteur));
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    emit av01->trayIco().menuRequested();
    QMenu* menu = f.module->ti01().Menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // Item 2 is the client folder item, and the click lands on the centre of its rectangle in the
    // menu shown on screen.
    const QRect item = menu->actionGeometry(f.module->ti01().mnu(2));
    QTest::mouseClick(menu, Qt::LeftButton, {}, item.center());
    // The click reaches the action only through the event loop, so the test waits until
    // lettre_Click(0) has been recorded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake->lettres == std::vector<int>{0}; }));
    EXPECT_EQ(f.module->selectionEnCours.ActionEnCours, ActionChoisie::DossierClient);
    // This is the same left edge that the folder item gives in the table of the next test.
    EXPECT_EQ(av01->x(), 1652);
}

// Each item from the main window folded, with the preferences, the about box, the tools bar
// and a card window open and a card request pending.
TEST(MenuTray, EachItemClosesTheOtherWindowsThenStartsItsAction) {
    struct Cas {
        int item;
        ActionChoisie actionEnCours; // Aucune: left as it was
        bool lettre;                 // lettre_Click(0) ran
        int gaucheAv01;              // where the main window ends
        const char* montree;         // the window shown afresh, or nullptr
        bool ficheFermee;            // the card window slid out and its request was cleared
    };
    // Items 4, 6 and 8 are separators and item 9 has its own test. The time, card and folder items
    // leave the main window at 1652, while the tools, preferences and about items leave it folded
    // at 1900.
    const std::vector<Cas> cas = {
        {0, ActionChoisie::TempsPasse, true, 1652, nullptr, false},
        {1, ActionChoisie::FicheClient, true, 1652, nullptr, true},
        {2, ActionChoisie::DossierClient, true, 1652, nullptr, false},
        {3, ActionChoisie::Outils, true, 1900, nullptr, false},
        {5, ActionChoisie::Aucune, false, 1900, "av98", false},
        {7, ActionChoisie::Aucune, false, 1900, "aprop", false},
    };
    for (const Cas& c : cas) {
        Av01Fixture f;
        // The card window is registered as a bare QWidget so that showWindow can open it here.
        f.module->registerWindow("fc01", [](ShellModule&) { return std::make_unique<QWidget>(); });
        auto selecteur = std::make_unique<FakeSelecteur>();
        FakeSelecteur* fake = selecteur.get();
        f.module->setSelecteur(std::move(selecteur));
        Av01* av01 = f.charge();
        // All four windows are opened first, so the test can see which of them each item closes.
        for (const char* nom : {"av98", "aprop", "av04", "fc01"})
            f.module->showWindow(QString::fromLatin1(nom));
        f.module->etatFiche.ChargeFiche = true;
        // Cleared so that f.shown holds only the windows the item itself shows.
        f.shown.clear();
        // A matter folder made since the load: the menu lists the root afresh.
        f.env.makeFolder("docs/Nouveau");

        // Triggered directly, without the pop-up, so that only the item's action is under test.
        f.module->ti01().mnu(c.item)->trigger();

        SCOPED_TRACE(c.item);
        EXPECT_EQ(f.module->selectionEnCours.ActionEnCours, c.actionEnCours);
        EXPECT_EQ(fake->lettres, c.lettre ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(av01->x(), c.gaucheAv01);
        EXPECT_EQ(f.shown,
                  c.montree ? std::vector<std::string>{c.montree} : std::vector<std::string>{});
        // Each of these three closes, unless it is the very window the item shows afresh.
        for (const char* nom : {"av98", "aprop", "av04"})
            EXPECT_EQ(f.module->findWindow(nom) != nullptr,
                      c.montree && std::string(nom) == c.montree)
                << nom;
        // The card window closes, and its pending request is cleared, only for the card item.
        EXPECT_EQ(f.module->findWindow("fc01") == nullptr, c.ficheFermee);
        EXPECT_EQ(f.module->etatFiche.ChargeFiche, !c.ficheFermee);
        // The folder made after the load shows up exactly once, so the list was read again and
        // nothing was duplicated.
        EXPECT_EQ(av01->Dir1Dossiers().count("Nouveau"), 1);
    }
}

TEST(MenuTray, AboutItemRollsTheLetterStripUpBeforeTheBoxSlidesIn) {
    Av01Fixture f;
    f.enregistre<Aprop>("aprop");
    Av01* av01 = f.charge({"[General]", "Tempo=7"});
    f.module->OuvreMenu();
    f.module->OuvreVignette(0, 520);
    f.module->ti01().mnu(7)->trigger();
    // The letter strip opened just before is hidden by the about item.
    EXPECT_TRUE(av01->vignette(0)->isHidden());
    QWidget* aprop = f.module->findWindow("aprop");
    ASSERT_NE(aprop, nullptr);
    // Loaded under the header alone, then in at the right edge; the main window folds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return aprop->x() == 1920 - aprop->width(); }));
    EXPECT_EQ(aprop->y(), 85 + 85);
    EXPECT_TRUE(QTest::qWaitFor([&] { return av01->x() == 1900; }));
}

TEST(MenuTray, QuitRemovesTheTrayIconAndUnloadsTheMainWindow) {
    Av01Fixture f;
    auto selecteur = std::make_unique<FakeSelecteur>();
    FakeSelecteur* fake = selecteur.get();
    f.module->setSelecteur(std::move(selecteur));
    Av01* av01 = f.charge({"[General]", "TrayIcon=Oui", "Tempo=300"});
    // A QPointer goes null once the tray icon is deleted, and it lets the test check that later.
    QPointer<TrayIcon> tray(&av01->trayIco());
    ASSERT_TRUE(tray->isAdded());
    f.module->ti01().mnu(9)->trigger();
    // The main window is already gone from the module even though its deletion is deferred.
    EXPECT_EQ(f.module->findWindow("av01"), nullptr);
    EXPECT_FALSE(tray && tray->isAdded());

    // The menu lives on. A main window loaded while the old one still awaits its deletion
    // answers it alone.
    Av01* nouvelle = qobject_cast<Av01*>(f.module->showWindow("av01"));
    ASSERT_NE(nouvelle, nullptr);
    // Item 0 must move only the new window, to 1652, while the old one is still waiting to be
    // deleted.
    f.module->ti01().mnu(0)->trigger();
    EXPECT_EQ(fake->lettres, std::vector<int>{0});
    EXPECT_EQ(nouvelle->x(), 1652);
    // Deferred deletions are run here, and only after that has the old tray icon been destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tray.isNull());
}

} // namespace
