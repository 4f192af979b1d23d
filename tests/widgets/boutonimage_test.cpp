/*
 * Checks BoutonImage's signals, its raised look and what it draws. Hovering raises pointerOver and
 * a left click raises clicked. The raised look is checked against bevel width and raised state,
 * and rendered pixels are compared under a palette set to known colours. A change of caption is
 * checked to change the drawing.
 */
#include "widgets/boutonimage.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPixmap filled(const QColor& colour, int size) {
    QPixmap picture(size, size);
    picture.fill(colour);
    return picture;
}

} // namespace

TEST(BoutonImage, ClickAndPointerOverAreSignalled) {
    QWidget window;
    window.resize(200, 200);
    auto* button = new BoutonImage(&window);
    button->setObjectName(QStringLiteral("Lance(1)"));
    button->setGeometry(10, 10, 40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicks(button, &BoutonImage::clicked);
    QSignalSpy over(button, &BoutonImage::pointerOver);
    QTest::mouseMove(button, QPoint(20, 20));
    EXPECT_GE(over.count(), 1);
    // The button is looked up by its object name, parentheses included, before being clicked.
    QTest::mouseClick(window.findChild<BoutonImage*>(QStringLiteral("Lance(1)")), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(BoutonImage, RaisedAndRestLooksFollowBothMembers) {
    BoutonImage button;
    // A new button does not look raised.
    EXPECT_FALSE(button.looksRaised());
    button.setBevelWidth(1);
    button.setRaised(true);
    EXPECT_TRUE(button.looksRaised());
    button.setBevelWidth(0);
    button.setRaised(false);
    EXPECT_FALSE(button.looksRaised());
    EXPECT_EQ(button.bevelWidth(), 0);
    EXPECT_FALSE(button.isRaised());
}

// The picture is drawn centred; a raised button has a light top edge and a dark bottom edge,
// at rest the edges are the panel's own background.
TEST(BoutonImage, DrawsPictureCentredAndBevelOnlyWhenRaised) {
    BoutonImage button;
    button.resize(40, 40);
    button.setPicture(filled(Qt::red, 10));
    QPalette shades = button.palette();
    shades.setColor(QPalette::Light, Qt::white);
    shades.setColor(QPalette::Dark, Qt::black);
    shades.setColor(QPalette::Window, Qt::gray);
    shades.setColor(QPalette::Button, Qt::gray);
    button.setPalette(shades);
    button.setAutoFillBackground(true);
    button.setBackgroundRole(QPalette::Window);

    // The 10x10 red picture centred in 40x40 covers pixels 15 to 24, so (20, 20) is red and (5, 5)
    // is the gray background.
    QImage rest = button.grab().toImage();
    EXPECT_EQ(rest.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(rest.pixelColor(5, 5), QColor(Qt::gray));
    EXPECT_NE(rest.pixelColor(20, 0), QColor(Qt::white));

    // With a one-pixel bevel and raised, row 0 takes the Light colour and row 39 the Dark colour,
    // while the centre stays red.
    button.setBevelWidth(1);
    button.setRaised(true);
    QImage raised = button.grab().toImage();
    EXPECT_EQ(raised.pixelColor(20, 0), QColor(Qt::white));
    EXPECT_EQ(raised.pixelColor(20, 39), QColor(Qt::black));
    EXPECT_EQ(raised.pixelColor(20, 20), QColor(Qt::red));
}

TEST(BoutonImage, ShowsItsCaption) {
    BoutonImage button;
    button.setText(QStringLiteral("OK"));
    button.resize(60, 30);
    QImage plain = button.grab().toImage();
    // Drawing with an empty caption gives a different image, so the caption is drawn.
    button.setText(QString());
    QImage empty = button.grab().toImage();
    EXPECT_NE(plain, empty);
}
