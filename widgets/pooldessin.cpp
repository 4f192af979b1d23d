#include "widgets/pooldessin.h"

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

void PoolDessin::prepare(QThreadPool& pool, int fils) {
    const int nombre = std::min(fils, pool.maxThreadCount());
    if (nombre <= 0)
        return;
    struct RendezVous {
        std::mutex verrou;
        std::condition_variable arrivee;
        int arrives = 0;
    };
    const auto rendezVous = std::make_shared<RendezVous>();
    for (int i = 0; i < nombre; ++i) {
        // A task that found every thread busy would make a new one only if none is idle: the
        // tasks wait for each other, so none ends before all have a thread. The wait is bounded:
        // a pool busy with other work is never held.
        pool.start([rendezVous, nombre] {
            std::unique_lock verrou(rendezVous->verrou);
            ++rendezVous->arrives;
            rendezVous->arrivee.notify_all();
            rendezVous->arrivee.wait_for(verrou, std::chrono::milliseconds(100),
                                         [&] { return rendezVous->arrives >= nombre; });
        });
    }
}
