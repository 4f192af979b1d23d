#include "widgets/boitepicture.h"
#include "widgets/cadrearrime.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

void envoie(QWidget& fenetre, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(&fenetre, &event);
}

// A docked window whose slide-in and slide-out are recorded; either may run one step of events
// given by the test, as a slide lets events run between its steps.
struct Fenetre {
    Fenetre() {
        cadre = new CadreArrime(&fenetre, [this] {
            journal << "entree";
            if (pendantEntree)
                std::exchange(pendantEntree, nullptr)();
        });
        boite = cadre->boiteFermeture(&fenetre, 3450, 60, [this] {
            journal << "fermeture";
            if (pendantFermeture)
                std::exchange(pendantFermeture, nullptr)();
        });
        fenetre.show();
        QCoreApplication::processEvents(); // the first slide-in
        journal.clear();
        envoie(fenetre, QEvent::WindowDeactivate); // the user went to another window
    }
    void clique() { QTest::mouseClick(boite, Qt::LeftButton); }

    QWidget fenetre;
    CadreArrime* cadre = nullptr;
    BoitePicture* boite = nullptr;
    QStringList journal;
    std::function<void()> pendantEntree;
    std::function<void()> pendantFermeture;
};

TEST(CadreArrime, CloseBoxInItsPlaceClosesOnTheFirstClick) {
    Fenetre f;
    EXPECT_EQ(f.boite->objectName(), "Picture2");
    EXPECT_EQ(f.boite->geometry(), QRect(230, 4, 13, 13));
    f.clique();
    EXPECT_EQ(f.journal, QStringList{"fermeture"});
    f.clique(); // the window is on its way out: nothing more
    EXPECT_EQ(f.journal, QStringList{"fermeture"});
}

// The press on the close box of a window that is not the active one activates it: its slide-in
// runs, and the click comes during it. The close waits for the slide-in, then runs once.
TEST(CadreArrime, ClickDuringTheActivationsSlideInClosesAfterIt) {
    Fenetre f;
    f.pendantEntree = [&f] { f.clique(); };
    envoie(f.fenetre, QEvent::WindowActivate);
    EXPECT_EQ(f.journal, (QStringList{"entree", "fermeture"}));
}

// The activation comes during the close's slide-out: the window is not slid in again.
TEST(CadreArrime, ActivationDuringTheWayOutDoesNotBringTheWindowBack) {
    Fenetre f;
    f.pendantFermeture = [&f] { envoie(f.fenetre, QEvent::WindowActivate); };
    f.clique();
    EXPECT_EQ(f.journal, QStringList{"fermeture"});
}

// Coming back to the window still slides it in each time, as long as it is not closing.
TEST(CadreArrime, EachReturnToTheWindowSlidesItIn) {
    Fenetre f;
    envoie(f.fenetre, QEvent::WindowActivate);
    envoie(f.fenetre, QEvent::WindowDeactivate);
    envoie(f.fenetre, QEvent::WindowActivate);
    EXPECT_EQ(f.journal, (QStringList{"entree", "entree"}));
}

} // namespace
