#include "widgets/preparationdifferee.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// A window wholly past the screens' edges (the main window folded into the tray) gets no
// paint until it comes on screen: the user sees nothing of it that a step could hold up.
bool horsEcran(const QWidget* fenetre) {
    const QRect place = fenetre->frameGeometry();
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    return !ecrans.isEmpty() && std::none_of(ecrans.begin(), ecrans.end(), [&](QScreen* ecran) {
        return ecran->geometry().intersects(place);
    });
}
} // namespace

PreparationDifferee::PreparationDifferee(QWidget* fenetre, std::vector<Etape> etapes)
    : QObject(fenetre), etapes_(std::move(etapes)) {
    fenetre->installEventFilter(this);
    if (fenetre->isVisible())
        suitFenetre();
}

// The native window exists once the window is shown; its first expose is its first paint.
void PreparationDifferee::suitFenetre() {
    auto* fenetre = static_cast<QWidget*>(parent());
    if (fenetreNative_ || commencee_ || !fenetre->windowHandle())
        return;
    if (horsEcran(fenetre)) {
        commence();
        return;
    }
    fenetreNative_ = fenetre->windowHandle();
    fenetreNative_->installEventFilter(this);
    if (fenetreNative_->isExposed())
        commence();
}

bool PreparationDifferee::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Show)
        suitFenetre();
    // The window paints on this very expose, once the filters have seen it: the steps start at
    // the event loop's next wait, after the paint.
    else if (watched == fenetreNative_ && event->type() == QEvent::Expose &&
             fenetreNative_->isExposed())
        commence();
    return QObject::eventFilter(watched, event);
}

void PreparationDifferee::commence() {
    if (commencee_)
        return;
    commencee_ = true;
    parent()->removeEventFilter(this);
    if (fenetreNative_)
        fenetreNative_->removeEventFilter(this);
    // The dispatcher is about to wait for events: the event loop's own turn, not a round of
    // events that a slide lets run between two of its steps.
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
            this, &PreparationDifferee::etapeSuivante);
}

void PreparationDifferee::etapeSuivante() {
    if (finie_)
        return;
    auto* repartiteur = QAbstractEventDispatcher::instance(thread());
    if (suivante_ < etapes_.size()) {
        // Counted before the step runs: a step that waits for events never runs itself again.
        const Etape etape = etapes_[suivante_++];
        etape();
        // The loop would otherwise wait for the next event before it came back here: it takes
        // the events that are there, then the next step.
        if (suivante_ < etapes_.size())
            repartiteur->wakeUp();
    }
    if (suivante_ == etapes_.size() && !finie_) {
        finie_ = true;
        disconnect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, this,
                   &PreparationDifferee::etapeSuivante);
        emit terminee();
    }
}
