#include "platform/wavsound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
const QString kPlayerModule = QStringLiteral("varnotek_son.so");
}

WavSound::WavSound(QString path, QString playerModule)
    : path_(std::move(path)), playerModule_(std::move(playerModule)) {}

WavSound::~WavSound() {
    if (player_)
        release_(player_);
}

void WavSound::play() {
    // A sound whose file has gone since it was made ready stays silent, as one never found.
    if (!QFileInfo(path_).isFile())
        return;
    prepare();
    if (player_)
        play_(player_);
}

void WavSound::prepare() {
    // Only a regular file: the player opens it in a thread of its own, and a named pipe there
    // would block that thread for good, and the program's exit with it.
    if (!QFileInfo(path_).isFile())
        return;
    // Loaded on the first play, or made ready before it: Qt Multimedia costs nothing to a
    // start.
    if (!tried_) {
        tried_ = true;
        const QString module =
            playerModule_.isEmpty()
                ? QDir(QCoreApplication::applicationDirPath()).filePath(kPlayerModule)
                : playerModule_;
        QLibrary library(module);
        using Create = void* (*)(const char*);
        const auto create = reinterpret_cast<Create>(library.resolve("varnotek_son_creer"));
        play_ = reinterpret_cast<Play>(library.resolve("varnotek_son_jouer"));
        release_ = reinterpret_cast<Release>(library.resolve("varnotek_son_liberer"));
        if (create && play_ && release_)
            player_ = create(path_.toUtf8().constData());
    }
}
