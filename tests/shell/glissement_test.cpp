/*
 * Tests Glissement's stepping loop and its pacing. boucle places each counter value from the
 * start, moving by the step without passing the end, then hands dureePas of the pace to a waiter
 * after each placement, and returns how many placements it made. Without a waiter, boucle waits on
 * its own, and attendPas waits at least the given time while events keep running.
 */
#include "shell/glissement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One loop case: start, end, step, and the positions expected in order.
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
    // There is one wait after each placement, each of dureePas(3), so an empty run also waits zero
    // times.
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

// A zero-delay timer queued before each wait must fire during it. This shows that events run even
// for a zero wait.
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

} // namespace
