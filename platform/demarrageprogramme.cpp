/*
 * Ignores SIGXFSZ, and selects xcb when WAYLAND_DISPLAY is set and no platform was chosen.
 */
#include "platform/demarrageprogramme.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>

void DemarrageProgramme::prepare() {
    std::signal(SIGXFSZ, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
