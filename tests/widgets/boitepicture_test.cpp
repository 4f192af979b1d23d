/*
 * Checks BoitePicture's size against its picture and the signals it raises for mouse and keyboard
 * input. The first test shows the box keeps its own size until auto size is turned on. From then
 * on it follows each new picture, and it hands back the very pixmap it was given. The second test
 * finds the box by object name inside a shown window and records its signals with spies.
 */
#include "widgets/boitepicture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(BoitePicture, AutoSizeTakesThePictureSize) {
    QPixmap picture(248, 85);
    picture.fill(Qt::green);
    BoitePicture box;
    // Resized to 10x10 first so the next check shows that setting a picture alone leaves the size
    // as it is.
    box.resize(10, 10);
    box.setPicture(picture);
    EXPECT_EQ(box.size(), QSize(10, 10));
    box.setAutoSize(true);
    EXPECT_EQ(box.size(), QSize(248, 85));

    QPixmap other(20, 84);
    other.fill(Qt::blue);
    box.setPicture(other);
    EXPECT_EQ(box.size(), QSize(20, 84));
    // The same picture object is told apart from an equal copy drawn anew.
    EXPECT_EQ(box.picture().cacheKey(), other.cacheKey());
    QPixmap lookalike(20, 84);
    lookalike.fill(Qt::blue);
    EXPECT_NE(box.picture().cacheKey(), lookalike.cacheKey());
}

TEST(BoitePicture, ReportsClicksMovesAndTypedCharacters) {
    QWidget window;
    window.resize(300, 200);
    auto* box = new BoitePicture(&window);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(20, 0, 248, 85);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* found = window.findChild<BoitePicture*>(QStringLiteral("Picture1"));
    ASSERT_NE(found, nullptr);
    QSignalSpy clicks(found, &BoitePicture::clicked);
    QSignalSpy presses(found, &BoitePicture::mousePressed);
    QSignalSpy moves(found, &BoitePicture::mouseMoved);
    QSignalSpy keys(found, &BoitePicture::keyPressed);

    QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    // A right click still counts as a press but not as a click, so clicks stays at 1 while presses
    // reaches 2.
    QTest::mouseClick(found, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(presses.count(), 2);
    // The second press, the right click, carries the button as its first argument.
    EXPECT_EQ(presses.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);

    QTest::mouseMove(found, QPoint(30, 40));
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(30, 40));

    found->setFocus();
    // The three characters arrive as their character codes: '?' is 63, ',' is 44 and 'a' is 97.
    QTest::keyClicks(found, QStringLiteral("?,a"));
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 63);
    EXPECT_EQ(keys.at(1).at(0).toInt(), 44);
    EXPECT_EQ(keys.at(2).at(0).toInt(), 97);
}
