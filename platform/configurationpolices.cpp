#include "platform/configurationpolices.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <cstddef>
#include <system_error>

namespace {

// A new thread starts on the processor of the thread that made it and takes turns with it there,
// even when other processors are idle: the reading would then only delay the start it is meant
// to shorten. It is moved to the other processors the program may use, when there are any.
void ailleursQueSurCeProcesseur(std::thread& fil) {
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof permis, &permis) != 0)
        return;
    const int courant = sched_getcpu();
    if (courant < 0)
        return;
    const auto ici = static_cast<std::size_t>(courant);
    if (!CPU_ISSET(ici, &permis) || CPU_COUNT(&permis) < 2)
        return;
    CPU_CLR(ici, &permis);
    pthread_setaffinity_np(fil.native_handle(), sizeof permis, &permis);
}

} // namespace

ConfigurationPolices::ConfigurationPolices() {
    try {
        // The same call the toolkit makes before it lists the fonts; once the configuration is
        // current, the toolkit's own call finds it and returns.
        lecture_ = std::thread([] { FcInit(); });
        ailleursQueSurCeProcesseur(lecture_);
    } catch (const std::system_error&) {
        // No thread: the toolkit reads the configuration when it needs it.
    }
}

ConfigurationPolices::~ConfigurationPolices() {
    attends();
}

void ConfigurationPolices::attends() {
    if (lecture_.joinable())
        lecture_.join();
}
