#include "images/toolicons.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The program writes next to itself, so each test runs a copy of it in a folder of its own.
class ImagesProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = env_.file(QStringLiteral("images"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARNOTEK_IMAGES_PROGRAM), program_));
    }

    // Runs the copy as Varnotek starts it: no platform chosen and no display.
    int run() {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(program_, {});
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

    QString skinFile(const char* name) const {
        return env_.file(QStringLiteral("skins/DEFAUT/") + QLatin1String(name));
    }

    TempEnv env_;
    QString program_;
};

} // namespace

TEST_F(ImagesProgram, WritesEveryFileOfTheDefaultSkin) {
    ASSERT_EQ(run(), 0);

    const struct {
        const char* name;
        QSize size;
    } bitmaps[] = {
        {"fond.bmp", {248, 85}},   {"ouvrir.bmp", {20, 84}},  {"fermer.bmp", {20, 84}},
        {"bouton1.bmp", {40, 40}}, {"bouton2.bmp", {40, 40}}, {"bouton3.bmp", {40, 40}},
        {"bouton4.bmp", {40, 40}}, {"folder1.bmp", {16, 16}}, {"folder2.bmp", {16, 16}},
    };
    for (const auto& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.name);
        QImageReader reader(skinFile(bitmap.name));
        EXPECT_EQ(reader.format(), "bmp");
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), bitmap.size);
    }

    for (const char* name : {"ouvrir.ico", "fermer.ico"}) {
        SCOPED_TRACE(name);
        QImageReader reader(skinFile(name), "ico");
        EXPECT_EQ(reader.imageCount(), 2);
        QList<QSize> sizes;
        do {
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
            EXPECT_TRUE(image.hasAlphaChannel());
            sizes.append(image.size());
        } while (reader.jumpToNextImage());
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_FALSE(QIcon(skinFile(name)).pixmap(16, 16).isNull());
    }
    EXPECT_NE(QImage(skinFile("ouvrir.ico")), QImage(skinFile("fermer.ico")));

    QFile colour(skinFile("couleur.txt"));
    ASSERT_TRUE(colour.open(QIODevice::ReadOnly));
    EXPECT_EQ(colour.readAll(), "15196135\r\n");

    // Nothing but the skin's own files: no temporary file left behind.
    EXPECT_EQ(QDir(env_.file(QStringLiteral("skins/DEFAUT"))).entryList(QDir::Files).size(), 12);
}

// Largest difference of colour or transparency between two pictures of the same size; colours of
// nearly transparent pixels do not count.
static int difference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(worst, std::abs(qAlpha(p) - qAlpha(q)));
            if (qAlpha(q) > 64)
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

TEST_F(ImagesProgram, WritesToolIconsThatLoadBackAsDrawn) {
    ASSERT_EQ(run(), 0);
    const QDir icons(env_.file(QStringLiteral("icones")));
    EXPECT_EQ(icons.entryList({QStringLiteral("*.ico")}, QDir::Files).size(), ToolIcons::count());
    for (int i = 0; i < ToolIcons::count(); ++i) {
        const QString file = icons.filePath(ToolIcons::name(i) + QStringLiteral(".ico"));
        SCOPED_TRACE(file.toStdString());
        // A reader that takes one picture gets the tools bar's usual size.
        EXPECT_EQ(QImage(file).size(), QSize(32, 32));
        // Every size comes back as drawn, colours and transparency up to rounding.
        QImageReader reader(file, "ico");
        QList<int> sizes;
        do {
            const QImage loaded = reader.read();
            ASSERT_FALSE(loaded.isNull());
            ASSERT_EQ(loaded.width(), loaded.height());
            sizes.append(loaded.width());
            EXPECT_LE(difference(loaded, ToolIcons::icon(i, loaded.width())), 4);
        } while (reader.jumpToNextImage());
        EXPECT_EQ(sizes, QList<int>({32, 16, 48}));
    }
}

TEST_F(ImagesProgram, RunsAgainOverAnInstalledSkin) {
    ASSERT_EQ(run(), 0);
    ASSERT_TRUE(QFile::remove(skinFile("couleur.txt")));
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(QFile::exists(skinFile("couleur.txt")));
    EXPECT_EQ(QImage(skinFile("fond.bmp")).size(), QSize(248, 85));
}

TEST_F(ImagesProgram, FailsWithoutMarkingTheSkinInstalled) {
    // "skins" is a regular file: no skin folder can be made.
    {
        QFile blocker(env_.file(QStringLiteral("skins")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_NE(run(), 0);
    EXPECT_FALSE(QFile::exists(skinFile("couleur.txt")));
}

TEST_F(ImagesProgram, AFileThatCannotBeWrittenLeavesTheColourFileOut) {
    // A folder stands where one of the skin's pictures goes: every other file may be written,
    // but the skin must not count as installed.
    ASSERT_TRUE(env_.makeFolder(QStringLiteral("skins/DEFAUT/folder2.bmp")));
    EXPECT_NE(run(), 0);
    EXPECT_FALSE(QFile::exists(skinFile("couleur.txt")));
}
