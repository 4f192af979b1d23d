/*
 * A clock that stays at the instant it is given and moves only when the test calls avance or
 * regle.
 */
#pragma once

#include "platform/clock.h"

#include <QDateTime>

// A clock the test moves by hand.
class HorlogeManuelle : public Clock {
  public:
    explicit HorlogeManuelle(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void avance(qint64 secondes) { t_ = t_.addSecs(secondes); }
    void regle(const QDateTime& t) { t_ = t; }

  private:
    QDateTime t_;
};
