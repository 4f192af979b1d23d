#pragma once

// A short sound played without waiting for it.
class Sound {
  public:
    virtual ~Sound() = default;
    virtual void play() = 0;
    // Makes ready what the first play would otherwise load, without a sound: the first play
    // then costs what the next ones do.
    virtual void prepare() {}
};
