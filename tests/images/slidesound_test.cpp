/*
 * Reads the built slide sound and checks it byte by byte as a canonical 44-byte-header WAV file.
 * The header must declare 16-bit mono PCM at 22050 samples a second. The data chunk must fill the
 * rest of the file. The samples must be short, audible but soft, and faded at both ends.
 */
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// WAV fields are little-endian whatever the host's byte order; at is a byte offset into the
// header.
quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

TEST(SlideSound, IsAShortSoftMonoPcmWave) {
    QFile file(QStringLiteral(VARNOTEK_SLIDE_WAV));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    ASSERT_GE(wav.size(), 44);

    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size counts everything after its own eight bytes.
    EXPECT_EQ(u32(wav, 4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1);          // PCM
    EXPECT_EQ(u16(wav, 22), 1);          // mono
    EXPECT_EQ(u32(wav, 24), 22050u);     // samples a second
    EXPECT_EQ(u32(wav, 28), 22050u * 2); // bytes a second
    EXPECT_EQ(u16(wav, 32), 2);          // bytes a frame
    EXPECT_EQ(u16(wav, 34), 16);         // bits a sample
    EXPECT_EQ(wav.mid(36, 4), "data");
    const quint32 dataSize = u32(wav, 40);
    // The data must run exactly to the end of the file, so no chunk may follow it.
    ASSERT_EQ(dataSize, quint32(wav.size() - 44));

    // At 22050 samples a second, the 0.15 to 0.4 second window is about 3308 to 8820 samples.
    const int count = int(dataSize / 2);
    const double seconds = count / 22050.0;
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 0.4);

    // The raw value is reread as signed and divided by 32768, so samples fall in -1 to just under
    // 1.
    auto sample = [&](int i) { return qint16(u16(wav, 44 + 2 * i)) / 32768.0; };
    double peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GT(peak, 0.05); // audible
    EXPECT_LT(peak, 0.8);  // and soft: never near full scale

    // Faded in and out: no click at either end.
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(std::abs(sample(i)), 0.02) << i;
        EXPECT_LT(std::abs(sample(count - 1 - i)), 0.02) << i;
    }
}
