#pragma once

#include "shell/fondhabillable.h"

#include <QPixmap>
#include <QWidget>

// A stopwatch that keeps the background picture it is handed.
class FakeAv02 : public QWidget, public FondHabillable {
  public:
    void poseFond(const QPixmap& image) override { fond = image; }
    QPixmap fond;
};
