#include "platform/qtdialogs.h"
#include "platform/traductionsqt.h"
#include "quillet/demarragequillet.h"
#include "quillet/lignecommande.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // A save past the file-size limit then fails like one on a full disk: the window says so
    // and keeps the edits, instead of the program ending midway.
    std::signal(SIGXFSZ, SIG_IGN);
    // The window is placed where the command line asks, which a Wayland client cannot do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillet"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    const TraductionsQt traductions;

    QtDialogs dialogues;
    DemarrageQuillet quillet(dialogues);
    // The command line is the arguments joined by single blanks, as the program received it
    // (less the toolkit's own options, which the application took out of argv).
    quillet.AfficheFicheAutonome(LigneCommande::depuisArguments(argc, argv));
    // Closing the window, by its title bar or after a save, ends the program.
    return app.exec();
}
