#pragma once

#include "shell/fondhabillable.h"
#include "timelog/chrono.h"

#include <QWidget>
#include <array>

class BoutonImage;
class QFrame;
class QLabel;
class QTimer;
class ShellModule;

// The stopwatch: counts from its load for the client and matter chosen on the main window,
// shows the elapsed time every second and logs it to the client's time log on its stop button.
class Av02 : public QWidget, public FondHabillable {
    Q_OBJECT
  public:
    explicit Av02(ShellModule& shell, QWidget* parent = nullptr);

    const Chrono& chrono() const { return chrono_; }

    // The clock's tick: the elapsed time from the start, read from the program's clock.
    void AfficheChrono();
    // The stop: logs the time spent, then slides the stopwatch out and the main window open.
    void EnregistreTemps();
    // The close box: drops the count.
    void FermeChrono();

    // The background Picture1 takes the skin's header picture.
    void poseFond(const QPixmap& fond) override;

  private:
    void DemarreChrono();
    void afficheDuree(std::int64_t secondes);

    ShellModule& shell_;
    Chrono chrono_;
    QLabel* Picture1_ = nullptr;
    QLabel* AffDate_ = nullptr;
    QFrame* SSPanel1_ = nullptr;
    std::array<QLabel*, 6> chiffresAffiches_{}; // h1, h2, m1, m2, s1, s2
    std::array<QLabel*, 10> Chiffre_{};
    BoutonImage* SSCommand2_ = nullptr;
    QTimer* Timer1_ = nullptr;
    // Set once the stop is logged: the slide-out that follows lets clicks through, and a second
    // VALIDER must not log the same time again.
    bool enregistre_ = false;
};
