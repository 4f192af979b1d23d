// A letter click with 10,000 and then 100,000 client cards: the selector picks the letter's
// clients among the cards read at the load and fills the client box. Also given: the main
// window's load and the first list after it, which waits for the reading when it runs still.
// Goal: 5 ms median and 10 ms worst per letter click with 100,000 cards.
//
// With --ecran, the letter click on the real main window as a user makes it, on the display
// server of the session (bench/clientlist.sh runs it under Xvfb): the pointer moved onto the
// letter and clicked through the server, until the client list is painted and until the
// window's last paint of the click; without animation and at the default speed, where the
// click rolls the letter strip up and the selection panel down. Also given: from the end of the
// main window's load to the first list painted, the window opened and a letter clicked at once.
//
//   clientlist_bench [cards...]              (default: 10000 100000)
//   clientlist_bench --ecran [cards...]      (default: 100 100000)
#include "bench/principalebench.h"
#include "widgets/boitepicture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kTours = 20;

double millisecondes(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

double pire(const std::vector<double>& v) {
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

bool cartes(const QString& fiches, int nombre) {
    QDir().mkpath(fiches);
    for (int i = 0; i < nombre; ++i) {
        // Family names spread over the 26 letters and É, one card in ten without a comma.
        const QString lettre = i % 27 == 26 ? QStringLiteral("É") : QString(QChar(u'A' + i % 27));
        const QString nom = i % 10 == 9 ? QStringLiteral("%1nom%2.vcf").arg(lettre).arg(i)
                                        : QStringLiteral("%1nom%2,Prenom.vcf").arg(lettre).arg(i);
        QFile carte(QDir(fiches).filePath(nom));
        if (!carte.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

bool mesure(int nombre) {
    QTemporaryDir dossier;
    const QString docs = dossier.filePath(QStringLiteral("docs"));
    if (!cartes(docs + QStringLiteral("/~fiches"), nombre))
        return false;
    PrincipaleBench principale(dossier.filePath(QStringLiteral("prog")), docs);
    ShellModule& module = principale.module;
    Selecteur& selecteur = *principale.selecteur;

    QElapsedTimer chrono;
    chrono.start();
    QWidget* av01 = principale.charge();
    const double chargement = millisecondes(chrono.nsecsElapsed());
    chrono.restart();
    // The cards are read once the window has loaded, away from its thread: the first list,
    // which also builds the selection panel, waits for the reading to end.
    QCoreApplication::processEvents();
    module.selectionEnCours.ActionEnCours = ActionChoisie::TempsPasse;
    selecteur.lettre_Click(0);
    const double premiere = millisecondes(chrono.nsecsElapsed());
    auto* combo1 = av01->findChild<QComboBox*>(QStringLiteral("Combo1"));

    std::vector<double> lettres;
    std::vector<double> tous;
    for (int tour = 0; tour < kTours; ++tour) {
        for (int index = 0; index <= 26; ++index) {
            chrono.restart();
            selecteur.lettre_Click(index);
            (index == 0 ? tous : lettres).push_back(millisecondes(chrono.nsecsElapsed()));
        }
    }
    std::sort(lettres.begin(), lettres.end());
    std::sort(tous.begin(), tous.end());
    selecteur.lettre_Click(1);
    const int parLettre = combo1 ? combo1->count() : -1;
    selecteur.lettre_Click(0);
    const int listes = combo1 ? combo1->count() : -1;

    std::printf("%d card files (listed: %d, under A: %d)\n", nombre, listes, parLettre);
    std::printf("  main window's load: %.2f ms; the first list after it (the reading waited for): "
                "%.2f ms\n",
                chargement, premiere);
    std::printf("  letter click: median %.2f ms, worst %.2f ms (%zu clicks)\n",
                lettres[lettres.size() / 2], lettres.back(), lettres.size());
    std::printf("  every client (index 0): median %.2f ms, worst %.2f ms\n", tous[tous.size() / 2],
                tous.back());
    if (nombre < 100000)
        return true;
    const bool tenu = lettres[lettres.size() / 2] <= 5.0 && lettres.back() <= 10.0;
    std::printf("  goal 5 ms median, 10 ms worst per letter click: %s\n", tenu ? "met" : "MISSED");
    return tenu;
}

// The paints of the main window's widgets during a click, seen from the application's event
// filter: the first paint of the client box, the last paint of any of them.
class Peintures : public QObject {
  public:
    Peintures(QWidget* av01, const QElapsedTimer& chrono) : av01_(av01), chrono_(chrono) {
        qApp->installEventFilter(this);
    }
    ~Peintures() override { qApp->removeEventFilter(this); }

    // The client box is known by its name: the first click builds it.
    void arme() {
        premiere = -1;
        derniere = -1;
    }

    double premiere = -1; // the client box, ms from the click
    double derniere = -1; // any widget of the main window

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(objet);
            if (widget->window() == av01_) {
                derniere = millisecondes(chrono_.nsecsElapsed());
                for (QWidget* w = widget; premiere < 0 && w; w = w->parentWidget()) {
                    if (w->objectName() == QLatin1String("Combo1"))
                        premiere = derniere;
                }
            }
        }
        return false;
    }

  private:
    QWidget* av01_;
    const QElapsedTimer& chrono_;
};

// A request answered by the display server on the program's own connection: whatever the
// program asked before (a move, a picture) has been done on the screen.
void allerRetour() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Lets the window show whatever it has left to show.
void pose() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    allerRetour();
}

struct Clic {
    double liste = -1; // to the client box's first paint
    double fin = -1;   // to the window's last paint of the click
};

// The pointer moved onto the widget and clicked through the display server `x`; waits until
// its handler has returned and the window has painted what it leaves to paint.
Clic clique(Display* x, QWidget* cible, Peintures& peintures, QElapsedTimer& chrono) {
    pose();
    const QPoint centre = cible->mapToGlobal(cible->rect().center());
    bool repondu = false;
    auto* boite = qobject_cast<BoitePicture*>(cible);
    const QMetaObject::Connection apres =
        QObject::connect(boite, &BoitePicture::clicked, [&repondu] { repondu = true; });
    peintures.arme();
    chrono.restart();
    XTestFakeMotionEvent(x, -1, centre.x(), centre.y(), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    QTimer reveil;
    reveil.start(5);
    while (!repondu && chrono.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // What the click left to paint: the last paint counts, once 50 ms pass without one.
    double calme = millisecondes(chrono.nsecsElapsed());
    while (millisecondes(chrono.nsecsElapsed()) - std::max(calme, peintures.derniere) < 50) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    QObject::disconnect(apres);
    return {peintures.premiere, std::max(calme, peintures.derniere)};
}

void affiche(const char* quoi, const std::vector<Clic>& clics) {
    std::vector<double> listes;
    std::vector<double> fins;
    for (const Clic& c : clics) {
        listes.push_back(c.liste);
        fins.push_back(c.fin);
    }
    std::printf("  %s (%zu clicks): list painted median %.1f ms, worst %.1f ms; last paint "
                "median %.1f ms, worst %.1f ms\n",
                quoi, clics.size(), mediane(listes), pire(listes), mediane(fins), pire(fins));
}

bool mesureEcran(Display* x, int nombre) {
    QTemporaryDir dossier;
    const QString docs = dossier.filePath(QStringLiteral("docs"));
    if (!cartes(docs + QStringLiteral("/~fiches"), nombre))
        return false;
    // The letter strip on, no animation to begin with.
    PrincipaleBench principale(dossier.filePath(QStringLiteral("prog")), docs,
                               {QStringLiteral("Tempo=0"), QStringLiteral("Index=OUI")});
    ShellModule& module = principale.module;
    Selecteur& selecteur = *principale.selecteur;
    QElapsedTimer chrono;

    // The first list: the window opened and a letter clicked as soon as it is on the screen.
    QWidget* av01 = principale.charge();
    chrono.start();
    Peintures peintures(av01, chrono);
    while (!av01->windowHandle()->isExposed() && chrono.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    module.OuvreMenu();
    selecteur.Lance_Click(1);
    const double avantClic = millisecondes(chrono.nsecsElapsed());
    const auto lettre = [av01](int i) {
        return av01->findChild<QWidget*>(QStringLiteral("lettre(%1)").arg(i));
    };
    const Clic premier = clique(x, lettre(1), peintures, chrono);
    const auto* combo1 = av01->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const int sousA = combo1 ? combo1->count() : -1;

    std::vector<Clic> sansRoulement;
    for (int tour = 0; tour < 2; ++tour) {
        for (int i = 1; i <= 26; ++i) {
            selecteur.Lance_Click(1);
            sansRoulement.push_back(clique(x, lettre(i), peintures, chrono));
        }
    }
    // The default speed: the strip rolls down at the launch, and the click rolls it up and the
    // selection panel down.
    module.parametres.VitesseAffichage = 10;
    std::vector<Clic> roulement;
    for (int i = 1; i <= 12; ++i) {
        selecteur.Lance_Click(1);
        roulement.push_back(clique(x, lettre(i), peintures, chrono));
    }

    std::printf("%d card files (under A: %d)\n", nombre, sousA);
    std::printf("  load's end to the first list painted, the window opened and a letter clicked at "
                "once: %.1f ms\n",
                avantClic + premier.liste);
    affiche("letter click, no animation", sansRoulement);
    affiche("letter click, default speed with the rolls", roulement);
    return sousA > 0 || nombre < 27;
}

} // namespace

int main(int argc, char** argv) {
    const bool ecran = argc > 1 && std::strcmp(argv[1], "--ecran") == 0;
    if (ecran)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> nombres;
    for (int i = ecran ? 2 : 1; i < argc; ++i)
        nombres.push_back(std::atoi(argv[i]));
    if (nombres.empty())
        nombres = ecran ? std::vector<int>{100, 100000} : std::vector<int>{10000, 100000};
    if (ecran) {
        const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(nullptr), XCloseDisplay);
        if (!x) {
            std::fprintf(stderr, "no X display\n");
            return 2;
        }
        bool fait = true;
        for (int nombre : nombres)
            fait = mesureEcran(x.get(), nombre) && fait;
        return fait ? 0 : 1;
    }
    bool tenu = true;
    for (int nombre : nombres)
        tenu = mesure(nombre) && tenu;
    return tenu ? 0 : 2;
}
