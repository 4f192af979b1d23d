#include "platform/wavsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

WavSound::WavSound(QString path) : path_(std::move(path)) {}

WavSound::~WavSound() = default;

void WavSound::play() {
    if (!QFileInfo::exists(path_))
        return;
    // Created on first use: loading the multimedia back end costs nothing until a slide plays.
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path_));
    }
    effect_->play();
}
