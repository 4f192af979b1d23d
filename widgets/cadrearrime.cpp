/*
 * Runs a window's slide-in at each activation and its close on a click of the close box, keeping
 * count of the slide-ins under way so that a close waits for them, and refusing slide-ins once the
 * close has begun.
 */
#include "widgets/cadrearrime.h"

#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/entreeactivation.h"
#include "widgets/twips.h"

#include <QCursor>
#include <QPointer>

CadreArrime::CadreArrime(QWidget* fenetre, std::function<void()> entree)
    : QObject(fenetre), entree_(std::move(entree)) {
    // The activation watcher is a child of the window, so it lives exactly as long as the window
    // does.
    new EntreeActivation(fenetre, [this] { entre(); });
}

BoitePicture* CadreArrime::boiteFermeture(QWidget* parent, int left, int top,
                                          std::function<void()> fermeture) {
    auto* boite = new BoitePicture(parent);
    boite->setObjectName(QStringLiteral("Picture2"));
    Twips::place(boite, left, top, 195, 195);
    boite->setPicture(QPixmap::fromImage(Artwork::closePicture()));
    boite->setCursor(Artwork::pointer());
    fermePar(boite, std::move(fermeture));
    return boite;
}

void CadreArrime::entre() {
    // A window on its way out is not brought back in by the activation its close box's press
    // gave it.
    if (sortie_)
        return;
    // entree_ may destroy this helper; once it is gone, no member may be touched.
    QPointer<CadreArrime> vivant(this);
    ++entrees_;
    entree_();
    if (!vivant)
        return;
    --entrees_;
    if (entrees_ == 0 && fermetureEnAttente_) {
        fermetureEnAttente_ = false;
        fermetureDemandee();
    }
}

void CadreArrime::fermetureDemandee() {
    if (sortie_)
        return;
    if (entrees_ > 0) {
        fermetureEnAttente_ = true;
        return;
    }
    // Set before fermeture_ runs, so that an activation arriving during the slide-out is ignored.
    sortie_ = true;
    fermeture_();
}
