// The first opening of the internal web browser in a running program: from the request for the
// window (its library loaded then) to the first page shown, a local file. Prints the time to
// the window made (library and web engine loaded), to the page's title, to the end of the
// page's load, and the peak resident memory of the program. Then the same two times from
// BENCH_DEPART, taken before the program started (-1 without it), which navigateur_minimal
// gives too, and the memory of the program with the web engine's processes at the end of the
// load: proportional (each shared page split between its users), resident, and the sum of
// each process's peak.
//
//   navigateur_bench <varnotek_web.so> <page.html> <title>
//   prints: fenetre_ms=<ms> titre_ms=<ms> charge_ms=<ms> maxrss_kb=<kB> depart_titre_ms=<ms>
//           depart_charge_ms=<ms> pss_kb=<kB> rss_kb=<kB> pic_kb=<kB> processus=<n>
#include "arbreprocessus.h"
#include "platform/programstarter.h"
#include "shell/shellmodule.h"
#include "tools/chargeurnavigateur.h"
#include "tools/navigateurinterne.h"
#include "widgets/nomsfenetres.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: navigateur_bench <varnotek_web.so> <page.html> <title>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString page = QString::fromLocal8Bit(argv[2]);
    const QString titre = QString::fromLocal8Bit(argv[3]);
    ShellModule shell(ShellEnvironment{});
    ChargeurNavigateur chargeur(QString::fromLocal8Bit(argv[1]));
    shell.registerWindow(NomsFenetres::av97,
                         [&chargeur](ShellModule& s) { return chargeur.cree(s); });

    double fenetre = -1, titreMs = -1, charge = -1, departTitre = -1;
    QElapsedTimer montre;
    QTimer::singleShot(0, [&] {
        montre.start();
        QWidget* w = shell.loadWindow(NomsFenetres::av97);
        auto* navigateur = qobject_cast<NavigateurInterne*>(w);
        if (!navigateur) {
            std::fprintf(stderr, "the browser's library did not load\n");
            app.exit(1);
            return;
        }
        fenetre = static_cast<double>(montre.nsecsElapsed()) / 1e6;
        QObject::connect(w, &QWidget::windowTitleChanged, [&](const QString& t) {
            if (t == titre && titreMs < 0) {
                titreMs = static_cast<double>(montre.nsecsElapsed()) / 1e6;
                departTitre = ArbreProcessus::depuisDepart();
            }
        });
        // The page's view belongs to the library: its signal is reached by name.
        QObject* vue = w->findChild<QObject*>("WebBrowser1");
        QObject::connect(vue, SIGNAL(loadFinished(bool)), &app, SLOT(quit()));
        navigateur->montre(page);
    });
    QTimer::singleShot(60000, &app, [&] { app.exit(1); });
    const int rc = app.exec();
    charge = static_cast<double>(montre.nsecsElapsed()) / 1e6;
    const double departCharge = ArbreProcessus::depuisDepart();
    const ArbreProcessus::Memoire m = ArbreProcessus::memoire();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("fenetre_ms=%.1f titre_ms=%.1f charge_ms=%.1f maxrss_kb=%ld depart_titre_ms=%.1f "
                "depart_charge_ms=%.1f pss_kb=%ld rss_kb=%ld pic_kb=%ld processus=%d\n",
                fenetre, titreMs, charge, usage.ru_maxrss, departTitre, departCharge, m.pssKb,
                m.rssKb, m.picKb, m.processus);
    return rc;
}
