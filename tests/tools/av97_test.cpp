#include "outilsfixture.h"
#include "platform/traductionsqt.h"
#include "tools/chargeurnavigateur.h"
#include "tools/navigateurinterne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Texts in the failures as they read.
void PrintTo(const QString& texte, std::ostream* flux) {
    *flux << '"' << texte.toStdString() << '"';
}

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

namespace {

// Where the mouse meets the page: the page's drawing surface inside the view.
QWidget* surface(QWidget* w) {
    auto* vue = w->findChild<QWidget*>("WebBrowser1");
    return vue ? vue->focusProxy() : nullptr;
}

// Clicks at a point of the page until `effet` shows: a page just drawn may still let the first
// click go by.
bool clique(QWidget* w, Qt::MouseButton bouton, QPoint point, const std::function<bool()>& effet) {
    for (int essai = 0; essai < 5; ++essai) {
        if (QWidget* s = surface(w))
            QTest::mouseClick(s, bouton, {}, point);
        if (QTest::qWaitFor(effet, kAttente / 5))
            return true;
    }
    return false;
}

// The points of page_liens.html.
const QPoint kLien(200, 50);     // <a target="_blank">
const QPoint kFenetre(200, 170); // window.open()
const QPoint kAlerte(200, 290);
const QPoint kQuestion(200, 410);
const QPoint kInvite(200, 530);
const QPoint kRetient(200, 650); // asks before the page is left
const QPoint kImage(600, 100);
const QPoint kFond(1000, 700);

// What a dialog showed the user.
struct DialogueVu {
    QString titre;
    QStringList textes;  // as they read on screen
    QStringList boutons; // sorted
    QString proposee;    // in the line to type in
    bool surLeNavigateur = false;
};

// Answers the page's dialogs from inside their own event loop (the page waits for the answer):
// notes what each one shows, then `repond` answers it.
class Repondeur {
  public:
    Repondeur(QWidget* navigateur, std::function<void(QDialog&)> repond) {
        minuterie_.setInterval(20);
        QObject::connect(&minuterie_, &QTimer::timeout, [this, navigateur, repond] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            DialogueVu vu;
            vu.titre = d->windowTitle();
            for (const QLabel* l : d->findChildren<QLabel*>()) {
                const bool riche =
                    l->textFormat() == Qt::RichText ||
                    (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
                QTextDocument lu;
                if (riche)
                    lu.setHtml(l->text());
                if (l->isVisible() && !l->text().isEmpty())
                    vu.textes << (riche ? lu.toPlainText() : l->text());
            }
            for (const QPushButton* b : d->findChildren<QPushButton*>()) {
                if (b->isVisible())
                    vu.boutons << b->text().remove(QLatin1Char('&'));
            }
            vu.boutons.sort();
            if (const auto* ligne = d->findChild<QLineEdit*>())
                vu.proposee = ligne->text();
            for (const QWidget* p = d->parentWidget(); p; p = p->parentWidget())
                vu.surLeNavigateur = vu.surLeNavigateur || p == navigateur;
            vus.push_back(vu);
            repond(*d);
        });
        minuterie_.start();
    }

    std::vector<DialogueVu> vus;

  private:
    QTimer minuterie_;
};

// Presses the dialog's button that reads `texte`, after typing `saisie` in its line if any.
std::function<void(QDialog&)> appuie(const QString& texte, const QString& saisie = QString()) {
    return [texte, saisie](QDialog& d) {
        if (auto* ligne = d.findChild<QLineEdit*>(); ligne && !saisie.isNull()) {
            ligne->selectAll();
            QTest::keyClicks(ligne, saisie);
        }
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            if (b->text().remove(QLatin1Char('&')) == texte) {
                b->click();
                return;
            }
        }
        d.reject();
    };
}

// The entries of the menu that a right click at `point` opens, "-" for a separator; the menu is
// then closed.
QStringList menu(QWidget* w, QPoint point) {
    QStringList entrees;
    const auto ouvert = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    if (!clique(w, Qt::RightButton, point, [&] { return ouvert() != nullptr; }))
        return entrees;
    QMenu* m = ouvert();
    for (const QAction* a : m->actions())
        entrees << (a->isSeparator() ? QStringLiteral("-") : a->text());
    m->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ouvert() == nullptr; }, kAttente));
    return entrees;
}

} // namespace

// The browser has one window: a link to another window and a script's window.open open their
// page in it, with the page before it in its history.
TEST_F(Av97Test, UnLienVersUneAutreFenetreSOuvreIci) {
    QWidget* w = montre(kDonnees + "/page_liens.html");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Liens"));
    const auto fenetres = [] {
        int n = 0;
        for (const QWidget* haut : QApplication::topLevelWidgets())
            n += haut->isVisible() ? 1 : 0;
        return n;
    };
    const int avant = fenetres();

    for (const QPoint point : {kLien, kFenetre}) {
        SCOPED_TRACE(point.y());
        EXPECT_TRUE(
            clique(w, Qt::LeftButton, point, [&] { return w->windowTitle() == "Page deux"; }));
        EXPECT_EQ(fenetres(), avant);
        bouton(w, 2); // back
        ASSERT_TRUE(attendTitre(w, "Liens"));
    }
}

// The page's alert, confirm and prompt speak French, show the page's text as it gives it, stand
// over the browser, and give the page the user's answer.
TEST_F(Av97Test, LesDialoguesDeLaPageParlentFrancais) {
    QWidget* w = montre(kDonnees + "/page_liens.html");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Liens"));
    const QString message = QStringLiteral("Message de la page Web");
    const QStringList okAnnuler = {"Annuler", "OK"};
    struct Cas {
        QPoint point;
        QString bouton;
        QString saisie;
        QString titrePage; // what the page made of the answer
        DialogueVu attendu;
    };
    const std::vector<Cas> cas = {
        {kAlerte,
         "OK",
         {},
         "Alerte vue",
         {message, {"<b>Bonjour</b> & à bientôt"}, {"OK"}, {}, true}},
        {kQuestion, "OK", {}, "Confirmée", {message, {"Supprimer ?"}, okAnnuler, {}, true}},
        {kQuestion, "Annuler", {}, "Refusée", {message, {"Supprimer ?"}, okAnnuler, {}, true}},
        {kInvite,
         "OK",
         "Martin",
         "Nom : Martin",
         {"Invite de la page Web", {"Votre nom ?"}, okAnnuler, "Dupont", true}},
        {kInvite,
         "Annuler",
         "Martin",
         "Sans nom",
         {"Invite de la page Web", {"Votre nom ?"}, okAnnuler, "Dupont", true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titrePage.toStdString());
        Repondeur repondeur(w, appuie(c.bouton, c.saisie));
        ASSERT_TRUE(
            clique(w, Qt::LeftButton, c.point, [&] { return w->windowTitle() == c.titrePage; }));
        ASSERT_FALSE(repondeur.vus.empty());
        const DialogueVu& vu = repondeur.vus.front();
        EXPECT_EQ(vu.titre, c.attendu.titre);
        EXPECT_EQ(vu.textes, c.attendu.textes);
        EXPECT_EQ(vu.boutons, c.attendu.boutons);
        EXPECT_EQ(vu.proposee, c.attendu.proposee);
        EXPECT_EQ(vu.surLeNavigateur, c.attendu.surLeNavigateur);
    }
}

// A page that asks before it is left asks in French; staying keeps it, leaving goes on.
TEST_F(Av97Test, QuitterUnePageQuiRetientDemandeEnFrancais) {
    const TraductionsQt traductions;
    QWidget* w = montre(kDonnees + "/page_liens.html");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Liens"));
    ASSERT_TRUE(clique(w, Qt::LeftButton, kRetient, [&] { return w->windowTitle() == "Retenue"; }));
    const QString question = QStringLiteral("Voulez-vous vraiment quitter cette page ? Les "
                                            "modifications que vous avez apportées ne seront "
                                            "peut-être pas enregistrées.");
    {
        Repondeur repondeur(w, appuie("Annuler"));
        bouton(w, 0); // home
        ASSERT_TRUE(QTest::qWaitFor([&] { return !repondeur.vus.empty(); }, kAttente));
        const DialogueVu& vu = repondeur.vus.front();
        EXPECT_EQ(vu.titre, "Message de la page Web");
        EXPECT_EQ(vu.textes, QStringList{question});
        EXPECT_EQ(vu.boutons, (QStringList{"Annuler", "OK"}));
        EXPECT_FALSE(
            QTest::qWaitFor([&] { return w->windowTitle() != "Retenue"; }, kSansChargement));
    }
    Repondeur repondeur(w, appuie("OK"));
    bouton(w, 0);
    EXPECT_TRUE(attendTitre(w, "Liens"));
    EXPECT_EQ(repondeur.vus.size(), 1u);
}

// The page's right-click menu offers only what the browser does: no saving, no source, no
// other window or tab.
TEST_F(Av97Test, LeMenuDeLaPageNOffreQueCeQuiSert) {
    const TraductionsQt traductions;
    QWidget* w = montre(kDonnees + "/page_liens.html");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(attendTitre(w, "Liens"));
    const QStringList page = {"Précédent", "Suivant", "Actualiser"};
    struct Cas {
        const char* nom;
        QPoint point;
        QStringList entrees;
    };
    const std::vector<Cas> cas = {
        {"fond", kFond, page},
        {"lien", kLien, page + QStringList{"-", "Copier l'adresse du lien"}},
        {"image", kImage, page + QStringList{"-", "Copier l'image", "Copier l'adresse de l'image"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(menu(w, c.point), c.entrees);
    }
}
