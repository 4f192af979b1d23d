// The selector on the real main window: the launch buttons, the rolled panels and the OK.
#include "clients/selecteur.h"
#include "shell/av01fixture.h"
#include "support/fakeav02.h"
#include "support/libelles.h"
#include "support/utf8.h"
#include "widgets/preparationdifferee.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct SelecteurAv01Test : Av01Fixture, ::testing::Test {
    SelecteurAv01Test() {
        env.makeFolder(u("docs/~fiches"));
        env.makeFolder(u("docs/~dossiers/Dupont,Jean/Bail"));
        for (const char* carte : {"Dupont,Jean.vcf", "Martin,Paul.vcf"})
            TextFile::writeLines(env.file(u("docs/~fiches/") + u(carte)), {u("BEGIN:VCARD")});
        module->registerWindow(u("av02"),
                               [](ShellModule&) { return std::make_unique<FakeAv02>(); });
        module->setSelecteur(std::make_unique<Selecteur>(*module));
    }

    Av01* chargeAvecIndex() {
        return charge({u("[General]"), u("Tempo=0"), u("Index=Oui"), u("[Documents]"),
                       u("Chemin=") + env.file(u("docs"))});
    }
};

// The program's own event loop, turned until the main window's preparation has run `etapes`
// steps, or all of them.
void laissePreparer(Av01* av01, std::size_t etapes = 100) {
    auto* preparation = av01->findChild<PreparationDifferee*>();
    ASSERT_TRUE(preparation);
    const std::size_t fin =
        preparation->restantes() > etapes ? preparation->restantes() - etapes : 0;
    QEventLoop boucle;
    // Connected after the preparation: it sees each turn once the step of that turn has run.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &boucle, [&] {
                         if (preparation->restantes() <= fin)
                             boucle.quit();
                     });
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    boucle.exec();
    ASSERT_LE(preparation->restantes(), fin);
}

// What the first launch would load and build (the slide sound, the faces, the letter strip and
// the selection panel) is made ready while the program waits for the user, once the main window
// has painted: the window looks as it did, no sound plays, and the first launch then shows the
// very strip it shows without the preparation.
TEST_F(SelecteurAv01Test, ThePreparationLeavesWhatTheUserSeesAsItWas) {
    // Without it (no wait of the event loop ran it): the launch builds the strip itself.
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    const QImage sansPreparation = av01->grab().toImage();
    module->unloadWindow(u("av01"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    const QImage avant = av01->grab().toImage();
    const QRect place = av01->geometry();
    const int sons = sound.plays;
    laissePreparer(av01);
    EXPECT_EQ(sound.prepares, 1);
    EXPECT_EQ(sound.plays, sons);
    EXPECT_EQ(av01->geometry(), place);
    EXPECT_EQ(av01->grab().toImage(), avant);
    ASSERT_TRUE(controle<QWidget>(av01, "lettre(1)"));
    ASSERT_TRUE(controle<QWidget>(av01, "Combo1"));
    EXPECT_FALSE(controle<QWidget>(av01, "lettre(1)")->isVisible());
    EXPECT_FALSE(controle<QFrame>(av01, "vignette(0)")->isVisible());
    EXPECT_FALSE(controle<QFrame>(av01, "vignette(1)")->isVisible());

    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    EXPECT_EQ(av01->grab().toImage(), sansPreparation);
}

// The tab strip's pointer is made ready on a window of the preparation's own, never shown and
// gone once the pointer is made; the strip and the main window keep the pointers they had.
TEST_F(SelecteurAv01Test, ThePointersPreparationShowsAndLeavesNoWindow) {
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    QWidget* onglet = controle<QWidget>(av01, "Picture3");
    ASSERT_TRUE(onglet);
    const Qt::CursorShape pointeurOnglet = onglet->cursor().shape();
    const Qt::CursorShape pointeurFenetre = av01->windowHandle()->cursor().shape();
    const QWindowList fenetres = QGuiApplication::allWindows();

    struct Montrees : QObject {
        std::vector<QObject*> fenetres;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QWindow*>(watched))
                fenetres.push_back(watched);
            return false;
        }
    } montrees;
    qApp->installEventFilter(&montrees);
    laissePreparer(av01);
    qApp->removeEventFilter(&montrees);

    EXPECT_TRUE(montrees.fenetres.empty());
    EXPECT_EQ(QGuiApplication::allWindows().size(), fenetres.size());
    for (QWindow* fenetre : QGuiApplication::allWindows())
        EXPECT_TRUE(fenetres.contains(fenetre));
    EXPECT_EQ(onglet->cursor().shape(), pointeurOnglet);
    EXPECT_EQ(av01->windowHandle()->cursor().shape(), pointeurFenetre);
}

// A launch that comes before the preparation has built the strip is answered at once and builds
// it itself; the steps left after it change nothing the user sees.
TEST_F(SelecteurAv01Test, ALaunchDuringThePreparationIsAnswered) {
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    laissePreparer(av01, 1);
    ASSERT_FALSE(controle<QWidget>(av01, "lettre(1)"));

    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    auto* strip = controle<QFrame>(av01, "vignette(0)");
    EXPECT_TRUE(strip->isVisible());
    ASSERT_TRUE(controle<QWidget>(av01, "lettre(1)"));
    EXPECT_TRUE(controle<QWidget>(av01, "lettre(1)")->isVisible());
    const QImage apres = av01->grab().toImage();

    laissePreparer(av01);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(av01->grab().toImage(), apres);
    QTest::mouseClick(controle<QWidget>(av01, "lettre(4)"), Qt::LeftButton);
    ASSERT_TRUE(controle<QComboBox>(av01, "Combo1"));
    EXPECT_EQ(controle<QComboBox>(av01, "Combo1")->itemText(0), u("Dupont Jean"));
}

TEST_F(SelecteurAv01Test, FromLaunchButtonToStopwatch) {
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    auto* strip = controle<QFrame>(av01, "vignette(0)");
    auto* selection = controle<QFrame>(av01, "vignette(1)");
    ASSERT_TRUE(strip && selection);

    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    EXPECT_EQ(module->selectionEnCours.ActionEnCours, ActionChoisie::TempsPasse);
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

// The skin reaches the selector's letter icon and the stopwatch's background through their
// owners, the selector and the stopwatch.
TEST_F(SelecteurAv01Test, SkinDressesTheLetterIconAndTheStopwatch) {
    env.makeFolder(u("skin"));
    QImage bouton(24, 24, QImage::Format_RGB32);
    bouton.fill(Qt::magenta);
    ASSERT_TRUE(bouton.save(env.file(u("skin/bouton2.bmp")), "BMP"));
    QImage fond(30, 20, QImage::Format_RGB32);
    fond.fill(Qt::blue);
    ASSERT_TRUE(fond.save(env.file(u("skin/fond.bmp")), "BMP"));
    Av01* av01 = charge({u("[General]"), u("Tempo=0"), u("Skins=") + env.file(u("skin")),
                         u("[Documents]"), u("Chemin=") + env.file(u("docs"))});
    ASSERT_TRUE(av01);
    EXPECT_EQ(controle<BoitePicture>(av01, "Image1")->picture().toImage(), bouton);

    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    QTest::keyClicks(controle<QComboBox>(av01, "Combo1")->lineEdit(), u("Dupont Jean"));
    QTest::keyClicks(controle<QComboBox>(av01, "Combo2")->lineEdit(), u("Bail"));
    QTest::mouseClick(controle<QWidget>(av01, "SSCommand3"), Qt::LeftButton);
    auto* av02 = dynamic_cast<FakeAv02*>(module->findWindow(u("av02")));
    ASSERT_TRUE(av02);
    EXPECT_EQ(av02->fond.toImage().convertToFormat(QImage::Format_RGB32), fond);
}

// Every caption of the main window and of the selector fits its label: the hints, the letters at
// rest and highlighted, the list and new-name captions, and the error panel's messages.
TEST_F(SelecteurAv01Test, EveryCaptionFitsItsLabel) {
    Av01* av01 = chargeAvecIndex();
    ASSERT_TRUE(av01);
    const auto coupes = [av01] { return libellesCoupes(av01).join("; ").toStdString(); };
    for (int i = 1; i <= 4; ++i) {
        av01->SurvolBouton(i);
        EXPECT_EQ(coupes(), "") << "hint " << i;
    }
    QTest::mouseClick(controle<QWidget>(av01, "Lance(1)"), Qt::LeftButton);
    for (int i = 1; i <= 26; ++i) {
        QMouseEvent passage(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(
            controle<QWidget>(av01, QStringLiteral("lettre(%1)").arg(i).toUtf8()), &passage);
        EXPECT_EQ(coupes(), "") << "letter " << i;
    }
    QTest::mouseClick(controle<QWidget>(av01, "lettre(4)"), Qt::LeftButton);
    EXPECT_EQ(coupes(), "") << "letters at rest and the selection panel";
    for (const char* client : {"", "Nom/Prenom"}) {
        controle<QComboBox>(av01, "Combo1")->setEditText(u(client));
        QTest::mouseClick(controle<QWidget>(av01, "SSCommand3"), Qt::LeftButton);
        ASSERT_TRUE(controle<QWidget>(av01, "Erreur")->isVisible());
        EXPECT_EQ(coupes(), "") << "error for \"" << client << "\"";
    }
}

} // namespace
