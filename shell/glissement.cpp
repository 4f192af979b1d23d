#include "shell/glissement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

int Glissement::boucle(int debut, int fin, int pas, int tours, const Placement& placement,
                       const Attente& attente) {
    if (pas == 0)
        return 0;
    const std::chrono::microseconds duree = dureePas(std::max(tours, 0));
    QElapsedTimer montre;
    montre.start();
    int nombre = 0;
    // A long counter: a step added at the far end of the range must not wrap around.
    for (long long compteur = debut; pas > 0 ? compteur <= fin : compteur >= fin; compteur += pas) {
        placement(static_cast<int>(compteur));
        ++nombre;
        if (attente)
            attente(duree);
        else
            attendJusqua(montre, nombre * std::chrono::nanoseconds(duree).count());
    }
    return nombre;
}

void Glissement::attendPas(std::chrono::microseconds duree) {
    QElapsedTimer montre;
    montre.start();
    attendJusqua(montre, std::chrono::nanoseconds(duree).count());
}

void Glissement::attendJusqua(const QElapsedTimer& montre, long long echeance) {
    for (;;) {
        // Also sends the step's move to the display server.
        QCoreApplication::processEvents();
        const long long reste = echeance - montre.nsecsElapsed();
        if (reste <= 0)
            return;
        QThread::usleep(static_cast<unsigned long>(std::min(reste / 1000 + 1, 1000LL)));
    }
}
