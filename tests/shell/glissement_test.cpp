#include "fakes.h"
#include "shell/glissement.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Boucle {
    int debut, fin, pas;
    std::vector<int> positions;
};

class BoucleTest : public ::testing::TestWithParam<Boucle> {};

TEST_P(BoucleTest, PlacesEachCounterValueAndLetsEventsRunPerPass) {
    const Boucle& b = GetParam();
    std::vector<int> vues;
    int attentes = 0;
    const int passes = Glissement::boucle(
        b.debut, b.fin, b.pas, 3, [&vues](int p) { vues.push_back(p); },
        [&attentes] { ++attentes; });
    EXPECT_EQ(vues, b.positions);
    EXPECT_EQ(passes, static_cast<int>(b.positions.size()));
    EXPECT_EQ(attentes, 3 * passes);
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

} // namespace
