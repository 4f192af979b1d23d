#pragma once

#include "platform/sound.h"

#include <QString>

// Plays a WAV file asynchronously. With no sound device, a missing file (or anything other than a
// regular file) or a missing player module it stays silent: it never blocks and never reports a
// failure.
class WavSound : public Sound {
  public:
    // The player module is looked for next to the program unless its path is given.
    explicit WavSound(QString path, QString playerModule = QString());
    ~WavSound() override;
    WavSound(const WavSound&) = delete;
    WavSound& operator=(const WavSound&) = delete;

    void play() override;
    // Loads the player module and hands it the file, as the first play would.
    void prepare() override;
    // Whether the player module was loaded (only tried once, by the first play or prepare).
    bool hasPlayer() const { return player_ != nullptr; }

  private:
    using Release = void (*)(void*);
    using Play = void (*)(void*);

    QString path_;
    QString playerModule_;
    bool tried_ = false;
    void* player_ = nullptr;
    Play play_ = nullptr;
    Release release_ = nullptr;
};
