#pragma once

#include <QImage>

// The web browser's own pictures, painted at run time: the six toolbar buttons (0 home,
// 1 reload, 2 back, 3 forward, 4 stop, 5 search) and the window's icon.
class ImagesNavigateur {
  public:
    static QImage bouton(int index, int cote);
    static QImage icone(int cote);
};
