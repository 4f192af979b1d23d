#include "outilsfixture.h"
#include "tools/chargeurnavigateur.h"
#include "tools/navigateurinterne.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kDonnees = QStringLiteral(VARNOTEK_TOOLS_TEST_DATA);
constexpr int kAttente = 60000; // a loaded machine starts the web engine slowly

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
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(1920 - 248, 1080));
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
