#pragma once

#include "platform/sound.h"

#include <QString>
#include <memory>

class QSoundEffect;

// Plays a WAV file asynchronously. With no sound device, or a missing file, it stays silent:
// it never blocks and never reports a failure.
class WavSound : public Sound {
  public:
    explicit WavSound(QString path);
    ~WavSound() override;
    void play() override;

  private:
    QString path_;
    std::unique_ptr<QSoundEffect> effect_;
};
