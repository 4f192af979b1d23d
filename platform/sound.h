#pragma once

// A short sound played without waiting for it.
class Sound {
  public:
    virtual ~Sound() = default;
    virtual void play() = 0;
};
