#pragma once

#include "platform/sound.h"

// A sound that counts its plays.
class FakeSound : public Sound {
  public:
    void play() override { ++plays; }
    int plays = 0;
};
