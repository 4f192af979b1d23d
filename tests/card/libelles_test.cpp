// Every caption of the card window fits its label, in Varnotek's form and in Quillet's.
#include "card/fc01.h"
#include "fc01essai.h"
#include "support/libelles.h"
#include "widgets/polices.h"

#include <QFileInfo>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(Libelles, TheCardWindowsCaptionsFitTheirLabelsInBothForms) {
    for (const auto forme : {Fc01::Forme::Varnotek, Fc01::Forme::Quillet}) {
        EtatFiche etat;
        DialoguesScript dialogues;
        QStringList appels;
        Fc01 fenetre(
            std::make_unique<HoteEssai>(etat, dialogues, FichierVcard::Dialecte::Varnotek, appels),
            forme);
        const int numero = forme == Fc01::Forme::Varnotek ? 0 : 1;
        EXPECT_EQ(libellesCoupes(&fenetre).join("; ").toStdString(), "") << numero;
        // The clipboard bar's hint, for each of its four captions.
        for (int i = 0; i < 4; ++i) {
            fenetre.SurvolPressePapier(i);
            EXPECT_EQ(libellesCoupes(&fenetre).join("; ").toStdString(), "")
                << numero << " hint " << i;
        }
        // The second phone rows are told apart from the first by their digit.
        EXPECT_EQ(fenetre.findChild<QLabel*>("Label15")->text(), "Téléphone domicile 2");
    }
}

TEST(Libelles, TheWindowsFaceIsTheOneTheyWereDrawnWithWhereItIsInstalled) {
    if (!QFileInfo::exists(Polices::dossier() + "/ms_sans_serif.ttf"))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_EQ(QFontInfo(Polices::msSansSerif()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(Polices::tahoma(11)).family(), "Tahoma");
}

} // namespace
