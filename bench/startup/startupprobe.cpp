// Starts a program, waits until a top-level window with the given title is mapped on the X
// display, lets it settle, stops it and prints the time to the map and the program's peak
// resident memory (the same figure as /usr/bin/time -v's "Maximum resident set size"), and the
// processor time it used over the whole run (user and system), which a busy machine disturbs
// far less than the wall time.
//
//   startup_probe <title> <settle-ms> <program> [arguments...]
//   prints: map_ms=<milliseconds> maxrss_kb=<kilobytes> cpu_ms=<milliseconds>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::string windowTitle(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <title> <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors); // a window may be gone before its title is read
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        setpgid(0, 0);
        execv(argv[3], argv + 3);
        std::perror("execv");
        _exit(127);
    }
    setpgid(child, child);

    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && nowMs() - start < 60000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && windowTitle(display, event.xmap.window) == wanted) {
                mapped = nowMs() - start;
                break;
            }
        }
        if (mapped >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before showing \"%s\"\n", wanted.c_str());
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(-child, SIGTERM);
    int status = 0;
    rusage usage{};
    const double stopAsked = nowMs();
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (nowMs() - stopAsked > 5000)
            kill(-child, SIGKILL);
        usleep(10000);
    }
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "no window \"%s\" within 60 s\n", wanted.c_str());
        return 1;
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("map_ms=%.1f maxrss_kb=%ld cpu_ms=%.1f\n", mapped, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    return 0;
}
