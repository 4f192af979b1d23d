#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "platform/qtprogramstarter.h"
#include "support/tempenv.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(QtProgramStarter, StartsProgramsWithoutAShell) {
    TempEnv env;
    QtProgramStarter starter;
    EXPECT_FALSE(starter.startDetached(QString(), {}, env.path()));
    EXPECT_FALSE(starter.startDetached(QStringLiteral("  "), {}, env.path()));
    EXPECT_FALSE(starter.startDetached(env.file("missing"), {}, env.path()));

    // Words that a shell would act on reach the program as they are.
    const QString marker = env.file("touched; touch planted");
    ASSERT_TRUE(starter.startDetached(QStringLiteral("/usr/bin/touch"), {marker}, env.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
    EXPECT_FALSE(QFile::exists(env.file("planted")));
}

TEST(QtProgramStarter, RunAndWaitEndsInTime) {
    QtProgramStarter starter;
    EXPECT_TRUE(starter.runAndWait(QStringLiteral("/bin/true"), {}, 5000));
    EXPECT_FALSE(starter.runAndWait(QString(), {}, 5000));
    EXPECT_FALSE(starter.runAndWait(QStringLiteral("/nowhere/program"), {}, 5000));
    // A program that does not end in time is stopped and reported.
    EXPECT_FALSE(starter.runAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 200));
}

// A path whose names are not UTF-8 (brought from a Windows share, say) carried as text reaches
// the program as the very bytes on disk, as an argument and as the working folder; an address
// for the file manager keeps them too.
TEST(QtProgramStarter, PathsThatAreNotUtf8ReachTheProgramAsTheirBytes) {
    TempEnv env;
    const QString recu = env.file(QStringLiteral("recu"));
    const QString script = env.file(QStringLiteral("programme"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$(pwd)\" > \"" + QFile::encodeName(recu) +
                ".tmp\"\nmv \"" + QFile::encodeName(recu) + ".tmp\" \"" + QFile::encodeName(recu) +
                "\"\n");
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray dossier = QFile::encodeName(env.path()) + "/Caf\xe9 \xc3\xa9t\xe9";
    ASSERT_EQ(::mkdir(dossier.constData(), 0700), 0);
    const QByteArray document = dossier + "/r\xe9sum\xe9 \xff.txt";
    const QString texte = CheminOctets::chemin(document);
    EXPECT_TRUE(CheminOctets::porteOctets(texte));
    EXPECT_EQ(CheminOctets::octets(texte), document);

    QtProgramStarter starter;
    ASSERT_TRUE(starter.startDetached(script, {texte}, CheminOctets::chemin(dossier)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recu); }, 10000));
    QFile f(recu);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), document + '|' + dossier);

    // A program that cannot be started is told, as with any other path.
    EXPECT_FALSE(starter.startDetached(env.file(QStringLiteral("absent")), {texte}, QString()));
    EXPECT_FALSE(starter.startDetached(script, {texte}, CheminOctets::chemin(dossier + "x")));

    const QUrl url = QtProgramStarter::urlDuDossier(CheminOctets::chemin(dossier));
    EXPECT_EQ(url.toEncoded(), "file://" + QFile::encodeName(env.path()).toPercentEncoding("/") +
                                   "/Caf%E9%20%C3%A9t%E9");
    EXPECT_EQ(QtProgramStarter::urlDuDossier(env.path()), QUrl::fromLocalFile(env.path()));
    // The temporary folder cannot take away a name that is not UTF-8.
    EXPECT_EQ(::rmdir(dossier.constData()), 0);
}

// Text that holds UTF-8 names only is carried as it reads; bytes that are not UTF-8 are kept
// wherever they stand, next to well-formed sequences and to characters past U+FFFF.
TEST(ParcoursDossiers, PathsCarryTheirBytesAsText) {
    const QByteArray cas[] = {
        "/a/Caf\xc3\xa9/\xf0\x9f\x98\x80",             // UTF-8, a character past U+FFFF
        "/a/Caf\xe9",                                  // Windows-1252
        "\xe9\xc3",                                    // a cut sequence at the end
        "\xed\xa0\x80/\xc0\xaf/\xf4\x90\x80\x80/\x80", // surrogate, overlong, past U+10FFFF
        "\xf0\x9f\x98\x80\xff\xc3\xa9",
    };
    for (const QByteArray& octets : cas) {
        const QString texte = CheminOctets::chemin(octets);
        EXPECT_EQ(CheminOctets::octets(texte), octets) << octets.toHex().constData();
        const bool utf8 = QString::fromUtf8(octets).toUtf8() == octets;
        EXPECT_EQ(CheminOctets::porteOctets(texte), !utf8) << octets.toHex().constData();
        if (utf8) {
            EXPECT_EQ(texte, QString::fromUtf8(octets));
        }
    }
}
