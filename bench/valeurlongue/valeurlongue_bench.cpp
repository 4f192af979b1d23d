// A card with one value of 500,000 characters in Quillet's card window, step by step as a user
// goes: the focus into its box (the focus procedure trims the value and selects it whole), End,
// a typed letter, a repaint (the cursor's blink repaints the box twice a second) and Save. Each
// step is timed with the paint it causes; beside it, the same steps on a plain line edit that
// holds the whole value, as the card's boxes did. Goal: each step within a second.
//
//   valeurlongue_bench [characters] [runs]      (defaults: 500000, 5)
#include "card/fc01.h"
#include "platform/qtdialogs.h"
#include "platform/textfile.h"
#include "quillet/demarragequillet.h"
#include "widgets/boitevaleur.h"
#include "widgets/selectiontexte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::array<const char*, 5> kEtapes = {"focus", "End", "letter", "repaint", "Save"};
using Mesures = std::array<std::vector<double>, kEtapes.size()>;

// Runs the step, then lets the window paint what it changed; milliseconds.
template <typename Etape> double chrono(QWidget* boite, Etape etape) {
    QElapsedTimer t;
    t.start();
    etape();
    QCoreApplication::processEvents();
    if (boite)
        boite->repaint();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void carte(const QString& chemin, int longueur) {
    TextFile::writeLines(chemin, {QStringLiteral("BEGIN:VCARD"), QStringLiteral("N:Long;Valeur;;"),
                                  QStringLiteral("ORG:") + QString(longueur, QLatin1Char('a')),
                                  QStringLiteral("END:VCARD")});
}

void quillet(const QString& chemin, Mesures& m) {
    QtDialogs dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome(chemin);
    Fc01& w = q.fenetre();
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the window was not shown\n");
    QLineEdit* boite = w.boite(QStringLiteral("ORGANISATIONtxt"));
    m[0].push_back(chrono(boite, [&] { boite->setFocus(Qt::MouseFocusReason); }));
    m[1].push_back(chrono(boite, [&] { QTest::keyClick(boite, Qt::Key_End); }));
    m[2].push_back(chrono(boite, [&] { QTest::keyClick(boite, Qt::Key_X); }));
    m[3].push_back(chrono(boite, [] {}));
    m[4].push_back(chrono(nullptr, [&] {
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);
    }));
}

void ligneSimple(int longueur, Mesures& m) {
    QWidget w;
    w.resize(300, 80);
    auto* avant = new QLineEdit(&w);
    auto* boite = new QLineEdit(&w);
    boite->move(0, 40);
    boite->setMaxLength(longueur + 10);
    boite->setText(QString(longueur, QLatin1Char('a')));
    QString champ;
    SelectionTexte::surPriseDeFocus(boite, champ);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the window was not shown\n");
    avant->setFocus();
    m[0].push_back(chrono(boite, [&] { boite->setFocus(Qt::MouseFocusReason); }));
    m[1].push_back(chrono(boite, [&] { QTest::keyClick(boite, Qt::Key_End); }));
    m[2].push_back(chrono(boite, [&] { QTest::keyClick(boite, Qt::Key_X); }));
    m[3].push_back(chrono(boite, [] {}));
    m[4].push_back(0);
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void affiche(const char* titre, const Mesures& m) {
    std::printf("%-34s", titre);
    for (const auto& v : m)
        std::printf(" %9.1f", mediane(v));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int longueur = argc > 1 ? std::atoi(argv[1]) : 500000;
    const int tours = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Long,Valeur.vcf"));
    Mesures fiche;
    Mesures simple;
    for (int i = 0; i < tours; ++i) {
        carte(chemin, longueur);
        quillet(chemin, fiche);
        ligneSimple(longueur, simple);
    }
    std::printf("a value of %d characters, median of %d runs, ms (load: ", longueur, tours);
    QFile charge(QStringLiteral("/proc/loadavg"));
    if (charge.open(QIODevice::ReadOnly))
        std::printf("%s", charge.readLine().trimmed().constData());
    std::printf(")\n%-34s", "");
    for (const char* etape : kEtapes)
        std::printf(" %9s", etape);
    std::printf("\n");
    affiche("Quillet's card box", fiche);
    affiche("a plain line edit, whole value", simple);
    double pire = 0;
    for (const auto& v : fiche)
        pire = std::max(pire, mediane(v));
    std::printf("goal: every step of the card box within 1000 ms: %s\n",
                pire <= 1000 ? "met" : "MISSED");
    return 0;
}
