#include "widgets/entreeactivation.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

EntreeActivation::EntreeActivation(QWidget* fenetre, std::function<void()> entree)
    : QObject(fenetre), entree_(std::move(entree)) {
    fenetre->installEventFilter(this);
}

bool EntreeActivation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Once the show is done, so that the window is mapped where its load put it.
        if (!premiereFaite_)
            QTimer::singleShot(0, this, [this] {
                if (!premiereFaite_)
                    lance();
            });
        break;
    case QEvent::WindowActivate:
        // The activation that follows the first showing is the same arrival, not a return.
        if (!premiereFaite_ || quittee_)
            lance();
        break;
    case QEvent::WindowDeactivate:
        if (premiereFaite_)
            quittee_ = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void EntreeActivation::lance() {
    premiereFaite_ = true;
    quittee_ = false;
    entree_();
}
