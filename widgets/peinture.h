#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colours of a control, as the windows paint their panels, frames and labels.
namespace Peinture {

// The background colour (the user's background colour, a hint's light yellow): filled behind
// the control's children. The colour goes into the role the control fills with (an option button
// fills with the button colour, not the window's), and into any other role named.
inline void fond(QWidget* widget, const QColor& couleur,
                 std::initializer_list<QPalette::ColorRole> roles = {}) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), couleur);
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, couleur);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The colour of the control's text, in the roles named: a label and an option button write their
// caption in the window text's colour, a text box its text in the text's. Only the roles named
// change, so that what the style draws in the others keeps its colour.
inline void texte(QWidget* widget, const QColor& couleur,
                  std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText}) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, couleur);
    widget->setPalette(palette);
}

} // namespace Peinture
