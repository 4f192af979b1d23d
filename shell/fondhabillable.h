#pragma once

class QPixmap;

// A window whose background picture is set by another after its load (the skin's header
// picture on the stopwatch). The other window hands the picture over through the shared module,
// so that no window reaches into another's controls.
class FondHabillable {
  public:
    virtual ~FondHabillable() = default;
    virtual void poseFond(const QPixmap& fond) = 0;
};
