#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Starts a docked window's slide-in when the window becomes the active window: once when it
// first shows (a desktop without a window manager never activates a window by itself), then
// each time the user comes back to it from another window.
class EntreeActivation : public QObject {
    Q_OBJECT
  public:
    EntreeActivation(QWidget* fenetre, std::function<void()> entree);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void lance();

    std::function<void()> entree_;
    bool premiereFaite_ = false;
    bool quittee_ = false;
};
