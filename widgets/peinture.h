#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The background colour of a control, as the windows paint their panels, frames and labels
// (the user's background colour, a hint's light yellow): filled behind the control's children.
// The colour goes into the role the control fills with (an option button fills with the button
// colour, not the window's), and into any other role named.
namespace Peinture {

inline void fond(QWidget* widget, const QColor& couleur,
                 std::initializer_list<QPalette::ColorRole> roles = {}) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), couleur);
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, couleur);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace Peinture
