/*
 * Tests Arrimage, which docks borderless tool windows. It checks which widgets qualify, that a
 * docked window keeps the exact position it is given even past the screen edge, that it takes the
 * keyboard when shown or clicked, and that docking twice adds nothing.
 */
#include "widgets/arrimage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns an unshown 200×80 borderless tool window at place, already docked. It holds a line edit
// named "boite" for the click test.
std::unique_ptr<QWidget> fenetreArrimee(const QPoint& place) {
    auto fenetre = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    fenetre->setGeometry(QRect(place, QSize(200, 80)));
    auto* boite = new QLineEdit(fenetre.get());
    boite->setObjectName("boite");
    boite->setGeometry(10, 10, 150, 24);
    Arrimage::arrime(fenetre.get());
    return fenetre;
}

// Only a top-level widget with both Tool and FramelessWindowHint qualifies. A plain tool, a
// frameless normal window or a child of a qualifying window does not.
TEST(Arrimage, OnlyBorderlessToolWindowsAreDocked) {
    QWidget outil(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QWidget cadre(nullptr, Qt::Tool);
    QWidget fenetre(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWidget enfant(&outil);
    EXPECT_TRUE(Arrimage::estArrimable(&outil));
    EXPECT_FALSE(Arrimage::estArrimable(&cadre));
    EXPECT_FALSE(Arrimage::estArrimable(&fenetre));
    EXPECT_FALSE(Arrimage::estArrimable(&enfant));
}

TEST(Arrimage, StandsWhereItIsPutAndTakesTheKeyboardWhenShownOrClicked) {
    auto premiere = fenetreArrimee({1900, 85});
    EXPECT_TRUE(premiere->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(premiere->windowFlags().testFlag(Qt::Tool));
    premiere->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(premiere.get()));
    EXPECT_EQ(premiere->pos(), QPoint(1900, 85)); // partly past the screen's right edge

    // A second docked window takes the keyboard away, so the click below must be what brings it
    // back.
    auto seconde = fenetreArrimee({1000, 500});
    seconde->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(seconde.get()));

    // A click into a box of the first window brings the keyboard back to it, to that box.
    auto* boite = premiere->findChild<QLineEdit*>("boite");
    QTest::mouseClick(boite, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(premiere.get()));
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    EXPECT_EQ(boite->text(), "abc");

    // Docking twice changes nothing.
    Arrimage::arrime(premiere.get());
    // Docking adds exactly one Arrimage child to the window, and docking again does not add
    // another.
    EXPECT_EQ(premiere->findChildren<Arrimage*>().size(), 1);
}

} // namespace
