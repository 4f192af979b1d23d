#include "platform/wavsound.h"

#include "platform/descripteur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QString kPlayerModule = QStringLiteral("varnotek_son.so");

// The module opened without waiting, when it is a regular file: the loader's own open would
// block for good on a named pipe put in its place. Loading it through this descriptor then
// reads the very file checked.
Descripteur ouvreModule(const QString& module) {
    Descripteur fd(::open(QFile::encodeName(module).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Descripteur();
    return fd;
}
} // namespace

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
        const Descripteur fd = ouvreModule(module);
        if (!fd.valid())
            return;
        QLibrary library(QStringLiteral("/proc/self/fd/%1").arg(fd.get()));
        // Without /proc, by its name: it was a regular file an instant ago.
        if (!library.load())
            library.setFileName(module);
        using Create = void* (*)(const char*);
        const auto create = reinterpret_cast<Create>(library.resolve("varnotek_son_creer"));
        play_ = reinterpret_cast<Play>(library.resolve("varnotek_son_jouer"));
        release_ = reinterpret_cast<Release>(library.resolve("varnotek_son_liberer"));
        if (create && play_ && release_)
            player_ = create(path_.toUtf8().constData());
    }
}
