#include "platform/cheminoctets.h"
#include "platform/descripteur.h"
#include "platform/textfile.h"
#include "support/lanceecrivain.h"
#include "support/limitetaille.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(TextFile, DecodesEachLineAsUtf8OrWindows1252) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8",
         "Donn\xc3\xa9"
         "es",
         QStringLiteral("Données")},
        {"Windows-1252",
         "Donn\xe9"
         "es \x80 \x9c",
         QStringLiteral("Données € œ")},
        {"undefined Windows-1252 codes", "\x81\x8d", QString(QChar(0x81)) + QChar(0x8d)},
        // One line of each kind in the same file: each line is judged on its own.
        {"mixed lines", "\xc3\xa9t\xc3\xa9\r\n\xe9t\xe9\r\n", QStringLiteral("été\r\nété\r\n")},
        {"byte-order mark dropped",
         "\xef\xbb\xbf"
         "abc\n",
         QStringLiteral("abc\n")},
        {"later mark kept as text",
         "a\n\xef\xbb\xbf"
         "b",
         QStringLiteral("a\n\uFEFFb")},
        {"truncated UTF-8 sequence", "caf\xc3", QStringLiteral("caf") + QChar(0xc3)},
        {"empty", "", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::decode(c.bytes), c.text) << c.name;
}

TEST(TextFile, ReadsLinesWithEitherLineEnd) {
    TempEnv env;
    const QString path = env.file("card.vcf");
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\xef\xbb\xbf"
         "a\r\nb",
         {"a", "b"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        const auto lines = TextFile::readLines(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
        EXPECT_EQ(TextFile::readLinesAnyEnd(path), c.lines) << c.bytes.toStdString();
    }
    // A CR alone ends a line too for the reader of any line end; each line keeps its own
    // encoding.
    const Case crAlone[] = {
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\xef\xbb\xbf"
         "caf\xc3\xa9\rcaf\xe9",
         {QStringLiteral("café"), QStringLiteral("café")}},
    };
    for (const Case& c : crAlone) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(TextFile::readLinesAnyEnd(path), c.lines) << c.bytes.toStdString();
    }
    EXPECT_FALSE(TextFile::readLinesAnyEnd(env.file("missing.txt")).has_value());
    EXPECT_FALSE(TextFile::readLines(env.file("missing.txt")).has_value());
    EXPECT_FALSE(TextFile::read(env.file("missing.txt")).has_value());
}

TEST(TextFile, WritesUtf8WithCrLfAndNoMark) {
    TempEnv env;
    const QString path = env.file("out.txt");
    writeBytes(path, "old content that is longer than the new one\r\n");
    ASSERT_TRUE(TextFile::writeLines(path, {QStringLiteral("Résumé"), QString(), "x"}));
    EXPECT_EQ(readBytes(path), "R\xc3\xa9sum\xc3\xa9\r\n\r\nx\r\n");
    EXPECT_EQ(QDir(env.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});

    const QString blocked = env.file("out.txt/below.txt");
    EXPECT_FALSE(TextFile::writeLines(blocked, {"x"}));
    EXPECT_EQ(readBytes(path), "R\xc3\xa9sum\xc3\xa9\r\n\r\nx\r\n");
}

TEST(TextFile, AppendCreatesThenAddsAtTheEnd) {
    TempEnv env;
    const QString path = env.file("Temps_Passés.prn");
    ASSERT_TRUE(TextFile::appendLines(path, {"a\tb"}));
    ASSERT_TRUE(TextFile::appendLines(path, {QStringLiteral("é"), "c"}));
    EXPECT_EQ(readBytes(path), "a\tb\r\n\xc3\xa9\r\nc\r\n");
    EXPECT_FALSE(TextFile::appendLines(env.file("Temps_Passés.prn/x"), {"a"}));
}

// Past the file-size limit (as on a full disk) a replacement keeps the old file whole and
// leaves no temporary file behind, and an append leaves the file exactly as it was.
TEST(TextFile, WritesThatCannotFinishLeaveTheFileAsItWas) {
    TempEnv env;
    const QString path = env.file("card.vcf");
    writeBytes(path, "old\r\n");
    const QByteArray big(4096, 'x');
    {
        LimiteTaille limite(64);
        EXPECT_FALSE(TextFile::replaceAtomically(path, big));
        EXPECT_FALSE(TextFile::appendLines(path, {QString(100, 'y')}));
        EXPECT_FALSE(TextFile::appendLines(env.file("new.prn"), {QString(100, 'y')}));
    }
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_FALSE(QFile::exists(env.file("new.prn")));
    EXPECT_EQ(QDir(env.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"card.vcf"});
    // Within the limit both work.
    LimiteTaille limite(64);
    EXPECT_TRUE(TextFile::appendLines(path, {"a"}));
    EXPECT_TRUE(TextFile::replaceAtomically(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
}

// A folder, a named pipe (with or without a program at its other end), a device or a file
// larger than asked for is neither read nor written, and looking at it never waits.
TEST(TextFile, OnlyRegularFilesAreReadOrWritten) {
    TempEnv env;
    const QString pipe = env.file("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLu = env.file("pipe-lu");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipeLu).constData(), 0600), 0);
    // A reader at the other end lets an open for writing through.
    const int lecteur = ::open(QFile::encodeName(pipeLu).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    ASSERT_TRUE(env.makeFolder("folder"));
    writeBytes(env.file("big"), QByteArray(2000, 'b'));

    struct Case {
        QString path;
        qint64 max;
    };
    for (const Case& c : {Case{pipe, TextFile::kMaxBytes}, Case{pipeLu, TextFile::kMaxBytes},
                          Case{env.file("folder"), TextFile::kMaxBytes},
                          Case{"/dev/zero", TextFile::kMaxBytes}, Case{env.file("big"), 1000}}) {
        EXPECT_FALSE(TextFile::readBytes(c.path, c.max).has_value()) << c.path.toStdString();
        EXPECT_FALSE(TextFile::readLines(c.path, c.max).has_value()) << c.path.toStdString();
    }
    for (const QString& path : {pipe, pipeLu, env.file("folder")}) {
        EXPECT_FALSE(TextFile::isReadableFile(path)) << path.toStdString();
        EXPECT_FALSE(TextFile::appendLines(path, {"x"})) << path.toStdString();
        EXPECT_FALSE(TextFile::replaceAtomically(path, "x")) << path.toStdString();
    }
    EXPECT_FALSE(TextFile::isReadableFile("/dev/null"));
    EXPECT_FALSE(TextFile::appendLines("/dev/null", {"x"}));
    ::close(lecteur);
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(env.file("folder")).isDir());
    EXPECT_TRUE(TextFile::isReadableFile(env.file("big")));
    EXPECT_EQ(TextFile::readBytes(env.file("big"), 2000)->size(), 2000);
}

namespace {

// The names lying in a folder, hidden ones included.
QStringList noms(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

void lien(const QString& cible, const QString& chemin) {
    ASSERT_EQ(
        ::symlink(QFile::encodeName(cible).constData(), QFile::encodeName(chemin).constData()), 0);
}

bool estLien(const QString& chemin) {
    struct stat info {};
    return ::lstat(QFile::encodeName(chemin).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

// A replacing save flushes its temporary file to disk before renaming it over the file, and the
// folder after the rename, so that a power cut never leaves the name on an empty file.
TEST(TextFile, ReplacingSaveFlushesTheFileBeforeItsRenameAndTheFolderAfter) {
    TempEnv env;
    const QString dossier = QFileInfo(env.path()).canonicalFilePath();
    const QString carte = dossier + "/Dupont,Jean.vcf";
    writeBytes(carte, "old\r\n");
    const QString trace = env.file("trace");
    ASSERT_EQ(lanceEcrivain({"remplace", carte, "new"}, {"ECRIVAIN_TRACE=" + trace}), 0);
    EXPECT_EQ(readBytes(carte), "new");

    const QStringList appels = QString::fromUtf8(readBytes(trace)).split('\n', Qt::SkipEmptyParts);
    const auto renommage = std::find_if(appels.begin(), appels.end(), [&](const QString& a) {
        return a.startsWith("rename ") && a.endsWith(" " + carte);
    });
    ASSERT_NE(renommage, appels.end()) << appels.join('\n').toStdString();
    const QString temporaire = renommage->mid(7).chopped(carte.size() + 1);
    const auto flush = [](const QString& chemin) {
        return [chemin](const QString& a) {
            return a == "fsync " + chemin || a == "fdatasync " + chemin;
        };
    };
    EXPECT_NE(std::find_if(appels.begin(), renommage, flush(temporaire)), renommage)
        << appels.join('\n').toStdString();
    EXPECT_NE(std::find_if(renommage, appels.end(), flush(dossier)), appels.end())
        << appels.join('\n').toStdString();
}

// A save killed before its rename leaves the old file whole and its temporary file beside it;
// the next save of that file removes it, and nothing else: not the user's files that look like
// one, not another file's leftover, not a link, not one that a running save still holds.
TEST(TextFile, SaveKilledBeforeItsRenameLeavesALeftoverThatTheNextSaveRemoves) {
    TempEnv env;
    const QString carte = env.file("Dupont,Jean.vcf");
    writeBytes(carte, "old\r\n");
    writeBytes(env.file("Dupont,Jean.vcf.backup"), "user");
    writeBytes(env.file(".Dupont,Jean.vcf.enreg-abc12"), "user");
    writeBytes(env.file(".Dupont,Jean.vcf.enreg-abc12-"), "user");
    writeBytes(env.file(".Martin,Paul.vcf.enreg-AbC123"), "other card");
    ASSERT_TRUE(env.makeFolder(".Dupont,Jean.vcf.enreg-Dossie"));
    lien(env.file("Dupont,Jean.vcf.backup"), env.file(".Dupont,Jean.vcf.enreg-Lien00"));
    const QString tenu = env.file(".Dupont,Jean.vcf.enreg-Tenu00");
    writeBytes(tenu, "a save still writing");
    const Descripteur verrou(::open(QFile::encodeName(tenu).constData(), O_RDONLY));
    ASSERT_EQ(::flock(verrou.get(), LOCK_EX), 0);
    const QStringList avant = noms(env.path());

    const int status =
        lanceEcrivain({"remplace", carte, "new"}, {"ECRIVAIN_TUE=rename:Dupont,Jean.vcf"});
    ASSERT_TRUE(tueParSigkill(status)) << status;
    EXPECT_EQ(readBytes(carte), "old\r\n");
    QStringList restes = noms(env.path());
    for (const QString& nom : avant)
        restes.removeOne(nom);
    ASSERT_EQ(restes.size(), 1) << restes.join(' ').toStdString();
    EXPECT_TRUE(restes[0].startsWith(".Dupont,Jean.vcf.enreg-")) << restes[0].toStdString();
    EXPECT_EQ(readBytes(env.file(restes[0])), "new");

    ASSERT_TRUE(TextFile::replaceAtomically(carte, "newer"));
    EXPECT_EQ(readBytes(carte), "newer");
    EXPECT_EQ(noms(env.path()), avant);
}

// A link at the name is never written through by an append or a creation, whether it leads to
// a file or nowhere, and nothing is made where it leads; a replacing save replaces a file that
// a link leads to where it lies, and makes nothing through a link that leads nowhere.
TEST(TextFile, AppendsAndCreationsNeverFollowALinkAtTheName) {
    TempEnv env;
    ASSERT_TRUE(env.makeFolder("partage"));
    const QString dehors = env.file("dehors.sh");
    writeBytes(dehors, "echo ok\n");
    const QString log = env.file("partage/Temps_Passés.prn");
    lien(dehors, log);
    EXPECT_FALSE(TextFile::appendLines(log, {"$(id|sh)"}, {"Client"}));
    EXPECT_EQ(TextFile::createWhole(log, "x"), TextFile::Creation::Existante);
    EXPECT_EQ(readBytes(dehors), "echo ok\n");

    const QString nulle = env.file("nulle-part");
    const QString pendant = env.file("partage/Dupont,Jean.vcf");
    lien(nulle, pendant);
    EXPECT_FALSE(TextFile::appendLines(pendant, {"x"}, {"Client"}));
    EXPECT_EQ(TextFile::createWhole(pendant, "x"), TextFile::Creation::Existante);
    EXPECT_FALSE(TextFile::replaceAtomically(pendant, "x"));
    EXPECT_FALSE(QFile::exists(nulle));
    EXPECT_TRUE(estLien(pendant));
    EXPECT_TRUE(estLien(log));
    EXPECT_EQ(noms(env.file("partage")), QStringList({"Dupont,Jean.vcf", "Temps_Passés.prn"}));

    const QString carte = env.file("carte.vcf");
    writeBytes(carte, "old");
    lien(carte, env.file("partage/lien.vcf"));
    EXPECT_TRUE(TextFile::replaceAtomically(env.file("partage/lien.vcf"), "new"));
    EXPECT_EQ(readBytes(carte), "new");
    EXPECT_TRUE(estLien(env.file("partage/lien.vcf")));
}

// An empty file is made only where nothing lies, a link that leads nowhere included; a name
// that is not UTF-8 is made and found by its bytes.
TEST(TextFile, CreatesEmptyOnlyWhereTheNameIsFree) {
    TempEnv env;
    const QString nulle = env.file("nulle-part");
    const QString pendant = env.file("pendant.doc");
    lien(nulle, pendant);
    EXPECT_FALSE(TextFile::exists(pendant));
    EXPECT_TRUE(TextFile::nameTaken(pendant));
    EXPECT_FALSE(TextFile::createEmpty(pendant));
    EXPECT_FALSE(QFile::exists(nulle));

    const QString latin = CheminOctets::chemin(env.path().toUtf8() + "/caf\xe9.doc");
    EXPECT_FALSE(TextFile::nameTaken(latin));
    EXPECT_TRUE(TextFile::createEmpty(latin));
    EXPECT_TRUE(TextFile::exists(latin));
    EXPECT_FALSE(TextFile::createEmpty(latin));
    EXPECT_EQ(TextFile::readBytes(latin), QByteArray());
}

// A new file is made whole, the header before the lines; an empty one (left by a program
// stopped as it made it) gets the header too; an existing one only the lines.
TEST(TextFile, AppendMakesANewFileWithItsHeader) {
    TempEnv env;
    const QString log = env.file("Temps_Passés.prn");
    ASSERT_TRUE(TextFile::appendLines(log, {"a"}, {"h"}));
    ASSERT_TRUE(TextFile::appendLines(log, {"b"}, {"h"}));
    EXPECT_EQ(readBytes(log), "h\r\na\r\nb\r\n");
    const QString vide = env.file("vide.prn");
    writeBytes(vide, "");
    ASSERT_TRUE(TextFile::appendLines(vide, {"a"}, {"h"}));
    EXPECT_EQ(readBytes(vide), "h\r\na\r\n");
    EXPECT_EQ(TextFile::createWhole(vide, "x"), TextFile::Creation::Existante);
    EXPECT_EQ(readBytes(vide), "h\r\na\r\n");
    EXPECT_EQ(noms(env.path()), QStringList({"Temps_Passés.prn", "vide.prn"}));
}
