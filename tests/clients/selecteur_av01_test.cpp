// The selector on the real main window: the launch buttons, the rolled panels and the OK.
#include "clients/selecteur.h"
#include "shell/av01fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString u(const char* texte) {
    return QString::fromUtf8(texte);
}

struct SelecteurAv01Test : Av01Fixture, ::testing::Test {
    SelecteurAv01Test() {
        env.makeFolder(u("docs/~fiches"));
        env.makeFolder(u("docs/~dossiers/Dupont,Jean/Bail"));
        for (const char* carte : {"Dupont,Jean.vcf", "Martin,Paul.vcf"})
            TextFile::writeLines(env.file(u("docs/~fiches/") + u(carte)), {u("BEGIN:VCARD")});
        module->registerWindow(u("av02"), [](ShellModule&) { return std::make_unique<QWidget>(); });
        module->setSelecteur(std::make_unique<Selecteur>(*module));
    }

    Av01* chargeAvecIndex() {
        return charge({u("[General]"), u("Tempo=0"), u("Index=Oui"), u("[Documents]"),
                       u("Chemin=") + env.file(u("docs"))});
    }
};

TEST_F(SelecteurAv01Test, FromLaunchButtonToStopwatch) {
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    auto* strip = controle<QFrame>(av01, "vignette(0)");
    auto* selection = controle<QFrame>(av01, "vignette(1)");
    ASSERT_TRUE(strip && selection);

    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    EXPECT_EQ(module->selectionEnCours.ActionEnCours, 1);
    EXPECT_TRUE(strip->isVisible());

    QTest::mouseClick(controle<QWidget>(av01, "lettre(4)"), Qt::LeftButton);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_FALSE(strip->isVisible());
    auto* combo1 = controle<QComboBox>(av01, "Combo1");
    auto* combo2 = controle<QComboBox>(av01, "Combo2");
    ASSERT_TRUE(combo1 && combo2);
    ASSERT_EQ(combo1->count(), 1);
    EXPECT_EQ(combo1->itemText(0), u("Dupont Jean"));

    combo1->showPopup();
    combo1->view()->setCurrentIndex(combo1->view()->model()->index(0, 0));
    QTest::keyClick(combo1->view(), Qt::Key_Return);
    EXPECT_EQ(combo2->itemText(0), u("Bail"));
    QTest::keyClicks(combo2->lineEdit(), u("Vente"));
    QTest::mouseClick(controle<QWidget>(av01, "SSCommand3"), Qt::LeftButton);

    EXPECT_TRUE(QDir(env.file(u("docs/~dossiers/Dupont,Jean/Vente"))).exists());
    ASSERT_TRUE(module->findWindow(u("av02")));
    EXPECT_TRUE(module->findWindow(u("av02"))->isVisible());
    EXPECT_FALSE(selection->isVisible()); // the main window folded
}

} // namespace
