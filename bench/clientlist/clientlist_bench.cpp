// A letter click on the real main window with 10,000 and then 100,000 client cards: the
// selector picks the letter's clients among the cards read at the load and fills the client
// box. Also given: the main window's load and the reading of the cards that follows it.
// Goal: 5 ms median and 10 ms worst per letter click with 100,000 cards.
//
//   clientlist_bench [cards...]      (default: 10000 100000)
#include "bench/principalebench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kTours = 20;

double millisecondes(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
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
    // The cards are read once the window has loaded.
    QCoreApplication::processEvents();
    const double lecture = millisecondes(chrono.nsecsElapsed());

    module.selectionEnCours.ActionEnCours = 1;
    // The selection panel is built at its first showing: one click before the timed ones.
    selecteur.lettre_Click(0);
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
    std::printf("  main window's load: %.2f ms; the cards' reading after it: %.2f ms\n", chargement,
                lecture);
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> nombres;
    for (int i = 1; i < argc; ++i)
        nombres.push_back(std::atoi(argv[i]));
    if (nombres.empty())
        nombres = {10000, 100000};
    bool tenu = true;
    for (int nombre : nombres)
        tenu = mesure(nombre) && tenu;
    return tenu ? 0 : 2;
}
