#include "platform/textfile.h"
#include "support/limitetaille.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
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
