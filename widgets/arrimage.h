#pragma once

#include <QObject>

class QWidget;

// Makes a borderless tool window a docked window: it stands exactly where the program puts it,
// also partly or wholly past a screen edge, and takes the keyboard when it shows or when the
// user presses a mouse button in it.
//
// Window managers keep the windows they manage on screen (some wholly, some partly), so a
// docked window bypasses the window manager. No window manager then gives it the keyboard:
// it asks for it itself, and comes to the front, at those two moments.
class Arrimage : public QObject {
    Q_OBJECT
  public:
    // Docks `fenetre`, which owns the helper; call it before the window is first shown.
    static void arrime(QWidget* fenetre);
    // True for the windows that arrime() handles: borderless tool windows.
    static bool estArrimable(const QWidget* fenetre);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit Arrimage(QWidget* fenetre);
    void prendClavier();

    QWidget* fenetre_;
};
