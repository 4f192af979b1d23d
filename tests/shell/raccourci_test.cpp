#include "fakes.h"
#include "platform/textfile.h"
#include "shell/raccourci.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString raccourci(const ShellFixture& f) {
    return f.env.file("autostart/Varnotek.desktop");
}

void demarrage(const ShellFixture& f, const char* valeur) {
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[General]", QStringLiteral("Demarrage=") + valeur}));
}

TEST(Raccourci, OnAndMissingWritesTheDesktopEntry) {
    ShellFixture f;
    demarrage(f, "Oui");
    f.module->LitParametres();
    const auto bytes = TextFile::read(raccourci(f));
    ASSERT_TRUE(bytes);
    const QString program = f.module->programFile("varnotek");
    EXPECT_EQ(*bytes, "[Desktop Entry]\r\nType=Application\r\nName=Varnotek\r\nExec=\"" + program +
                          "\"\r\n");
}

TEST(Raccourci, OnAndPresentIsLeftUntouched) {
    ShellFixture f;
    demarrage(f, "oui");
    f.env.makeFolder("autostart");
    ASSERT_TRUE(TextFile::writeLines(raccourci(f), {"n'importe quoi"}));
    f.module->LitParametres();
    EXPECT_EQ(*TextFile::read(raccourci(f)), "n'importe quoi\r\n");
}

TEST(Raccourci, OffDeletesItAtEveryLoad) {
    ShellFixture f;
    demarrage(f, "Non");
    f.env.makeFolder("autostart");
    ASSERT_TRUE(TextFile::writeLines(raccourci(f), {"[Desktop Entry]"}));
    f.module->LitParametres();
    EXPECT_FALSE(QFile::exists(raccourci(f)));
    f.module->LitParametres(); // nothing left to delete: silent
    EXPECT_FALSE(QFile::exists(raccourci(f)));
}

TEST(Raccourci, UnusableAutostartFolderIsSilent) {
    ShellFixture f;
    demarrage(f, "Oui");
    ASSERT_TRUE(TextFile::writeLines(f.env.file("fichier"), {"x"}));
    f.registry.set(RegistryPaths::kStartup, f.env.file("fichier/autostart"));
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.VitesseAffichage, 10); // the load went on
    f.registry.remove(RegistryPaths::kStartup);
    f.module->LitParametres();
    demarrage(f, "Non");
    f.module->LitParametres();
    EXPECT_FALSE(QFile::exists(f.env.file("fichier/autostart/Varnotek.desktop")));
}

TEST(Raccourci, ExecQuotesAsDesktopEntriesDo) {
    EXPECT_EQ(Raccourci::valeurExec("/opt/mes programmes/varnotek"),
              "\"/opt/mes programmes/varnotek\"");
    EXPECT_EQ(Raccourci::valeurExec("/a\"b$c`d/100%/varnotek"),
              "\"/a\\\\\"b\\\\$c\\\\`d/100%%/varnotek\"");
    EXPECT_EQ(Raccourci::valeurExec("/a\\b/varnotek"), "\"/a\\\\\\\\b/varnotek\"");
}

} // namespace
