// The yardstick for the internal web browser: a Qt program that shows one web-engine window on
// a page and does nothing else, the web engine linked in (its libraries load with the program).
// Prints the times from BENCH_DEPART, taken before the program started, to the page's title and
// to the end of its load, and the memory of the program and the engine's processes then.
//
//   navigateur_minimal <page.html> <title>
//   prints: titre_ms=<ms> charge_ms=<ms> pss_kb=<kB> rss_kb=<kB> pic_kb=<kB> processus=<n>
#include "arbreprocessus.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: navigateur_minimal <page.html> <title>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString titre = QString::fromLocal8Bit(argv[2]);
    double titreMs = -1;
    QWebEngineView vue;
    vue.setWindowTitle(QStringLiteral("Minimal"));
    vue.resize(800, 600);
    QObject::connect(&vue, &QWebEngineView::titleChanged, [&](const QString& t) {
        if (t == titre && titreMs < 0)
            titreMs = ArbreProcessus::depuisDepart();
    });
    QObject::connect(&vue, &QWebEngineView::loadFinished, &app, &QApplication::quit);
    vue.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    vue.show();
    QTimer::singleShot(60000, &app, [&] { app.exit(1); });
    const int rc = app.exec();
    const double charge = ArbreProcessus::depuisDepart();
    const ArbreProcessus::Memoire m = ArbreProcessus::memoire();
    std::printf("titre_ms=%.1f charge_ms=%.1f pss_kb=%ld rss_kb=%ld pic_kb=%ld processus=%d\n",
                titreMs, charge, m.pssKb, m.rssKb, m.picKb, m.processus);
    return rc;
}
