#pragma once

#include <chrono>
#include <functional>

class QElapsedTimer;

// The counted loop behind every slide and panel roll: a position counter runs from a start to
// an end by a step; each pass puts the position at the counter and then waits out the step's
// time, letting pending events run meanwhile. The caller makes the exact final placement
// afterwards.
//
// A slide's pace is a number of rounds of events per step (201 for most windows, 6 for the card
// window, 3 for the fold). Rounds of events cost next to nothing on today's machines, so a step
// is paced in time: it lasts its pace number times kParTour, which makes the main window's
// opening at the default speed last about 0.45 s, and keeps a lower pace a quicker step.
class Glissement {
  public:
    using Placement = std::function<void(int position)>;
    // Waits out one step of the given duration.
    using Attente = std::function<void(std::chrono::microseconds duree)>;

    // What one round of events stands for in time.
    static constexpr std::chrono::microseconds kParTour{6};
    static constexpr std::chrono::microseconds dureePas(int tours) { return tours * kParTour; }

    // A pass runs while the counter is at or before the end as seen from the step's sign:
    // counter <= end for a positive step, counter >= end for a negative one. A step of 0 makes
    // no pass. The counter is not limited to 16 bits, so any screen width fits. Each pass lasts
    // dureePas(tours): by default each pass ends that long after the previous pass's end was
    // due, so that a step the machine made late is caught up by the next ones; a given
    // `attente` is called with each pass's duration instead. Returns the number of passes.
    static int boucle(int debut, int fin, int pas, int tours, const Placement& placement,
                      const Attente& attente = {});

    // Lets pending window events run, at least once, until `duree` has passed. The window
    // never freezes: events keep running while it waits, and it never sleeps longer than a
    // millisecond between two rounds.
    static void attendPas(std::chrono::microseconds duree);

  private:
    // Lets events run, at least once, until `montre` reaches `echeance` (in ns).
    static void attendJusqua(const QElapsedTimer& montre, long long echeance);
};
