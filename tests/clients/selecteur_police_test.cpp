// The main window names its face at its load but reads it only when a caption first needs it: the
// captions built later still come in that face and fit. Alone in its program, so that no earlier
// test has read the face already.
#include "clients/selecteur.h"
#include "shell/av01fixture.h"
#include "support/libelles.h"
#include "widgets/polices.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(SelecteurPolice, CaptionsBuiltAfterTheLoadComeInTheWindowsFaceAndFit) {
    if (!QFileInfo::exists(Polices::dossier() + "/ms_sans_serif.ttf"))
        GTEST_SKIP() << "fonts-wine is not installed";
    Av01Fixture f;
    f.env.makeFolder("docs/~fiches");
    f.env.makeFolder("docs/~dossiers/Dupont,Jean");
    TextFile::writeLines(f.env.file("docs/~fiches/Dupont,Jean.vcf"), {"BEGIN:VCARD"});
    f.module->setSelecteur(std::make_unique<Selecteur>(*f.module));
    Av01* av01 = f.charge(
        {"[General]", "Tempo=0", "Index=Oui", "[Documents]", "Chemin=" + f.env.file("docs")});
    ASSERT_TRUE(av01);
    // Nothing on screen has a caption yet: the face is not read. The desktop's fonts are listed
    // first, as a message shown at the start would, so the face joins a font list already made.
    EXPECT_FALSE(QFontDatabase::families().contains("MS Sans Serif"));

    QTest::mouseClick(Av01Fixture::controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    QTest::mouseClick(Av01Fixture::controle<QWidget>(av01, "lettre(4)"), Qt::LeftButton);
    for (const char* nom : {"Label5", "Label3"}) {
        const auto* label = Av01Fixture::controle<QLabel>(av01, nom);
        ASSERT_TRUE(label) << nom;
        EXPECT_EQ(QFontInfo(label->font()).family(), "MS Sans Serif") << nom;
    }
    // M and W are too wide for that face in their boxes: every letter takes the one face in
    // which all fit, not M and W alone.
    const QString face =
        QFontInfo(Av01Fixture::controle<QLabel>(av01, "lettre(1)")->font()).family();
    for (int i = 2; i <= 26; ++i) {
        const auto* lettre =
            Av01Fixture::controle<QLabel>(av01, QStringLiteral("lettre(%1)").arg(i).toUtf8());
        EXPECT_EQ(QFontInfo(lettre->font()).family(), face) << lettre->text().toStdString();
    }
    EXPECT_EQ(libellesCoupes(av01).join("; ").toStdString(), "");
}

} // namespace
