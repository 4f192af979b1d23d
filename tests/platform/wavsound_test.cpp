#include "platform/wavsound.h"
#include "support/tempenv.h"
#include "support/tubebloquant.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A short silent 8-bit mono WAV file.
QByteArray silentWav() {
    const quint32 samples = 800;
    QByteArray bytes;
    const auto add32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto add16 = [&](quint16 v) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    add32(36 + samples);
    bytes += "WAVEfmt ";
    add32(16);
    add16(1);    // PCM
    add16(1);    // mono
    add32(8000); // samples a second
    add32(8000); // bytes a second
    add16(1);    // block size
    add16(8);    // bits a sample
    bytes += "data";
    add32(samples);
    bytes += QByteArray(samples, static_cast<char>(0x80));
    return bytes;
}

} // namespace

// With no sound device (as here), no file or no player module, playing returns at once and
// reports nothing.
TEST(WavSound, PlaysWithoutWaitingOrFailing) {
    TempEnv env;
    WavSound missing(env.file("slide.wav"), QStringLiteral(VARNOTEK_SON_MODULE));
    missing.play();
    EXPECT_FALSE(missing.hasPlayer());

    QFile file(env.file("slide.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentWav());
    file.close();
    WavSound sound(env.file("slide.wav"), QStringLiteral(VARNOTEK_SON_MODULE));
    for (int i = 0; i < 3; ++i) {
        sound.play();
        QTest::qWait(20);
    }
    EXPECT_TRUE(sound.hasPlayer());

    // Made ready before its first play, as the main window does while the program waits.
    WavSound prepared(env.file("slide.wav"), QStringLiteral(VARNOTEK_SON_MODULE));
    prepared.prepare();
    EXPECT_TRUE(prepared.hasPlayer());
    prepared.play();

    WavSound noModule(env.file("slide.wav"), env.file("nowhere.so"));
    noModule.play();
    EXPECT_FALSE(noModule.hasPlayer());
}

// A named pipe or a folder at the sound's path is never handed to the player, whose loader
// would block on the pipe and hold up the program's exit.
TEST(WavSound, OnlyARegularFileIsPlayed) {
    TempEnv env;
    const QString tube = env.file("tube.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ASSERT_TRUE(env.makeFolder("dossier.wav"));
    for (const QString& chemin : {tube, env.file("dossier.wav")}) {
        WavSound sound(chemin, QStringLiteral(VARNOTEK_SON_MODULE));
        sound.prepare();
        sound.play();
        EXPECT_FALSE(sound.hasPlayer()) << chemin.toStdString();
    }
}

// A named pipe (or a folder) in the player module's place is never loaded: the loader would
// wait on the pipe for good, and the slide that plays the sound with it.
TEST(WavSound, OnlyARegularFileIsLoadedAsThePlayer) {
    TempEnv env;
    QFile file(env.file("slide.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentWav());
    file.close();
    const QByteArray tube = QFile::encodeName(env.file("varnotek_son.so"));
    ASSERT_EQ(mkfifo(tube.constData(), 0600), 0);
    ASSERT_TRUE(env.makeFolder("dossier.so"));
    for (const QString& module : {env.file("varnotek_son.so"), env.file("dossier.so")}) {
        WavSound sound(env.file("slide.wav"), module);
        EXPECT_TRUE(finitSansAttendreLeTube(tube, [&sound] { sound.play(); }))
            << module.toStdString();
        EXPECT_FALSE(sound.hasPlayer()) << module.toStdString();
    }
}
