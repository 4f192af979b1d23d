/*
 * Checks two registries that answer path lookups with an optional string, where no value means
 * missing and an empty string is a real value. TableRegistry holds whatever is set and forgets
 * whatever is removed. LinuxRegistry derives the documents folder and the autostart folder from
 * HOME, XDG_CONFIG_HOME and the user-folders file, and answers nothing for any other path.
 * ScopedEnv changes those variables around each read. The variables are set after the registry is
 * built and still change its answers, so each regRead looks at the environment and files afresh.
 */
#include "platform/linuxregistry.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"
#include "support/tubebloquant.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // The old value is taken before qputenv overwrites it. had_ is kept apart because qgetenv
    // returns an empty array both for an unset name and for one set to empty.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~ScopedEnv() {
        // An unset variable is unset again rather than left set to empty, since an empty
        // XDG_CONFIG_HOME is a case of its own below.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(TableRegistry, MissingIsToldApartFromEmpty) {
    TableRegistry registry;
    registry.set(RegistryPaths::kSearchPage, QString());
    registry.set(RegistryPaths::kPersonal, QStringLiteral("/home/u/Docs"));
    // An empty value set on purpose still has a value, unlike a removed or never-set path.
    ASSERT_TRUE(registry.regRead(RegistryPaths::kSearchPage).has_value());
    EXPECT_EQ(*registry.regRead(RegistryPaths::kSearchPage), QString());
    // The upper-cased path finds the same entry, so lookups ignore case.
    EXPECT_EQ(registry.regRead(RegistryPaths::kPersonal.toUpper()), QStringLiteral("/home/u/Docs"));
    EXPECT_FALSE(registry.regRead(RegistryPaths::kStartup).has_value());
    registry.remove(RegistryPaths::kSearchPage);
    EXPECT_FALSE(registry.regRead(RegistryPaths::kSearchPage).has_value());
}

TEST(LinuxRegistry, PersonalFollowsTheUserFolders) {
    TempEnv env;
    ScopedEnv home("HOME", env.path().toUtf8());
    ScopedEnv config("XDG_CONFIG_HOME", env.file("config").toUtf8());
    const LinuxRegistry registry;

    // With no user-folders file, the answer is HOME/Documents even though that folder was never
    // made.
    EXPECT_EQ(registry.regRead(RegistryPaths::kPersonal), env.file("Documents"));

    ASSERT_TRUE(env.makeFolder("config"));
    ASSERT_TRUE(env.makeFolder("Mes documents"));
    QFile dirs(env.file("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // "$HOME" in the file is replaced by the HOME that ScopedEnv set, which gives env.file("Mes
    // documents").
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
    dirs.close();
    EXPECT_EQ(registry.regRead(RegistryPaths::kPersonal), env.file("Mes documents"));
}

// A named pipe (or a folder) in the user-folders file's place is never read, which would stop
// the program before its window: the documents folder is then the default one, at once.
TEST(LinuxRegistry, PersonalWithAUserFoldersFileThatIsNoFile) {
    TempEnv env;
    ScopedEnv home("HOME", env.path().toUtf8());
    ScopedEnv config("XDG_CONFIG_HOME", env.file("config").toUtf8());
    const LinuxRegistry registry;
    ASSERT_TRUE(env.makeFolder("config"));
    const QByteArray tube = QFile::encodeName(env.file("config/user-dirs.dirs"));
    ASSERT_EQ(mkfifo(tube.constData(), 0600), 0);
    std::optional<QString> documents;
    EXPECT_TRUE(finitSansAttendreLeTube(
        tube, [&] { documents = registry.regRead(RegistryPaths::kPersonal); }));
    EXPECT_EQ(documents, env.file("Documents"));

    ASSERT_EQ(::unlink(tube.constData()), 0);
    // With the pipe gone, a folder at the same name also falls back to the default.
    ASSERT_TRUE(env.makeFolder("config/user-dirs.dirs"));
    EXPECT_EQ(registry.regRead(RegistryPaths::kPersonal), env.file("Documents"));
}

TEST(LinuxRegistry, StartupIsTheAutostartFolder) {
    TempEnv env;
    ScopedEnv home("HOME", env.path().toUtf8());
    const LinuxRegistry registry;
    {
        ScopedEnv config("XDG_CONFIG_HOME", env.file("cfg").toUtf8());
        EXPECT_EQ(registry.regRead(RegistryPaths::kStartup), env.file("cfg/autostart"));
        EXPECT_EQ(registry.regRead(RegistryPaths::kStartup.toLower()), env.file("cfg/autostart"));
    }
    {
        // An empty value and a relative one both fall back to HOME/.config.
        ScopedEnv config("XDG_CONFIG_HOME", "");
        EXPECT_EQ(registry.regRead(RegistryPaths::kStartup), env.file(".config/autostart"));
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(registry.regRead(RegistryPaths::kStartup), env.file(".config/autostart"));
    }
}

TEST(LinuxRegistry, OtherValuesAreMissing) {
    const LinuxRegistry registry;
    EXPECT_FALSE(registry.regRead(RegistryPaths::kSearchPage).has_value());
    EXPECT_FALSE(registry
                     .regRead(QStringLiteral(
                         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                         "Paths\\winword.exe\\"))
                     .has_value());
    EXPECT_FALSE(registry.regRead(QString()).has_value());
}
