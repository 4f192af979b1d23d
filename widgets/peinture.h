#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The background colour of a control, as the windows paint their panels, frames and labels
// (the user's background colour, a hint's light yellow): filled behind the control's children.
namespace Peinture {

inline void fond(QWidget* widget, const QColor& couleur,
                 std::initializer_list<QPalette::ColorRole> roles = {QPalette::Window}) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, couleur);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace Peinture
