// The font configuration read ahead as the card program reads it: started before the
// application object is made, waited for before the first face is asked for.
#include "platform/configurationpolices.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(ConfigurationPolices, LesPolicesSeTrouventApresLaLectureFaiteDAvance) {
    {
        // Never waited for: its end waits for the reading, or the process would be ended.
        ConfigurationPolices abandonnee;
    }
    ConfigurationPolices polices;
    int argc = 1;
    char nom[] = "configurationpolices_test";
    char* argv[] = {nom, nullptr};
    QGuiApplication app(argc, argv);
    polices.attends();
    polices.attends(); // a second wait returns at once

    // The desktop's faces, and a face added by the program, as the card window adds its own.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    ASSERT_GE(QFontDatabase::addApplicationFont(
                  QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")),
              0);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(),
              QStringLiteral("MS Sans Serif"));
}
