/*
 * Tests how the module slides secondary windows in and out. Each registered window is created 100
 * pixels wide at Left 1920 and must end at Left 1820 when slid in. The sound plays on entry but
 * not on exit, and exits delete the window, or create none if it was not open. setAttentePas swaps
 * the real wait for a recorder, so each step's duration and position can be checked.
 */
#include "fakes.h"
#include "platform/winvalues.h"
#include "shell/glissement.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A module with two plain secondary windows, 100 pixels wide, counting their creations.
struct SlideFixture : ShellFixture {
    SlideFixture() {
        for (const char* name : {"av02", "av98", "fc01"}) {
            // Every name gets the same factory, and creations counts each call.
            module->registerWindow(QString::fromLatin1(name), [this](ShellModule&) {
                ++creations;
                auto window = std::make_unique<QWidget>();
                window->resize(100, 50);
                window->move(1920, 200);
                return window;
            });
        }
    }
    int creations = 0;
};

TEST(Glissement, SlideInEndsExactlyInPlaceWithItsSound) {
    // Steps of 7, 0 (no animation) and -10 (pointing away) all end exactly at 1820. So the final
    // place is set after the loop, whatever the loop reached.
    for (const int pas : {7, 0, -10}) {
        SlideFixture f;
        f.module->parametres.VitesseAffichage = static_cast<std::int16_t>(pas);
        QWidget* window = f.module->loadWindow("av02");
        f.module->EntreeAv02();
        EXPECT_EQ(window->pos(), QPoint(1820, 200)) << "step " << pas;
        EXPECT_EQ(f.sound.plays, 1) << "step " << pas;
        // Activated again in place: the sound again, the same place.
        f.module->EntreeAv02();
        EXPECT_EQ(window->x(), 1820);
        EXPECT_EQ(f.sound.plays, 2);
    }
}

TEST(Glissement, SlideOutLeavesTheScreenClosesAndIsSilent) {
    SlideFixture f;
    f.module->parametres.VitesseAffichage = 7;
    // A QPointer, because the slide-out deletes the window.
    QPointer<QWidget> window = f.module->loadWindow("av98");
    window->move(1820, 200);
    f.module->SortieAv98();
    EXPECT_EQ(f.module->findWindow("av98"), nullptr);
    EXPECT_EQ(f.sound.plays, 0);
}

TEST(Glissement, SlideOutOfAWindowThatIsNotOpenCreatesNothing) {
    SlideFixture f;
    // ChargeFiche is set beforehand and must come out cleared after the three slide-outs, with no
    // window made.
    f.module->etatFiche.ChargeFiche = true;
    f.module->SortieAv98();
    f.module->SortieAv02();
    f.module->SortieFc01();
    EXPECT_EQ(f.creations, 0);
    EXPECT_EQ(f.module->findWindow("av98"), nullptr);
    EXPECT_FALSE(f.module->etatFiche.ChargeFiche);
    EXPECT_EQ(f.sound.plays, 0);
}

// The steps of one slide: their durations, and the windows' Left after each placement.
struct Pas {
    std::vector<std::chrono::microseconds> durees;
    std::vector<int> gauches;
};

TEST(Glissement, SecondaryWindowsArePacedAndTheCardWindowIsQuicker) {
    SlideFixture f;
    f.module->parametres.VitesseAffichage = 10;
    Pas pas;
    QWidget* av02 = f.module->loadWindow("av02");
    QWidget* fc01 = f.module->loadWindow("fc01");
    QWidget* suivie = nullptr;
    // Records each step's duration and the followed window's Left at that moment, in place of a
    // real wait.
    f.module->setAttentePas([&](std::chrono::microseconds d) {
        pas.durees.push_back(d);
        pas.gauches.push_back(suivie->x());
    });
    // Resets the record, follows w and puts it back at 1920 before running the slide.
    const auto glisse = [&](QWidget* w, auto action) {
        pas = {};
        suivie = w;
        w->move(1920, 200);
        action();
        return pas;
    };
    // The card window fc01 uses pace 6 and av02 uses 201, so the card's steps are shorter.
    for (const auto& [fenetre, action, tours] :
         {std::tuple{av02, std::function<void()>([&] { f.module->EntreeAv02(); }), 201},
          std::tuple{fc01, std::function<void()>([&] { f.module->EntreeFc01(); }), 6}}) {
        const Pas vus = glisse(fenetre, action);
        // 1500 twips at 10 a step: every twip position is placed, so every pixel is reached.
        ASSERT_EQ(vus.durees.size(), 151u);
        EXPECT_EQ(vus.durees, std::vector(151, Glissement::dureePas(tours)));
        for (std::size_t i = 0; i < vus.gauches.size(); ++i)
            EXPECT_EQ(vus.gauches[i], WinValues::twipsToPixels(28800 - 10 * static_cast<int>(i)))
                << i;
        EXPECT_EQ(fenetre->x(), 1820);
    }
}

} // namespace
