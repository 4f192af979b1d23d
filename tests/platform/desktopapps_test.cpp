/*
 * Checks how desktop entries stand in for the Windows registry. withWindowsArgument turns an Exec
 * line into a command taking "%1". LinuxRegistry answers open-with and open-command lookups from a
 * desktop database built in a temporary folder. That database holds one working entry and one
 * whose program does not exist.
 */
#include "platform/desktopapps.h"
#include "platform/linuxregistry.h"
#include "support/tempenv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// An ASSERT failing here returns from this helper only, and the test goes on.
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (executable) {
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
}

// The desktop's database in a folder of its own. GIO reads the XDG folders once per process,
// so this binary sets them before its first GIO call and holds no other GIO test.
class DesktopDatabase : public ::testing::Test {
  protected:
    // Built once for the whole suite, before any test can make a GIO call.
    static void SetUpTestSuite() {
        env_ = new TempEnv;
        ASSERT_TRUE(env_->makeFolder("data/applications"));
        ASSERT_TRUE(env_->makeFolder("config"));
        // A space and an accented letter in the folder check that the program's path stays quoted
        // and UTF-8 in the command read back.
        ASSERT_TRUE(env_->makeFolder("Mon Éditeur"));
        program_ = env_->file("Mon Éditeur/editeur");
        writeFile(program_, "#!/bin/sh\n", true);
        writeFile(env_->file("data/applications/editeur.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Editeur\nExec=\"" + program_.toUtf8() +
                      "\" --new-window %U %i %c %%\nIcon=editeur\n");
        // fantome's program path does not exist, so it must count as no application at all.
        writeFile(env_->file("data/applications/fantome.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Fantome\nExec=/nowhere/fantome %f\n");
        writeFile(env_->file("config/mimeapps.list"),
                  "[Default Applications]\ntext/plain=editeur.desktop\n"
                  "application/pdf=fantome.desktop\n");
        // The entries and the default-application list are found only through these variables.
        qputenv("XDG_DATA_HOME", env_->file("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", env_->file("config").toUtf8());
        // The shared MIME database stays reachable.
        qputenv("XDG_DATA_DIRS", "/usr/share");
    }
    static void TearDownTestSuite() {
        delete env_;
        env_ = nullptr;
    }

    static TempEnv* env_;
    static QString program_;
};

// Static members are shared by every test of the suite and are freed in TearDownTestSuite.
TempEnv* DesktopDatabase::env_ = nullptr;
QString DesktopDatabase::program_;

} // namespace

TEST(DesktopApps, FieldCodesBecomeTheWindowsArgument) {
    struct Case {
        const char* exec;
        const char* command;
    };
    // %f, %F, %u and %U each become a quoted "%1". The other field codes vanish but leave their
    // spaces, so "app %i %c %k --x" becomes "app" followed by four spaces and "--x". %% becomes a
    // single %, and a lone % at the end is kept.
    const Case cases[] = {
        {"gnome-text-editor %U", "gnome-text-editor \"%1\""},
        {"\"/opt/My App/app\" --new %f", "\"/opt/My App/app\" --new \"%1\""},
        {"app %F %u", "app \"%1\" \"%1\""},
        {"app %i %c %k --x %d%D%n%N%v%m", "app    --x "},
        {"app 100%% %f", "app 100% \"%1\""},
        {"app", "app"},
        {"app %", "app %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopApps::withWindowsArgument(QString::fromUtf8(c.exec)),
                  QString::fromUtf8(c.command))
            << c.exec;
}

TEST_F(DesktopDatabase, OpenWithListGivesTheDefaultApplication) {
    const LinuxRegistry registry;
    // The extension leads to text/plain, whose default in mimeapps.list is editeur.desktop.
    EXPECT_EQ(registry.regRead(RegistryPaths::openWithList(QStringLiteral(".txt"))),
              QStringLiteral("editeur.desktop"));
    // The lookup path built from ".TXT" is lowered as a whole before it is read.
    EXPECT_EQ(registry.regRead(RegistryPaths::openWithList(QStringLiteral(".TXT")).toLower()),
              QStringLiteral("editeur.desktop"));
    // A type with no default application, an unknown extension, an empty one.
    EXPECT_FALSE(registry.regRead(RegistryPaths::openWithList(QStringLiteral(".png"))));
    EXPECT_FALSE(registry.regRead(RegistryPaths::openWithList(QStringLiteral(".zzqq"))));
    EXPECT_FALSE(registry.regRead(RegistryPaths::openWithList(QString())));
    // An entry whose program is missing is no default application.
    EXPECT_FALSE(registry.regRead(RegistryPaths::openWithList(QStringLiteral(".pdf"))));
}

TEST_F(DesktopDatabase, OpenCommandIsTheEntrysCommandLine) {
    const LinuxRegistry registry;
    // %U becomes "%1", %i and %c vanish leaving three spaces in all, and %% becomes %.
    EXPECT_EQ(registry.regRead(RegistryPaths::openCommand(QStringLiteral("editeur.desktop"))),
              "\"" + program_ + "\" --new-window \"%1\"   %");
    EXPECT_FALSE(registry.regRead(RegistryPaths::openCommand(QStringLiteral("fantome.desktop"))));
    EXPECT_FALSE(registry.regRead(RegistryPaths::openCommand(QStringLiteral("absent.desktop"))));
    // Only the open command is answered for an entry, not its application path.
    EXPECT_FALSE(registry.regRead(RegistryPaths::appPath(QStringLiteral("editeur.desktop"))));
    // A name cannot reach a desktop entry outside the applications folders.
    EXPECT_FALSE(registry.regRead(
        RegistryPaths::openCommand(env_->file("data/applications/editeur.desktop"))));
}
