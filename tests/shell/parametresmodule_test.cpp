/*
 * Each test runs LitParametres on the module of a ShellFixture, changing the fake registry or
 * rewriting the settings file between loads, then reads module->parametres or the dialog messages
 * recorded so far.
 */
#include "fakes.h"
#include "platform/textfile.h"

#include <QDir>
#include <gtest/gtest.h>

// The module as the settings' loader's host: the documents folder and the search page come from
// the desktop, and each warning reaches the user once while the program runs.
namespace {

TEST(ParametresModule, DocumentsFolderFromTheRegistryElseUnderHome) {
    ShellFixture f;
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.RepDocuments, f.env.file("docs"));
    f.registry.remove(RegistryPaths::kPersonal);
    // When the registry no longer holds the personal folder, the Documents folder under the home
    // folder is used instead.
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.RepDocuments, QDir::homePath() + "/Documents");
}

TEST(ParametresModule, SearchPageFromTheRegistryWhenTheFileHasNone) {
    ShellFixture f;
    f.registry.set(RegistryPaths::kSearchPage, "https://recherche.example/");
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.MoteurRecherche, "https://recherche.example/");
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Menus]", "Moteur=https://autre.example/"}));
    f.module->LitParametres();
    EXPECT_EQ(f.module->parametres.MoteurRecherche, "https://autre.example/");
}

TEST(ParametresModule, EachWarningIsShownOnce) {
    ShellFixture f;
    ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                     {"[Documents]", "Dossiers=../../x", "Fiches=/tmp/cartes"}));
    f.module->LitParametres();
    const QStringList& messages = f.dialogues.messages;
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    // Each warning names both the value that was rejected and its key, which is written with a
    // "~".
    EXPECT_TRUE(messages[0].contains("../../x") && messages[0].contains("~dossiers"));
    EXPECT_TRUE(messages[1].contains("/tmp/cartes") && messages[1].contains("~fiches"));
    f.module->LitParametres();
    // Loading the same file a second time adds no new message.
    EXPECT_EQ(messages.size(), 2);

    for (const char* nom : {"..", ".", "a/b"}) {
        ASSERT_TRUE(TextFile::writeLines(f.module->settingsPath(),
                                         {"[Documents]", QStringLiteral("Dossiers=") + nom}));
        f.module->LitParametres();
    }
    // Three values that were not warned about before add one message each, so 2 + 3 = 5.
    EXPECT_EQ(messages.size(), 5);
}

} // namespace
