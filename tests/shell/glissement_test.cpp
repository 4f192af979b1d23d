#include "fakes.h"
#include "platform/winvalues.h"
#include "shell/glissement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Boucle {
    int debut, fin, pas;
    std::vector<int> positions;
};

class BoucleTest : public ::testing::TestWithParam<Boucle> {};

TEST_P(BoucleTest, PlacesEachCounterValueAndWaitsOutEachStep) {
    const Boucle& b = GetParam();
    std::vector<int> vues;
    std::vector<std::chrono::microseconds> attentes;
    const int passes = Glissement::boucle(
        b.debut, b.fin, b.pas, 3, [&vues](int p) { vues.push_back(p); },
        [&attentes](std::chrono::microseconds d) { attentes.push_back(d); });
    EXPECT_EQ(vues, b.positions);
    EXPECT_EQ(passes, static_cast<int>(b.positions.size()));
    EXPECT_EQ(attentes, std::vector(b.positions.size(), Glissement::dureePas(3)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BoucleTest,
    ::testing::Values(Boucle{0, 30, 10, {0, 10, 20, 30}},           // divides the distance
                      Boucle{0, 30, 7, {0, 7, 14, 21, 28}},         // stops short of the end
                      Boucle{30, 0, -10, {30, 20, 10, 0}},          // leftwards or upwards
                      Boucle{0, 30, 0, {}},                         // no animation
                      Boucle{0, 30, -10, {}},                       // points away: no pass
                      Boucle{30, 30, -10, {30}},                    // away, already there
                      Boucle{32760, 40000, 5000, {32760, 37760}})); // wider than 16 bits

TEST(Glissement, AStepWaitsOutItsTimeWhileEventsRun) {
    for (const std::chrono::microseconds duree :
         {std::chrono::microseconds(0), Glissement::dureePas(201),
          std::chrono::microseconds(30000)}) {
        bool servi = false;
        QTimer::singleShot(0, [&servi] { servi = true; });
        QElapsedTimer montre;
        montre.start();
        Glissement::attendPas(duree);
        EXPECT_GE(montre.nsecsElapsed(), std::chrono::nanoseconds(duree).count());
        EXPECT_TRUE(servi) << "events waited " << duree.count() << " us";
    }
    // A paced loop lasts its steps' durations at least, and places every step.
    QElapsedTimer montre;
    montre.start();
    int places = 0;
    EXPECT_EQ(Glissement::boucle(0, 90, 10, 201, [&places](int) { ++places; }), 10);
    EXPECT_EQ(places, 10);
    EXPECT_GE(montre.nsecsElapsed(),
              std::chrono::nanoseconds(10 * Glissement::dureePas(201)).count());
    // A quicker pace is a quicker step.
    EXPECT_LT(Glissement::dureePas(3), Glissement::dureePas(6));
    EXPECT_LT(Glissement::dureePas(6), Glissement::dureePas(201));
}

// A module with two plain secondary windows, 100 pixels wide, counting their creations.
struct SlideFixture : ShellFixture {
    SlideFixture() {
        for (const char* name : {"av02", "av98", "fc01"}) {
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
    QPointer<QWidget> window = f.module->loadWindow("av98");
    window->move(1820, 200);
    f.module->SortieAv98();
    EXPECT_EQ(f.module->findWindow("av98"), nullptr);
    EXPECT_EQ(f.sound.plays, 0);
}

TEST(Glissement, SlideOutOfAWindowThatIsNotOpenCreatesNothing) {
    SlideFixture f;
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
    f.module->setAttentePas([&](std::chrono::microseconds d) {
        pas.durees.push_back(d);
        pas.gauches.push_back(suivie->x());
    });
    const auto glisse = [&](QWidget* w, auto action) {
        pas = {};
        suivie = w;
        w->move(1920, 200);
        action();
        return pas;
    };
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
