#include "widgets/preparationdifferee.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct PreparationTest : ::testing::Test {
    QWidget fenetre;
    std::vector<std::string> journal;
    bool peintAvant = false; // the window had painted when the first step ran

    PreparationTest() { fenetre.resize(200, 100); }

    std::vector<PreparationDifferee::Etape> etapes(int nombre) {
        std::vector<PreparationDifferee::Etape> liste;
        for (int i = 1; i <= nombre; ++i)
            liste.push_back([this, i] { journal.push_back("etape " + std::to_string(i)); });
        return liste;
    }
};

// The program's own event loop, turned until the preparation has told its end.
bool attendFin(PreparationDifferee& preparation) {
    QSignalSpy fin(&preparation, &PreparationDifferee::terminee);
    return fin.wait(10000);
}

} // namespace

// Nothing runs before the window is shown and painted, nor in the rounds of events that a slide
// lets run between its steps; then each step runs once, in order, and the end is told.
TEST_F(PreparationTest, StepsComeAfterTheFirstPaintAndOutsideSlides) {
    auto* preparation = new PreparationDifferee(&fenetre, etapes(3));
    QCoreApplication::processEvents();
    EXPECT_TRUE(journal.empty());

    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    // A slide's rounds of events do not wait for events: no step runs in them.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(preparation->restantes(), 3u);

    ASSERT_TRUE(attendFin(*preparation));
    EXPECT_EQ(journal, (std::vector<std::string>{"etape 1", "etape 2", "etape 3"}));
    EXPECT_EQ(preparation->restantes(), 0u);

    // Done once: more turns of the event loop run nothing again.
    QEventLoop boucle;
    QTimer::singleShot(50, &boucle, &QEventLoop::quit);
    boucle.exec();
    EXPECT_EQ(journal.size(), 3u);
}

// A window shown before the preparation is made starts it at its next wait all the same.
TEST_F(PreparationTest, AWindowAlreadyShownIsPreparedToo) {
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto* preparation = new PreparationDifferee(&fenetre, etapes(2));
    ASSERT_TRUE(attendFin(*preparation));
    EXPECT_EQ(journal.size(), 2u);
}

// A click that comes while the preparation runs is answered between two of its steps, not after
// the whole of it.
TEST_F(PreparationTest, AClickDuringThePreparationIsAnsweredBetweenSteps) {
    auto* bouton = new QPushButton(QStringLiteral("OK"), &fenetre);
    bouton->setGeometry(10, 10, 80, 30);
    QObject::connect(bouton, &QPushButton::clicked, [this] { journal.push_back("clic"); });
    std::vector<PreparationDifferee::Etape> liste = etapes(4);
    // The user clicks while the first step runs: the click waits in the queue.
    liste[0] = [this, bouton] {
        journal.push_back("etape 1");
        const QPoint centre = bouton->rect().center();
        const QPoint global = bouton->mapToGlobal(centre);
        QCoreApplication::postEvent(bouton, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                            global, Qt::LeftButton, Qt::LeftButton,
                                                            Qt::NoModifier));
        QCoreApplication::postEvent(bouton,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    auto* preparation = new PreparationDifferee(&fenetre, std::move(liste));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    ASSERT_TRUE(attendFin(*preparation));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"etape 1", "clic", "etape 2", "etape 3", "etape 4"}));
}

// The preparation goes with its window: a window closed before its first paint prepares
// nothing, and leaves nothing behind.
TEST_F(PreparationTest, GoesWithItsWindow) {
    auto fenetreBreve = std::make_unique<QWidget>();
    QPointer<PreparationDifferee> preparation =
        new PreparationDifferee(fenetreBreve.get(), etapes(2));
    fenetreBreve.reset();
    EXPECT_TRUE(preparation.isNull());
    QEventLoop boucle;
    QTimer::singleShot(20, &boucle, &QEventLoop::quit);
    boucle.exec();
    EXPECT_TRUE(journal.empty());
}
