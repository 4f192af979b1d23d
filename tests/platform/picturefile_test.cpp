#include "platform/picturefile.h"
#include "support/tempenv.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QImage plein(int cote, const QColor& couleur) {
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

bool tube(const QString& chemin) {
    return mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
}

} // namespace

// A picture in any format is read, BMP hinted or not; anything that is no regular file holding
// a picture reads as none, and a named pipe with no writer is refused without waiting.
TEST(PictureFile, ReadsPicturesAndRefusesTheRest) {
    TempEnv env;
    ASSERT_TRUE(plein(8, Qt::red).save(env.file("rouge.bmp"), "BMP"));
    ASSERT_TRUE(plein(8, Qt::blue).save(env.file("bleu.png"), "PNG"));
    ASSERT_TRUE(plein(16, Qt::green).save(env.file("vert.ico"), "ICO"));
    QFile texte(env.file("texte.bmp"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    ASSERT_TRUE(env.makeFolder("dossier.bmp"));
    ASSERT_TRUE(tube(env.file("tube.bmp")));

    EXPECT_EQ(PictureFile::read(env.file("rouge.bmp"), "bmp").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(PictureFile::read(env.file("bleu.png"), "bmp").pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(PictureFile::read(env.file("bleu.png")).size(), QSize(8, 8));
    for (const char* nom : {"manque.bmp", "texte.bmp", "dossier.bmp", "tube.bmp"}) {
        EXPECT_TRUE(PictureFile::read(env.file(nom), "bmp").isNull()) << nom;
        EXPECT_TRUE(PictureFile::readIcon(env.file(nom)).isNull()) << nom;
    }
    const QIcon icone = PictureFile::readIcon(env.file("vert.ico"));
    ASSERT_FALSE(icone.isNull());
    EXPECT_EQ(icone.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
}
