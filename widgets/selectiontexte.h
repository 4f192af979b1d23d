#pragma once

#include <QString>

class QWidget;

// The focus procedure of the text boxes of the card window and of the tools-menu builder: the
// box that takes the focus has its text trimmed of spaces and selected whole, so that typing
// replaces it, and its name is recorded as the active field for the card's clipboard bar.
class SelectionTexte {
  public:
    // Acts on the control that has the focus in the application.
    static void applique(QString& champActif);
    // Acts on the given control. Each step is done on its own: a control without text still
    // gets its name recorded, and no control at all changes nothing.
    static void applique(QWidget* controle, QString& champActif);
    // Runs the procedure every time the box takes the focus from another control or window, not
    // when its own context menu gives it back. champActif must outlive the box.
    static void surPriseDeFocus(QWidget* boite, QString& champActif);
};
