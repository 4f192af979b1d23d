#pragma once

class QRegion;
class QWindow;

// The shape of a top-level window: the part of it that the window system shows and gives the
// pointer to. What lies outside is neither drawn on screen nor clicked: a click there reaches
// the window beneath.
class FormeFenetre {
  public:
    // True where the window system shapes windows (X11).
    static bool disponible();
    // Shows only `visible` of the window (in its own pixels). The request leaves at once: left
    // to the window's next paint, a shape changed without a repaint would wait for it.
    static void pose(QWindow* fenetre, const QRegion& visible);
};
