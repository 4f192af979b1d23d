#include "widgets/arrimage.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void Arrimage::arrime(QWidget* fenetre) {
    if (!fenetre || fenetre->findChild<Arrimage*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    fenetre->setWindowFlag(Qt::X11BypassWindowManagerHint);
    new Arrimage(fenetre);
}

bool Arrimage::estArrimable(const QWidget* fenetre) {
    const Qt::WindowFlags flags = fenetre->windowFlags();
    return fenetre->isWindow() && (flags & Qt::WindowType_Mask) == Qt::Tool &&
           flags.testFlag(Qt::FramelessWindowHint);
}

Arrimage::Arrimage(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    // The presses land on the window's controls: the whole application is watched, and only
    // this window's presses are kept.
    qApp->installEventFilter(this);
}

bool Arrimage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // A window the program shows takes the keyboard, as a shown form does on the desktop
        // the program was made for. The request waits for the window's mapping.
        if (watched == fenetre_)
            prendClavier();
        break;
    case QEvent::MouseButtonPress:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == fenetre_ &&
            !fenetre_->isActiveWindow())
            prendClavier();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Arrimage::prendClavier() {
    fenetre_->raise();
    fenetre_->activateWindow();
}
