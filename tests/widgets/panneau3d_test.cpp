/*
 * Checks Panneau3D's background colour read from text, its painting of background, bevel and
 * caption, and how it holds a Case3D child. Colours are read back from grabbed images under a
 * palette set to known Light, Dark and WindowText colours.
 */
#include "widgets/case3d.h"
#include "widgets/panneau3d.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(Panneau3D, BackgroundColourFromColourNumberText) {
    Panneau3D panel;
    // 15196135 is 0xE7DFE7: the low byte 231 is red, the middle 223 green and the high 231 blue.
    // The later " 255 " giving pure red confirms that the low byte is red.
    EXPECT_TRUE(panel.setBackgroundFromText(QStringLiteral("15196135")));
    EXPECT_EQ(panel.backgroundColour(), QColor(231, 223, 231));

    // Text that is not a colour number leaves the colour as it was.
    for (const char* bad : {"", "abc", "-1", "16777216", "12x"}) {
        EXPECT_FALSE(panel.setBackgroundFromText(QString::fromLatin1(bad))) << bad;
        EXPECT_EQ(panel.backgroundColour(), QColor(231, 223, 231)) << bad;
    }
    // Spaces around the number are accepted.
    EXPECT_TRUE(panel.setBackgroundFromText(QStringLiteral(" 255 ")));
    EXPECT_EQ(panel.backgroundColour(), QColor(255, 0, 0));
}

TEST(Panneau3D, PaintsBackgroundBevelAndCaption) {
    Panneau3D panel;
    panel.resize(120, 40);
    QPalette shades = panel.palette();
    shades.setColor(QPalette::Light, Qt::white);
    shades.setColor(QPalette::Dark, Qt::black);
    shades.setColor(QPalette::WindowText, Qt::blue);
    panel.setPalette(shades);
    panel.setBackgroundFromText(QStringLiteral("15196135"));

    QImage plain = panel.grab().toImage();
    // The default outer bevel is raised: Light on the top row and Dark on the bottom row.
    EXPECT_EQ(plain.pixelColor(60, 0), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(60, 39), QColor(Qt::black));
    EXPECT_EQ(plain.pixelColor(60, 20), QColor(231, 223, 231));

    panel.setBevelOuter(Panneau3D::Relief::Inset);
    QImage inset = panel.grab().toImage();
    // An inset outer bevel swaps the shades, putting Dark on the top row.
    EXPECT_EQ(inset.pixelColor(60, 0), QColor(Qt::black));

    panel.setCaption(QStringLiteral("Vous devez choisir un client ! "));
    QImage captioned = panel.grab().toImage();
    bool captionDrawn = false;
    // Skips the two outermost rows on each side and looks for a pixel off the background and bluer
    // than red, which is the blue WindowText caption.
    for (int x = 0; x < captioned.width() && !captionDrawn; ++x)
        for (int y = 2; y < captioned.height() - 2 && !captionDrawn; ++y)
            captionDrawn = captioned.pixelColor(x, y) != QColor(231, 223, 231) &&
                           captioned.pixelColor(x, y).blue() > captioned.pixelColor(x, y).red();
    EXPECT_TRUE(captionDrawn);
}

TEST(Panneau3D, ChildrenKeepTheirPlaceAndCheckBoxToggles) {
    Panneau3D panel;
    panel.resize(200, 100);
    auto* check = new Case3D(QStringLiteral("Afficher l'index"), &panel);
    check->setObjectName(QStringLiteral("Check1"));
    check->setGeometry(10, 30, 150, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    auto* found = panel.findChild<Case3D*>(QStringLiteral("Check1"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(), QStringLiteral("Afficher l'index"));
    // The child keeps the geometry it was given once the panel is shown.
    EXPECT_EQ(found->geometry(), QRect(10, 30, 150, 20));
    EXPECT_FALSE(found->isChecked());
    QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(found->isChecked());
}
