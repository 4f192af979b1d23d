/*
 * Checks EntreeActivation, which runs its callback when its window slides in. The first show runs
 * it once, even if an activation comes right after the show or before it. After that, each return
 * to the window, a deactivate followed by an activate, runs it again.
 */
#include "widgets/entreeactivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void envoie(QWidget& fenetre, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(&fenetre, &event);
}

TEST(EntreeActivation, FirstShowingSlidesInOnceEvenWhenTheActivationFollows) {
    QWidget fenetre;
    int entrees = 0;
    new EntreeActivation(&fenetre, [&entrees] { ++entrees; });
    fenetre.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(entrees, 1);
    envoie(fenetre, QEvent::WindowActivate); // the same arrival, told by the window manager
    EXPECT_EQ(entrees, 1);
}

TEST(EntreeActivation, ComingBackToTheWindowSlidesInAgain) {
    QWidget fenetre;
    int entrees = 0;
    new EntreeActivation(&fenetre, [&entrees] { ++entrees; });
    envoie(fenetre, QEvent::WindowActivate);
    fenetre.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(entrees, 1); // activated before the show: the queued first slide does not repeat
    envoie(fenetre, QEvent::WindowDeactivate);
    envoie(fenetre, QEvent::WindowActivate);
    EXPECT_EQ(entrees, 2);
    // A second activation without a deactivation between them runs nothing.
    envoie(fenetre, QEvent::WindowActivate);
    EXPECT_EQ(entrees, 2);
}

} // namespace
