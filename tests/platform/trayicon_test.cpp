/*
 * Checks that the tray icon's state, tooltip and picture are kept in the object even where the
 * platform offers no notification area.
 */
#include "platform/trayicon.h"

#include <QPixmap>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

TEST(TrayIcon, WorksAndRemembersWithNoTray) {
    // The offscreen platform has no notification area.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    TrayIcon tray;
    EXPECT_FALSE(tray.isAdded());
    tray.remove(); // removing an icon that was never added is fine
    EXPECT_FALSE(tray.isAdded());

    QPixmap closed(16, 16);
    closed.fill(Qt::red);
    tray.add();
    tray.setPicture(QIcon(closed));
    tray.setTooltip(QStringLiteral("Varnotek - Ouvrir menu..."));
    EXPECT_TRUE(tray.isAdded());
    EXPECT_EQ(tray.tooltip(), QStringLiteral("Varnotek - Ouvrir menu..."));
    // The red centre pixel shows that the picture given to setPicture is the one read back.
    EXPECT_EQ(tray.picture().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    tray.setTooltip(QStringLiteral("Varnotek - Fermer menu..."));
    EXPECT_EQ(tray.tooltip(), QStringLiteral("Varnotek - Fermer menu..."));
    tray.remove();
    EXPECT_FALSE(tray.isAdded());
    // Adding again after a removal keeps the tooltip that was set before it.
    tray.add();
    EXPECT_TRUE(tray.isAdded());
    EXPECT_EQ(tray.tooltip(), QStringLiteral("Varnotek - Fermer menu..."));
}
