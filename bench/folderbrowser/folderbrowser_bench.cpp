// The client-folder browser opened on every client, 1,000 clients of 20 matters each: the time
// from the selector's OK to the filled tree, side by side with `find DIR -mindepth 1 -type d`
// on the same folders. Target: at most twice find's time.
#include "bench/principalebench.h"
#include "clients/av03.h"
#include "clients/listagedossiers.h"
#include "clients/selecteur.h"
#include "widgets/nomsfenetres.h"
#include "widgets/outline.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kClients = 1000;
constexpr int kDossiers = 20;
constexpr int kTours = 15;

double millisecondes(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One run of find, its output thrown away, from its start to its end.
double find(const QString& dossier) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer chrono;
    chrono.start();
    process.start(QStringLiteral("find"),
                  {dossier, QStringLiteral("-mindepth"), QStringLiteral("1"),
                   QStringLiteral("-type"), QStringLiteral("d")});
    process.waitForFinished(-1);
    return millisecondes(chrono.nsecsElapsed());
}

int noeuds(Av03* av03) {
    int n = 0;
    for (QTreeWidgetItemIterator it(av03->findChild<Outline*>(QStringLiteral("Outline1"))); *it;
         ++it)
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temp;
    // The listing file goes to a runtime folder of the run's own.
    QDir().mkpath(temp.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(temp.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", temp.filePath(QStringLiteral("runtime")).toUtf8());
    QApplication app(argc, argv);

    const QString racine = temp.filePath(QStringLiteral("~dossiers"));
    for (int c = 0; c < kClients; ++c) {
        const QString client =
            QStringLiteral("%1/Client%2,Prenom").arg(racine).arg(c, 4, 10, QLatin1Char('0'));
        for (int d = 0; d < kDossiers; ++d)
            QDir().mkpath(
                QStringLiteral("%1/Dossier %2").arg(client).arg(d, 2, 10, QLatin1Char('0')));
    }
    QDir().mkpath(temp.filePath(QStringLiteral("~fiches")));

    PrincipaleBench principale(temp.filePath(QStringLiteral("prog")), temp.path());
    ShellModule& module = principale.module;
    Selecteur& selecteur = *principale.selecteur;
    module.registerWindow(NomsFenetres::av03,
                          [](ShellModule& m) { return std::make_unique<Av03>(m); });
    principale.charge();
    QCoreApplication::processEvents();
    module.selectionEnCours.ActionEnCours = ActionChoisie::DossierClient;
    selecteur.lettre_Click(0); // builds the selection panel, every client listed, boxes blank

    // One round of each first, so that both read the folders from the cache.
    find(racine);
    selecteur.ValideChoix();
    QCoreApplication::processEvents();

    std::vector<double> temps;
    std::vector<double> finds;
    std::vector<double> listages;
    int vus = 0;
    for (int tour = 0; tour < kTours; ++tour) {
        finds.push_back(find(racine));
        QElapsedTimer listage;
        listage.start();
        ListageDossiers::AffDir(racine, racine + QLatin1Char('/'));
        listages.push_back(millisecondes(listage.nsecsElapsed()));
        QElapsedTimer chrono;
        chrono.start();
        selecteur.ValideChoix();
        QCoreApplication::processEvents();
        temps.push_back(millisecondes(chrono.nsecsElapsed()));
        vus = noeuds(module.findWindowAs<Av03>(NomsFenetres::av03));
        // The browser replaced by the next OK goes outside the measure.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const double t = mediane(temps);
    const double f = mediane(finds);
    std::printf("folders: %d (tree nodes: %d, root included)\n", kClients * (kDossiers + 1), vus);
    std::printf("find -type d: median %.2f ms\n", f);
    std::printf("OK to filled tree: median %.2f ms, worst %.2f ms (%d rounds)\n", t,
                *std::max_element(temps.begin(), temps.end()), kTours);
    std::printf("of which the listing alone (walk, file, read back, sort): median %.2f ms\n",
                mediane(listages));
    std::printf("ratio: %.2f (target at most 2)\n", t / f);
    return t <= 2 * f ? 0 : 2;
}
