#pragma once

#include <QImage>
#include <QString>

// The tool icons that the companion writes into the icons folder on a first start: 32 x 32 unless
// another size is asked for, numbered 0 to count() - 1; name is the file's base name
// ("calculatrice" ...). Out of range gives a null image and an empty name.
class ToolIcons {
  public:
    static int count();
    static QImage icon(int i, int size = 32);
    static QString name(int i);
};
