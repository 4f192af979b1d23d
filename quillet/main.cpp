#include "platform/configurationpolices.h"
#include "platform/demarrageprogramme.h"
#include "platform/qtdialogs.h"
#include "platform/traductionsqt.h"
#include "quillet/demarragequillet.h"
#include "quillet/lignecommande.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read while the application object is made; the card window's captions need it at once.
    ConfigurationPolices polices;
    DemarrageProgramme::prepare();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillet"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    const TraductionsQt traductions;

    QtDialogs dialogues;
    polices.attends();
    DemarrageQuillet quillet(dialogues);
    // The command line is the arguments joined by single blanks, as the program received it
    // (less the toolkit's own options, which the application took out of argv).
    quillet.AfficheFicheAutonome(LigneCommande::depuisArguments(argc, argv));
    // Closing the window, by its title bar or after a save, ends the program.
    return app.exec();
}
