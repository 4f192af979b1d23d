// Time of a letter click on the main window with 10,000 client cards: the selector reads the
// hidden card list, keeps the letter's clients and fills the client box. Target: 20 ms.
#include "clients/selecteur.h"
#include "shell/shellmodule.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kCartes = 10000;
constexpr int kTours = 20;

// The main window's parts that the selector needs: its two panels and the hidden card list.
std::unique_ptr<QWidget> principale(const QString& fiches) {
    auto av01 = std::make_unique<QWidget>();
    av01->setObjectName(QStringLiteral("av01"));
    for (int i = 0; i < 2; ++i)
        (new QFrame(av01.get()))->setObjectName(QStringLiteral("vignette(%1)").arg(i));
    auto* file1 = new QListWidget(av01.get());
    file1->setObjectName(QStringLiteral("File1"));
    file1->hide();
    file1->setProperty("Path", fiches + QLatin1Char('/'));
    file1->addItems(QDir(fiches).entryList({QStringLiteral("*.vcf")}, QDir::Files,
                                           QDir::Name | QDir::IgnoreCase));
    return av01;
}

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dossier;
    const QString fiches = dossier.filePath(QStringLiteral("~fiches"));
    QDir().mkpath(fiches);
    for (int i = 0; i < kCartes; ++i) {
        // Family names spread over the 26 letters, one card in ten without a comma.
        const QChar lettre(u'A' + (i * 7) % 26);
        const QString nom = i % 10 == 9 ? QStringLiteral("%1nom%2.vcf").arg(lettre).arg(i)
                                        : QStringLiteral("%1nom%2,Prenom.vcf").arg(lettre).arg(i);
        QFile carte(QDir(fiches).filePath(nom));
        if (!carte.open(QIODevice::WriteOnly))
            return 1;
    }

    ShellModule module(ShellEnvironment{dossier.path()});
    module.parametres.RepDocuments = dossier.path();
    module.parametres.RepDossiers = QStringLiteral("~dossiers");
    module.parametres.RepFiches = QStringLiteral("~fiches");
    module.selectionEnCours.ActionEnCours = 1;
    Selecteur selecteur(module);

    QElapsedTimer chrono;
    chrono.start();
    auto av01 = principale(fiches);
    const double lecture = milliseconds(chrono.nsecsElapsed());
    selecteur.installe(av01.get());
    // The selection panel is built at its first showing: one click before the timed ones.
    selecteur.lettre_Click(0);
    auto* combo1 = av01->findChild<QComboBox*>(QStringLiteral("Combo1"));

    std::vector<double> lettres;
    std::vector<double> tous;
    for (int tour = 0; tour < kTours; ++tour) {
        for (int index = 0; index <= 26; ++index) {
            chrono.restart();
            selecteur.lettre_Click(index);
            (index == 0 ? tous : lettres).push_back(milliseconds(chrono.nsecsElapsed()));
        }
    }
    std::sort(lettres.begin(), lettres.end());
    std::sort(tous.begin(), tous.end());
    selecteur.lettre_Click(1);
    const int parLettre = combo1 ? combo1->count() : -1;
    selecteur.lettre_Click(0);
    const int listes = combo1 ? combo1->count() : -1;

    std::printf("card files: %d (listed: %d, under A: %d)\n", kCartes, listes, parLettre);
    std::printf("card list read at load: %.2f ms\n", lecture);
    std::printf("letter click: median %.2f ms, worst %.2f ms (%zu clicks)\n",
                lettres[lettres.size() / 2], lettres.back(), lettres.size());
    std::printf("every client (index 0): median %.2f ms, worst %.2f ms\n", tous[tous.size() / 2],
                tous.back());
    const bool tenu = lettres.back() <= 20.0;
    std::printf("target 20 ms per letter click: %s\n", tenu ? "met" : "MISSED");
    return tenu ? 0 : 2;
}
