#pragma once

#include <functional>

// The counted loop behind every slide and panel roll: a position counter runs from a start to
// an end by a step; each pass puts the position at the counter and then lets pending events run
// a fixed number of times. The caller makes the exact final placement afterwards.
class Glissement {
  public:
    using Placement = std::function<void(int position)>;
    using Attente = std::function<void()>;

    // A pass runs while the counter is at or before the end as seen from the step's sign:
    // counter <= end for a positive step, counter >= end for a negative one. A step of 0 makes
    // no pass. The counter is not limited to 16 bits, so any screen width fits. Returns the
    // number of passes.
    static int boucle(int debut, int fin, int pas, int passes, const Placement& placement,
                      const Attente& attente = laisseEvenements);

    // Lets pending window events run once.
    static void laisseEvenements();
};
