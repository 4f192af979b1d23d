/*
 * Tests for the autostart desktop entry that the settings loader writes or deletes according to
 * the Demarrage setting. They run on HoteEssai, whose registry places the autostart folder inside
 * the temporary folder. raccourci gives the path of the entry, and demarrage rewrites the settings
 * file so that it holds a single Demarrage line.
 */
#include "hoteessai.h"
#include "platform/textfile.h"
#include "shell/raccourci.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString raccourci(const HoteEssai& h) {
    return h.env.file("autostart/Varnotek.desktop");
}

void demarrage(const HoteEssai& h, const char* valeur) {
    ASSERT_TRUE(TextFile::writeLines(h.cheminParametres(),
                                     {"[General]", QStringLiteral("Demarrage=") + valeur}));
}

TEST(Raccourci, OnAndMissingWritesTheDesktopEntry) {
    HoteEssai h;
    demarrage(h, "Oui");
    h.charge();
    const auto bytes = TextFile::read(raccourci(h));
    ASSERT_TRUE(bytes);
    const QString program = h.fichierProgramme("varnotek");
    // Lines end in CRLF, and Exec holds the program's path in quotes.
    EXPECT_EQ(*bytes, "[Desktop Entry]\r\nType=Application\r\nName=Varnotek\r\nExec=\"" + program +
                          "\"\r\n");
}

TEST(Raccourci, OnAndPresentIsLeftUntouched) {
    HoteEssai h;
    // Written as "oui" in lower case, the value still counts as on.
    demarrage(h, "oui");
    h.env.makeFolder("autostart");
    ASSERT_TRUE(TextFile::writeLines(raccourci(h), {"n'importe quoi"}));
    h.charge();
    // An entry that is already there is left as it is, even when its content is not a desktop
    // entry.
    EXPECT_EQ(*TextFile::read(raccourci(h)), "n'importe quoi\r\n");
}

TEST(Raccourci, OffDeletesItAtEveryLoad) {
    HoteEssai h;
    demarrage(h, "Non");
    h.env.makeFolder("autostart");
    ASSERT_TRUE(TextFile::writeLines(raccourci(h), {"[Desktop Entry]"}));
    h.charge();
    EXPECT_FALSE(QFile::exists(raccourci(h)));
    h.charge(); // nothing left to delete: silent
    EXPECT_FALSE(QFile::exists(raccourci(h)));
}

TEST(Raccourci, UnusableAutostartFolderIsSilent) {
    HoteEssai h;
    demarrage(h, "Oui");
    ASSERT_TRUE(TextFile::writeLines(h.env.file("fichier"), {"x"}));
    // The autostart folder would sit under a regular file, so it cannot be created.
    h.registre.set(RegistryPaths::kStartup, h.env.file("fichier/autostart"));
    h.charge();
    // The load still reached the display speed, which is 10.
    EXPECT_EQ(h.params.VitesseAffichage, 10); // the load went on
    h.registre.remove(RegistryPaths::kStartup);
    // With no autostart folder in the registry at all, the load stays silent as well.
    h.charge();
    demarrage(h, "Non");
    h.charge();
    EXPECT_FALSE(QFile::exists(h.env.file("fichier/autostart/Varnotek.desktop")));
}

TEST(Raccourci, ExecQuotesAsDesktopEntriesDo) {
    EXPECT_EQ(Raccourci::valeurExec("/opt/mes programmes/varnotek"),
              "\"/opt/mes programmes/varnotek\"");
    EXPECT_EQ(Raccourci::valeurExec("/a\"b$c`d/100%/varnotek"),
              "\"/a\\\\\"b\\\\$c\\\\`d/100%%/varnotek\"");
    // A backslash is escaped twice over, so a single one becomes four.
    EXPECT_EQ(Raccourci::valeurExec("/a\\b/varnotek"), "\"/a\\\\\\\\b/varnotek\"");
}

} // namespace
