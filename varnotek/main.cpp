#include "clients/av03.h"
#include "clients/creerepertoires.h"
#include "clients/selecteur.h"
#include "platform/clock.h"
#include "platform/demarrageprogramme.h"
#include "platform/linuxregistry.h"
#include "platform/qtdialogs.h"
#include "platform/qtprogramstarter.h"
#include "platform/traductionsqt.h"
#include "platform/wavsound.h"
#include "prefs/av98.h"
#include "shell/aprop.h"
#include "shell/av01.h"
#include "shell/shellmodule.h"
#include "timelog/av02.h"
#include "tools/av04.h"
#include "tools/av05.h"
#include "tools/chargeurnavigateur.h"
#include "varnotek/hotefichevarnotek.h"
#include "widgets/nomsfenetres.h"

#include <QApplication>
#include <QDir>
#include <QEvent>

#include <memory>

int main(int argc, char** argv) {
    DemarrageProgramme::prepare();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const TraductionsQt traductions;

    const QString programFolder = QCoreApplication::applicationDirPath();
    LinuxRegistry registry;
    QtDialogs dialogs;
    SystemClock clock;
    QtProgramStarter starter;
    WavSound slideSound(QDir(programFolder).filePath(QStringLiteral("slide.wav")));
    ShellModule shell({programFolder, &registry, &dialogs, &clock, &starter, &slideSound});

    shell.registerWindow(NomsFenetres::av01,
                         [](ShellModule& module) { return std::make_unique<Av01>(module); });
    // Every other window, by the name the others ask for it.
    shell.registerWindow(NomsFenetres::av02,
                         [](ShellModule& s) { return std::make_unique<Av02>(s); });
    shell.registerWindow(NomsFenetres::fc01, &HoteFicheVarnotek::fabrique);
    shell.registerWindow(NomsFenetres::aprop,
                         [](ShellModule& s) { return std::make_unique<Aprop>(s); });
    shell.registerWindow(NomsFenetres::av03,
                         [](ShellModule& s) { return std::make_unique<Av03>(s); });
    shell.registerWindow(NomsFenetres::av04,
                         [](ShellModule& s) { return std::make_unique<Av04>(s); });
    shell.registerWindow(NomsFenetres::av05,
                         [](ShellModule& s) { return std::make_unique<Av05>(s); });
    // The web browser's library is loaded when a web entry first needs it.
    shell.registerWindow(NomsFenetres::av97, [chargeur = std::make_shared<ChargeurNavigateur>()](
                                                 ShellModule& s) { return chargeur->cree(s); });
    shell.registerWindow(NomsFenetres::av98,
                         [](ShellModule& s) { return std::make_unique<Av98>(s); });
    shell.setSelecteur(std::make_unique<Selecteur>(shell));
    shell.setCreeRepertoires(&CreeRepertoires);

    // The main window starts closed at the right screen edge; the program ends when its close
    // picture unloads it and quits.
    shell.showWindow(NomsFenetres::av01);
    const int result = app.exec();
    // Run the pending deletions, so that the unloaded main window removes its tray icon.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
