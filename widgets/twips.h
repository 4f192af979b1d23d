#pragma once

#include "platform/winvalues.h"

#include <QRect>
#include <QSize>
#include <QWidget>

// The windows are laid out in twips, as they were drawn; these turn twips into the pixels that
// Qt places widgets with. Every window uses these, so a change of the conversion is made once.
namespace Twips {

inline int px(int twips) {
    return WinValues::twipsToPixels(twips);
}

inline QSize size(int width, int height) {
    return QSize(px(width), px(height));
}

inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips
