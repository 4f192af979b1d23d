#include "outilsfixture.h"
#include "tools/chargeurnavigateur.h"
#include "tools/navigateurinterne.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kDonnees = QStringLiteral(VARNOTEK_TOOLS_TEST_DATA);
constexpr int kAttente = 60000; // a loaded machine starts the web engine slowly
// A load the page should not see shows within a fraction of this on a loaded machine.
constexpr int kSansChargement = 4000;
// The screen's height, up to the tools bar's left edge on the 1920 x 1080 test screen.
const QRect kPlace(0, 0, 1920 - 248, 1080);

class Av97Test : public ::testing::Test, protected OutilsFixture {
  protected:
    Av97Test() {
        module->registerWindow("av97", [this](ShellModule& s) { return chargeur.cree(s); });
        module->parametres.MoteurRecherche = kDonnees + "/page_deux.html";
    }

    QWidget* montre(const QString& adresse) {
        QWidget* w = module->loadWindow("av97");
        auto* navigateur = qobject_cast<NavigateurInterne*>(w);
        EXPECT_NE(navigateur, nullptr);
        if (navigateur)
            navigateur->montre(adresse);
        return w;
    }
    static bool attendTitre(QWidget* w, const QString& titre) {
        return QTest::qWaitFor([&] { return w->windowTitle() == titre; }, kAttente);
    }
    static void bouton(QWidget* w, int i) {
        w->findChild<QAbstractButton*>(QString("Bouton(%1)").arg(i))->click();
    }

    ChargeurNavigateur chargeur{QStringLiteral(VARNOTEK_WEB_MODULE)};
};

} // namespace

TEST_F(Av97Test, PlaceTitreAccueilEtPrecedent) {
    const QString un = QUrl::fromLocalFile(kDonnees + "/page_un.html").toString();
    QWidget* w = module->loadWindow("av97");
    ASSERT_NE(w, nullptr) << "the browser's library did not load";
    // The top left corner, up to the tools bar's left edge, the screen's height.
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(1920 - 248, 1080));
    EXPECT_EQ(w->windowTitle(), "Navigateur Web");
    // The library has its own copy of the panel class: found as a plain widget.
    auto* panneau = w->findChild<QWidget*>("SSPanel1");
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->palette().color(QPalette::Window), QColor(231, 223, 231));

    // Back with no page behind does nothing and says nothing.
    bouton(w, 2);
    EXPECT_EQ(w->windowTitle(), "Navigateur Web");

    montre(un);
    EXPECT_TRUE(w->isVisible());
    // Once shown and framed, the frame's outside takes that place, the inside less.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry() == kPlace; }, kAttente))
        << "frame at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
        << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    EXPECT_EQ(module->findWindow("av97"), w);
    ASSERT_TRUE(attendTitre(w, "Page un"));

    bouton(w, 5); // the search address
    ASSERT_TRUE(attendTitre(w, "Page deux"));
    bouton(w, 2);
    ASSERT_TRUE(attendTitre(w, "Page un"));
    bouton(w, 3);
    ASSERT_TRUE(attendTitre(w, "Page deux"));
    bouton(w, 0); // home: the address the bar sent
    ASSERT_TRUE(attendTitre(w, "Page un"));

    // A small window gives the page nothing below zero, and the program goes on.
    w->move(30, 40);
    w->resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());

    // Closed by the user, the browser is unloaded; the next one starts afresh at its first place.
    QPointer<QWidget> ferme = w;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(module->findWindow("av97"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ferme.isNull(); }, kAttente));
    w = montre(un);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry() == kPlace; }, kAttente));
    ASSERT_TRUE(attendTitre(w, "Page un"));
}

TEST_F(Av97Test, RetourDepuisUneAutreFenetreDuProgramme) {
    const QString un = kDonnees + "/page_un.html"; // a plain path, as a user may store it
    QWidget* w = montre(un);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Page un"));
    bouton(w, 5);
    ASSERT_TRUE(attendTitre(w, "Page deux"));

    // The user goes to another of the program's windows, then comes back: home again.
    QWidget autre;
    autre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    autre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(attendTitre(w, "Page un"));
}

// The page's own windows (a drop-down list, a JavaScript alert) stand over the browser as
// top-level windows of their own: going to one and back is no return from another window, and
// the page the user was on (and what was typed in it) stays.
TEST_F(Av97Test, LesFenetresDeLaPageGardentLaPage) {
    QWidget* w = montre(kDonnees + "/page_un.html");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Page un"));
    bouton(w, 5);
    ASSERT_TRUE(attendTitre(w, "Page deux"));
    QWidget* page = w->findChild<QWidget*>("WebBrowser1");
    ASSERT_NE(page, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // A drop-down list is a bare window whose transient parent is the browser's window; an
    // alert is a dialog whose parent widget is inside the browser.
    QWindow liste;
    liste.setTransientParent(w->windowHandle());
    liste.setGeometry(100, 100, 200, 150);
    QWidget alerte(page, Qt::Dialog);
    alerte.resize(300, 120);
    struct Cas {
        const char* nom;
        std::function<void()> montre;
        std::function<bool()> active;
        std::function<void()> cache;
    };
    const std::vector<Cas> cas = {
        {"liste",
         [&] {
             liste.show();
             liste.requestActivate();
         },
         [&] { return QGuiApplication::focusWindow() == &liste; }, [&] { liste.hide(); }},
        {"alerte",
         [&] {
             alerte.show();
             alerte.activateWindow();
         },
         [&] { return QGuiApplication::focusWindow() == alerte.windowHandle(); },
         [&] { alerte.hide(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QSignalSpy chargements(page, SIGNAL(loadStarted()));
        c.montre();
        ASSERT_TRUE(QTest::qWaitFor(c.active, kAttente));
        c.cache();
        // The browser counts as active while a window over it is: wait for its own window.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == w->windowHandle(); }, kAttente));
        // A return that goes home starts a load of the home page soon after the activation;
        // nothing marks that none will come, so the page is watched for a while.
        const QUrl deux = QUrl::fromLocalFile(kDonnees + "/page_deux.html");
        EXPECT_FALSE(QTest::qWaitFor(
            [&] { return chargements.count() > 0 || page->property("url").toUrl() != deux; },
            kSansChargement));
        EXPECT_EQ(w->windowTitle(), "Page deux");
    }
}
