#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Gives a framed top-level window a place for its outside, title bar and borders included.
//
// The frame is not known before the window manager has framed the window: until then the
// inside is given the whole place, and the first exposure takes the frame out of it and puts
// the frame's corner on the place's. Without a window manager there is no frame, and the inside
// keeps the whole place.
class PlaceCadre : public QObject {
  public:
    // Places the window's inside at `exterieur` at once; the window owns the helper. A window of
    // fixed size keeps a fixed size, made smaller by its frame.
    PlaceCadre(QWidget* fenetre, const QRect& exterieur);

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void ajusteAuCadre();

    QWidget* fenetre_;
    QRect exterieur_;
    bool ajuste_ = false;
};
