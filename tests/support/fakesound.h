#pragma once

#include "platform/sound.h"

// A sound that counts its plays and the times it was made ready.
class FakeSound : public Sound {
  public:
    void play() override { ++plays; }
    void prepare() override { ++prepares; }
    int plays = 0;
    int prepares = 0;
};
