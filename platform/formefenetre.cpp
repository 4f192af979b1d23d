#include "platform/formefenetre.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWindow>

#include <xcb/xcb.h>

namespace {
// The X server's connection; none on another window system. The offscreen screens of the tests
// may offer the X11 interface without a connection.
xcb_connection_t* connexion() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
} // namespace

bool FormeFenetre::disponible() {
    return connexion() != nullptr;
}

void FormeFenetre::pose(QWindow* fenetre, const QRegion& visible) {
    xcb_connection_t* serveur = connexion();
    if (!fenetre || !serveur || fenetre->mask() == visible)
        return;
    fenetre->setMask(visible);
    xcb_flush(serveur);
}
