#include "shell/glissement.h"

#include <QCoreApplication>

int Glissement::boucle(int debut, int fin, int pas, int passes, const Placement& placement,
                       const Attente& attente) {
    if (pas == 0)
        return 0;
    int nombre = 0;
    // A long counter: a step added at the far end of the range must not wrap around.
    for (long long compteur = debut; pas > 0 ? compteur <= fin : compteur >= fin; compteur += pas) {
        placement(static_cast<int>(compteur));
        for (int i = 0; i < passes; ++i)
            attente();
        ++nombre;
    }
    return nombre;
}

void Glissement::laisseEvenements() {
    QCoreApplication::processEvents();
}
