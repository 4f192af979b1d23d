#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The tick-with-word button shows the tick and its word drawn to the button's inside (two
// pixels of bevel each side), raised, where its caller placed it; the red face is another
// picture.
TEST(Controles, TickWithWordButtonShowsItsWordInsideItsBevel) {
    QWidget fenetre;
    const QRect place = Twips::rect(1000, 1640, 1455, 435);
    BoutonImage* b = Controles::boutonCoche(&fenetre, QStringLiteral("SSCommand2"),
                                            QStringLiteral("Créer"), place);
    EXPECT_EQ(fenetre.findChild<BoutonImage*>(QStringLiteral("SSCommand2")), b);
    EXPECT_EQ(b->geometry(), place);
    EXPECT_TRUE(b->looksRaised());
    const QImage attendue =
        Artwork::tickWithWord(QStringLiteral("Créer"), false, place.size() - QSize(4, 4));
    EXPECT_EQ(b->picture().toImage().convertToFormat(attendue.format()), attendue);

    // A face made apart, for a button whose picture changes: sized from the button's twips.
    const QImage rouge =
        Controles::coche(QStringLiteral("Supprimer"), Twips::size(1455, 435), true).toImage();
    EXPECT_EQ(rouge.size(), place.size() - QSize(4, 4));
    EXPECT_NE(rouge, Controles::coche(QStringLiteral("Supprimer"), place.size()).toImage());
}

// A flat button has no bevel; one made without a place keeps Qt's until its caller places it.
TEST(Controles, ButtonsStandRaisedOrFlatAndArePlacedOnlyWhenAsked) {
    QWidget fenetre;
    BoutonImage* plat =
        Controles::bouton(&fenetre, QStringLiteral("Lance(0)"), Twips::rect(120, 120, 540, 540),
                          QPixmap(), Controles::Relief::Plat);
    EXPECT_FALSE(plat->looksRaised());
    EXPECT_EQ(plat->bevelWidth(), 0);
    EXPECT_EQ(plat->geometry(), Twips::rect(120, 120, 540, 540));

    BoutonImage libre(&fenetre);
    BoutonImage* place =
        Controles::bouton(&fenetre, QStringLiteral("SSCommand7"), QRect(), Artwork::browse());
    EXPECT_EQ(place->geometry(), libre.geometry());
    EXPECT_TRUE(place->looksRaised());
    EXPECT_FALSE(place->picture().isNull());
}

// A caption's colour goes into the window text alone: the other roles stay the parent's, and no
// colour leaves the label in its parent's colours.
TEST(Controles, CaptionColourChangesTheWindowTextAlone) {
    QWidget fenetre;
    QPalette bleu = fenetre.palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    bleu.setColor(QPalette::Text, Qt::green);
    fenetre.setPalette(bleu);

    QLabel* rouge = Controles::etiquette(&fenetre, QStringLiteral("Label1"),
                                         QStringLiteral("Menu :"), Couleurs::kRougeFonce);
    EXPECT_EQ(rouge->text(), QStringLiteral("Menu :"));
    EXPECT_EQ(rouge->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(rouge->palette().color(QPalette::Text), QColor(Qt::green));

    QLabel* neutre = Controles::etiquette(&fenetre, QStringLiteral("Label2"), QStringLiteral("x"));
    EXPECT_EQ(neutre->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Placed at a point, a caption takes its text's size; with a box after it, it stops 15 twips
// short of the box and its face shrinks until the caption fits there.
TEST(Controles, CaptionAtAPointStopsShortOfItsBox) {
    QWidget fenetre;
    const QString texte = QStringLiteral("Dossier du client :");
    QLabel* libre = Controles::etiquette(&fenetre, QStringLiteral("Label5"), texte);
    Controles::auTexte(libre, 210, 135);
    EXPECT_EQ(libre->pos(), QPoint(Twips::px(210), Twips::px(135)));
    EXPECT_EQ(libre->size(), libre->sizeHint());

    // A box that leaves the caption a few pixels less than it needs.
    const int boite = 210 + 15 + WinValues::pixelsToTwips(libre->width() - 4);
    QLabel* borne = Controles::etiquette(&fenetre, QStringLiteral("Label3"), texte);
    Controles::auTexte(borne, 210, 540, boite);
    EXPECT_EQ(borne->pos(), QPoint(Twips::px(210), Twips::px(540)));
    EXPECT_EQ(borne->width(), Twips::px(boite - 210 - 15));
    EXPECT_LT(borne->width(), libre->width());
    EXPECT_NE(borne->font(), libre->font());
    EXPECT_TRUE(Polices::tient(borne));
}

// The hint: boxed and centred on light yellow, hidden until a hover shows it, following the
// pointer.
TEST(Controles, HintIsABoxedYellowCaptionHiddenAtFirst) {
    QWidget fenetre;
    QLabel* bulle = Controles::bulle(&fenetre, QStringLiteral("Label1"));
    EXPECT_TRUE(bulle->isHidden());
    EXPECT_EQ(bulle->frameShape(), QFrame::Box);
    EXPECT_EQ(bulle->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(bulle->autoFillBackground());
    EXPECT_EQ(bulle->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_TRUE(bulle->hasMouseTracking());
}

} // namespace
