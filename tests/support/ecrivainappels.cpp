// The writer's own versions of the calls a save makes. Defined in the program itself, they come
// before the C library's for every caller in the process; each one looks at its call, then hands
// it to the C library's.
//
// ECRIVAIN_TUE=<call>:<text> kills the process (SIGKILL) as it enters that call: write when the
// bytes written hold the text, rename or link when the new name holds it.
// ECRIVAIN_TRACE=<file> notes each fsync, fdatasync, rename and link there, one a line, with the
// paths it names ("fsync <path>", "rename <from> <to>").
//
// No header that declares these calls is included here, so that the definitions below are the
// only ones this file sees.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/types.h>

// Declared as the C library declares them, the calls that cannot throw marked so.
extern "C" {
ssize_t readlink(const char* path, char* buffer, size_t size) noexcept;
ssize_t write(int fd, const void* buffer, size_t size);
int rename(const char* from, const char* to) noexcept;
int link(const char* from, const char* to) noexcept;
int fsync(int fd);
int fdatasync(int fd);
int close(int fd);
}

namespace {

template <typename F> F suivant(const char* nom) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}

ssize_t vraiWrite(int fd, const void* buffer, size_t size) {
    static const auto f = suivant<ssize_t (*)(int, const void*, size_t)>("write");
    return f(fd, buffer, size);
}

// Dies when the environment names this call and `vu` holds its text.
void tueSi(std::string_view appel, std::string_view vu) {
    const char* tue = getenv("ECRIVAIN_TUE");
    if (tue == nullptr)
        return;
    const std::string_view regle(tue);
    const auto deuxPoints = regle.find(':');
    if (deuxPoints == std::string_view::npos || regle.substr(0, deuxPoints) != appel)
        return;
    if (vu.find(regle.substr(deuxPoints + 1)) != std::string_view::npos)
        ::raise(SIGKILL);
}

void note(const std::string& ligne) {
    const char* trace = getenv("ECRIVAIN_TRACE");
    if (trace == nullptr)
        return;
    const int fd = ::open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string texte = ligne + '\n';
    vraiWrite(fd, texte.data(), texte.size());
    close(fd);
}

std::string cheminDe(int fd) {
    char chemin[4096];
    const std::string lien = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(lien.c_str(), chemin, sizeof chemin);
    return n > 0 ? std::string(chemin, static_cast<size_t>(n)) : std::string("?");
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    tueSi("write", std::string_view(static_cast<const char*>(buffer), size));
    return vraiWrite(fd, buffer, size);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    tueSi("rename", to);
    note(std::string("rename ") + from + ' ' + to);
    static const auto f = suivant<int (*)(const char*, const char*)>("rename");
    return f(from, to);
}

extern "C" int link(const char* from, const char* to) noexcept {
    tueSi("link", to);
    note(std::string("link ") + from + ' ' + to);
    static const auto f = suivant<int (*)(const char*, const char*)>("link");
    return f(from, to);
}

extern "C" int fsync(int fd) {
    note("fsync " + cheminDe(fd));
    static const auto f = suivant<int (*)(int)>("fsync");
    return f(fd);
}

extern "C" int fdatasync(int fd) {
    note("fdatasync " + cheminDe(fd));
    static const auto f = suivant<int (*)(int)>("fdatasync");
    return f(fd);
}
