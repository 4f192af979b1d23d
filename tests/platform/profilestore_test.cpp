#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "support/limitetaille.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QByteArray kSample = "; Varnotek settings\r\n"
                           "[General]\r\n"
                           "Index = Oui \r\n"
                           "TrayIcon=\"  Non  \"\r\n"
                           "Quoted='single'\r\n"
                           "Mixed=\"open'\r\n"
                           "Lonely=\"\r\n"
                           "Empty=\r\n"
                           "Inline=a ; not a comment\r\n"
                           ";Skins=commented out\r\n"
                           "  ; indented comment=x\r\n"
                           "Internet=firefox --new-window\r\n"
                           "index=second wins never\r\n"
                           "no equals sign here\r\n"
                           "\r\n"
                           "[ documents ]\r\n"
                           "Chemin=/home/u/Documents\r\n"
                           "[General]\r\n"
                           "Couleur=255\r\n"
                           "[Menus]\n"
                           "  Clic  =  simple\n"
                           "Pixels=32";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

} // namespace

TEST(ProfileStore, ReadsByTheProfileRules) {
    TempEnv env;
    const QString path = env.file("varnotek.ini");
    writeBytes(path, kSample);
    const ProfileStore store(path);

    const ReadCase cases[] = {
        {"General", "Index", "Oui"},                // value trimmed
        {"GENERAL", "INDEX", "Oui"},                // names without regard to case
        {" General ", " Index ", "Oui"},            // names trimmed
        {"General", "TrayIcon", "  Non  "},         // one pair of quotes dropped, inside kept
        {"General", "Quoted", "single"},            // single quotes too
        {"General", "Mixed", "\"open'"},            // unmatched quotes kept
        {"General", "Lonely", "\""},                // a lone quote is no pair
        {"General", "Empty", ""},                   // empty value
        {"General", "Inline", "a ; not a comment"}, // only a leading ";" makes a comment
        {"General", "Skins", ""},                   // commented-out key
        {"General", "; indented comment", ""},      // indented comment is still a comment
        {"General", "Internet", "firefox --new-window"},
        {"General", "Couleur", ""},                   // the first of duplicate sections wins
        {"Documents", "Chemin", "/home/u/Documents"}, // blanks inside the brackets
        {"Menus", "Clic", "simple"},                  // bare LF lines, blanks around the key
        {"Menus", "Pixels", "32"},                    // last line without a line end
        {"Menus", "Index", ""},                       // a key of another section
        {"Missing", "Index", ""},                     // missing section
        {"General", "Missing", ""},                   // missing key
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(store.read(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
    }
}

TEST(ProfileStore, MissingFileReadsEmptyAndLongValuesAreCut) {
    TempEnv env;
    EXPECT_EQ(ProfileStore(env.file("none.ini")).read("General", "Index"), QString());
    EXPECT_EQ(ProfileStore(env.file("no/folder/none.ini")).read("General", "Index"), QString());

    const QString path = env.file("long.ini");
    const QString value300 = QString(300, QLatin1Char('x'));
    // A character outside the basic plane straddling the cut is not split in half.
    const QString straddling = QString(253, QLatin1Char('y')) + QString::fromUtf8("\U0001F600z");
    writeBytes(path, "[General]\r\nSkins=" + value300.toUtf8() +
                         "\r\nRepIcones=" + straddling.toUtf8() + "\r\n");
    const ProfileStore store(path);
    EXPECT_EQ(store.read("General", "Skins"), QString(254, QLatin1Char('x')));
    EXPECT_EQ(store.read("General", "RepIcones"), QString(253, QLatin1Char('y')));
}

struct WriteCase {
    const char* name;
    QByteArray before;
    std::vector<ProfileStore::Change> changes;
    QByteArray after;
};

TEST(ProfileStore, WritesKeepTheRestOfTheFile) {
    const QByteArray base = "; kept\r\n[General]\r\nIndex=Oui\r\n; inner\r\nTempo=10\r\n\r\n"
                            "[Menus]\r\nClic=double\r\n";
    const WriteCase cases[] = {
        {"replace in place, name in another case",
         base,
         {{"general", QStringLiteral("TEMPO"), "20"}},
         "; kept\r\n[General]\r\nIndex=Oui\r\n; "
         "inner\r\nTEMPO=20\r\n\r\n[Menus]\r\nClic=double\r\n"},
        {"append at the end of its section, before the blank line",
         base,
         {{"General", QStringLiteral("Couleur"), "15196135"}},
         "; kept\r\n[General]\r\nIndex=Oui\r\n; inner\r\nTempo=10\r\nCouleur=15196135\r\n\r\n"
         "[Menus]\r\nClic=double\r\n"},
        {"new section at the end",
         base,
         {{"Ext01", QStringLiteral("Extension"), ".doc"}},
         base + "[Ext01]\r\nExtension=.doc\r\n"},
        {"empty value is written, not removed",
         base,
         {{"Menus", QStringLiteral("Clic"), ""}},
         "; kept\r\n[General]\r\nIndex=Oui\r\n; inner\r\nTempo=10\r\n\r\n[Menus]\r\nClic=\r\n"},
        {"delete a section with its comments",
         base,
         {{"GENERAL", std::nullopt, {}}},
         "; kept\r\n[Menus]\r\nClic=double\r\n"},
        {"delete a missing section changes nothing", base, {{"Choix7", std::nullopt, {}}}, base},
        {"first of duplicate keys is replaced",
         "[A]\r\nk=1\r\nk=2\r\n",
         {{"A", QStringLiteral("k"), "3"}},
         "[A]\r\nk=3\r\nk=2\r\n"},
        {"first of duplicate sections takes the key",
         "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=2\r\n",
         {{"A", QStringLiteral("k"), "3"}},
         "[A]\r\nx=1\r\nk=3\r\n[B]\r\n[a]\r\nk=2\r\n"},
        {"LF file comes back with CR LF",
         "[A]\nk=1\n",
         {{"A", QStringLiteral("k"), "2"}},
         "[A]\r\nk=2\r\n"},
        {"several changes in one go",
         "",
         {{"Choix1", QStringLiteral("Titre"), "Web"},
          {"Choix1", QStringLiteral("Type"), "url"},
          {"Choix2", QStringLiteral("Titre"), "x"},
          {"Choix2", std::nullopt, {}}},
         "[Choix1]\r\nTitre=Web\r\nType=url\r\n"},
        {"UTF-8 on disk, Windows-1252 read back",
         "[Documents]\r\nChemin=C:\\Donn\xe9"
         "es\r\n",
         {{"Documents", QStringLiteral("Fiches"), QStringLiteral("~fichés")}},
         "[Documents]\r\nChemin=C:\\Donn\xc3\xa9"
         "es\r\nFiches=~fich\xc3\xa9s\r\n"},
    };
    for (const WriteCase& c : cases) {
        TempEnv env;
        const QString path = env.file("varnotek.ini");
        if (!c.before.isEmpty())
            writeBytes(path, c.before);
        ProfileStore store(path);
        EXPECT_TRUE(store.apply(c.changes)) << c.name;
        EXPECT_EQ(readBytes(path), c.after) << c.name;
        // Nothing but the settings file is left in the folder.
        EXPECT_EQ(QDir(env.path()).entryList(QDir::Files | QDir::Hidden),
                  c.after.isEmpty() && c.before.isEmpty() ? QStringList()
                                                          : QStringList{"varnotek.ini"})
            << c.name;
    }
}

TEST(ProfileStore, WriteThenReadRoundTrips) {
    TempEnv env;
    ProfileStore store(env.file("varnotek.ini"));
    EXPECT_TRUE(store.write("General", "Skins", "/opt/varnotek/skins/DEFAUT"));
    EXPECT_TRUE(store.write("Documents", "Chemin", "/home/u/Mes documents"));
    EXPECT_TRUE(store.write("General", "Tempo", "0"));
    EXPECT_EQ(store.read("general", "skins"), "/opt/varnotek/skins/DEFAUT");
    EXPECT_EQ(store.read("Documents", "Chemin"), "/home/u/Mes documents");
    EXPECT_EQ(readBytes(store.path()),
              "[General]\r\nSkins=/opt/varnotek/skins/DEFAUT\r\nTempo=0\r\n"
              "[Documents]\r\nChemin=/home/u/Mes documents\r\n");
}

// Whatever value is written reads back as it was: one that the reading rules would change is
// written within double quotes, which the rules drop. What the file cannot hold is refused.
TEST(ProfileStore, EveryAcceptedWriteReadsBackExactly) {
    TempEnv env;
    ProfileStore store(env.file("varnotek.ini"));
    for (const QString& value :
         {QStringLiteral("/home/u/Dossier fini par un blanc "), QStringLiteral("\t tab"),
          QStringLiteral("\"entre guillemets\""), QStringLiteral("'x'"), QStringLiteral("\""),
          QStringLiteral(" "), QString(254, QLatin1Char('v'))}) {
        ASSERT_TRUE(store.write("Documents", "Chemin", value)) << value.toStdString();
        EXPECT_EQ(store.read("Documents", "Chemin"), value) << value.toStdString();
    }
    EXPECT_TRUE(store.write("Documents", "Chemin", " a "));
    EXPECT_EQ(readBytes(store.path()), "[Documents]\r\nChemin=\" a \"\r\n");

    const ProfileStore::Change refused[] = {
        {"General", QStringLiteral("Couleur"), QString(255, QLatin1Char('v'))},
        {"General", QStringLiteral("a=b"), "x"},
        {"General", QStringLiteral(";Skins"), "x"},
        {"General", QStringLiteral("[x]"), "x"},
        {"General", QStringLiteral("  "), "x"},
        {"Gen]eral", QStringLiteral("Couleur"), "x"},
        {"", QStringLiteral("Couleur"), "x"},
    };
    for (const ProfileStore::Change& change : refused) {
        EXPECT_FALSE(store.apply({change})) << change.key->toStdString();
        EXPECT_EQ(readBytes(store.path()), "[Documents]\r\nChemin=\" a \"\r\n");
    }
}

// The one rule for what a value may hold is the store's own: what it holds is written and reads
// back as it was, what it does not is refused with that reason, and a paste's line breaks of
// every kind go before a value is checked.
TEST(ProfileStore, HoldsExactlyWhatItWritesAndReadsBack) {
    TempEnv env;
    ProfileStore store(env.file("varnotek.ini"));
    const struct {
        QString value;
        bool held;
    } cases[] = {
        {QString(), true},
        {QString(254, QLatin1Char('v')), true},
        {QString(255, QLatin1Char('v')), false},
        {QStringLiteral(" ") + QString(252, QLatin1Char('v')) + QStringLiteral(" "), true},
        {QStringLiteral(" ") + QString(254, QLatin1Char('v')), false}, // the blanks count
        {QStringLiteral("Ligne1\nLigne2"), false},
        {QStringLiteral("Ligne1\rLigne2"), false},
        {QStringLiteral("Ligne1") + QChar(QChar::LineSeparator) + QStringLiteral("Ligne2"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileStore::holds(c.value), c.held) << c.value.size();
        EXPECT_EQ(store.write("Choix1", "Titre", c.value), c.held) << c.value.size();
        if (c.held) {
            EXPECT_EQ(store.read("Choix1", "Titre"), c.value);
            EXPECT_EQ(store.failure(), ProfileStore::Failure::None);
        } else {
            EXPECT_EQ(store.failure(), ProfileStore::Failure::Refused);
        }
    }

    const QString colle = QStringLiteral("Ligne1\r\nLigne2\n") + QChar(QChar::LineSeparator) +
                          QStringLiteral("Ligne3") + QChar(QChar::ParagraphSeparator) +
                          QStringLiteral(" fin\r");
    EXPECT_EQ(ProfileStore::withoutLineBreaks(colle), "Ligne1Ligne2Ligne3 fin");
}

TEST(ProfileStore, DeletingFromAMissingFileCreatesNothing) {
    TempEnv env;
    ProfileStore store(env.file("varnotek.ini"));
    EXPECT_TRUE(store.apply({{"Choix3", std::nullopt, {}}}));
    EXPECT_FALSE(QFile::exists(store.path()));
}

TEST(ProfileStore, FailedWritesLeaveTheFileAsItWas) {
    TempEnv env;
    // Root writes anywhere: a folder that is a regular file is what makes a write fail.
    const QString blocker = env.file("blocker");
    writeBytes(blocker, "original\r\n");
    ProfileStore below(blocker + "/varnotek.ini");
    EXPECT_FALSE(below.write("General", "Index", "Oui"));
    EXPECT_EQ(below.failure(), ProfileStore::Failure::NotReplaced);
    EXPECT_EQ(readBytes(blocker), "original\r\n");
    EXPECT_EQ(below.read("General", "Index"), QString());

    // A line break in a value would split the line and could open a section of its own.
    const QString path = env.file("varnotek.ini");
    writeBytes(path, "[General]\r\nIndex=Oui\r\n");
    ProfileStore store(path);
    EXPECT_FALSE(store.write("Documents", "Chemin", "/home/u\r\n[General]\r\nIndex=Non"));
    EXPECT_FALSE(store.write("General", "Bad\nKey", "x"));
    EXPECT_EQ(readBytes(path), "[General]\r\nIndex=Oui\r\n");
    EXPECT_EQ(store.read("General", "Index"), "Oui");

    // When the temporary file beside it cannot be made (here its name would be too long), the
    // write fails and the settings file is never written in place.
    const QString longName = env.file(QString(250, QLatin1Char('v')) + ".ini");
    writeBytes(longName, "[General]\r\nIndex=Oui\r\n");
    ProfileStore crowded(longName);
    EXPECT_FALSE(crowded.write("General", "Index", "Non"));
    EXPECT_EQ(readBytes(longName), "[General]\r\nIndex=Oui\r\n");

    // Past the file-size limit, as on a full disk, the settings file stays whole.
    {
        LimiteTaille limite(40);
        EXPECT_FALSE(store.write("Documents", "Chemin", QString(200, QLatin1Char('c'))));
    }
    EXPECT_EQ(readBytes(path), "[General]\r\nIndex=Oui\r\n");

    // A settings path that is a folder cannot be read and is never replaced.
    ASSERT_TRUE(env.makeFolder("folder.ini"));
    ProfileStore folder(env.file("folder.ini"));
    EXPECT_FALSE(folder.write("General", "Index", "Oui"));
    EXPECT_EQ(folder.failure(), ProfileStore::Failure::Unreadable);
    EXPECT_TRUE(QFileInfo(env.file("folder.ini")).isDir());
}

TEST(ProfileStore, ReplaceKeepsALinkAndItsTarget) {
    TempEnv env;
    const QString target = env.file("real.ini");
    writeBytes(target, "[General]\r\nIndex=Non\r\n");
    ASSERT_TRUE(QFile::link(target, env.file("varnotek.ini")));
    ProfileStore store(env.file("varnotek.ini"));
    EXPECT_TRUE(store.write("General", "Index", "Oui"));
    EXPECT_TRUE(QFileInfo(env.file("varnotek.ini")).isSymLink());
    EXPECT_EQ(readBytes(target), "[General]\r\nIndex=Oui\r\n");
}
