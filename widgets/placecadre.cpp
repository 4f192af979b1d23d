#include "widgets/placecadre.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

void donneTaille(QWidget* fenetre, const QSize& taille) {
    if (fenetre->minimumSize() == fenetre->maximumSize())
        fenetre->setFixedSize(taille);
    else
        fenetre->resize(taille);
}

} // namespace

PlaceCadre::PlaceCadre(QWidget* fenetre, const QRect& exterieur)
    : QObject(fenetre), fenetre_(fenetre), exterieur_(exterieur) {
    fenetre_->move(exterieur_.topLeft());
    donneTaille(fenetre_, exterieur_.size());
    // The window's own window exists once it is shown; its exposures are watched from then.
    fenetre_->installEventFilter(this);
}

bool PlaceCadre::eventFilter(QObject* objet, QEvent* event) {
    if (ajuste_)
        return false;
    QWindow* fenetre = fenetre_->windowHandle();
    if (objet == fenetre_ && event->type() == QEvent::Show && fenetre)
        fenetre->installEventFilter(this);
    if (fenetre && objet == fenetre && event->type() == QEvent::Expose && fenetre->isExposed()) {
        ajuste_ = true;
        fenetre->removeEventFilter(this);
        fenetre_->removeEventFilter(this);
        ajusteAuCadre();
    }
    return false;
}

void PlaceCadre::ajusteAuCadre() {
    // The window manager has framed the window by now: the frame's outside is what takes the
    // place.
    const QMargins cadre = fenetre_->windowHandle()->frameMargins();
    if (cadre.isNull())
        return;
    const QSize dedans = exterieur_.marginsRemoved(cadre).size();
    donneTaille(fenetre_, QSize(std::max(dedans.width(), 0), std::max(dedans.height(), 0)));
    if (fenetre_->frameGeometry().topLeft() != exterieur_.topLeft())
        fenetre_->windowHandle()->setFramePosition(exterieur_.topLeft());
}
