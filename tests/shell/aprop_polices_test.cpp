// Reads the faces for the whole process: a binary of its own, so that the about box is really
// the first window to ask for them.
#include "av01fixture.h"

#include "prefs/av98.h"
#include "shell/aprop.h"
#include "support/libelles.h"

#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the about box's captions look like: each face as drawn, and the captions' pictures.
struct Vue {
    QStringList faces;
    QList<QImage> images;
    QStringList mauvais;
};

Vue regarde(QWidget* aprop) {
    Vue vue;
    for (const char* nom : {"Label1", "Label2", "Etiquette1"}) {
        auto* label = aprop->findChild<QLabel*>(nom);
        const QFontInfo info(label->font());
        vue.faces << QStringLiteral("%1: %2 %3px bold %4")
                         .arg(nom, info.family())
                         .arg(info.pixelSize())
                         .arg(info.bold());
        vue.images << label->grab().toImage();
    }
    vue.mauvais = libellesCoupes(aprop);
    return vue;
}

} // namespace

TEST(ApropPolices, TheAboutBoxLooksTheSameOpenedFirstOrAfterThePreferences) {
    Av01Fixture f;
    f.enregistre<Aprop>("aprop");
    f.enregistre<Av98>("av98");
    ASSERT_TRUE(f.charge({"[General]", "Tempo=0"}));

    QWidget* aprop = f.module->showWindow("aprop");
    ASSERT_TRUE(aprop);
    const Vue premiere = regarde(aprop);
    f.module->SortieAprop();
    ASSERT_TRUE(f.module->showWindow("av98"));
    f.module->SortieAv98();
    aprop = f.module->showWindow("aprop");
    ASSERT_TRUE(aprop);
    const Vue apres = regarde(aprop);

    EXPECT_EQ(premiere.faces.join("; ").toStdString(), apres.faces.join("; ").toStdString());
    for (qsizetype i = 0; i < premiere.images.size(); ++i)
        EXPECT_TRUE(premiere.images[i] == apres.images[i]) << premiere.faces[i].toStdString();
    // Bold as drawn, and whole.
    EXPECT_EQ(premiere.mauvais.join("; ").toStdString(), "");
    EXPECT_EQ(apres.mauvais.join("; ").toStdString(), "");
    // The title in its large size: larger than the version's 12 points.
    EXPECT_GT(QFontInfo(aprop->findChild<QLabel*>("Label1")->font()).pixelSize(), 16);
}
