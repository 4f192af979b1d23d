// Starts a program, waits until a top-level window with the given title is mapped on the X
// display, lets it settle, stops it and prints the time to the map and the program's peak
// resident memory (the same figure as /usr/bin/time -v's "Maximum resident set size"), the
// processor time it used over the whole run (user and system), which a busy machine disturbs
// far less than the wall time, and the time to the window's first paint: the first drawing
// into it that the display server reports (its damage), -1 when none came within the settling
// time.
//
//   startup_probe <title> <settle-ms> <program> [arguments...]
//   prints: map_ms=<milliseconds> maxrss_kb=<kilobytes> cpu_ms=<milliseconds> paint_ms=<ms>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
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

#include <X11/extensions/XTest.h>

#include "bench/xprobe.h"

namespace {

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
    int damageEvent = 0;
    int damageError = 0;
    const bool damage = XDamageQueryExtension(display, &damageEvent, &damageError);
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

    // Each top-level window is watched for drawing from its creation, before it can be mapped
    // and painted: its first damage after the map is the first paint.
    double mapped = -1;
    double painted = -1;
    Window shown = None;
    const int fd = ConnectionNumber(display);
    const auto waitForEvents = [fd](long microseconds) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, microseconds};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    };
    const auto handle = [&](XEvent& event) {
        if (damage && event.type == CreateNotify && event.xcreatewindow.parent == root)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        if (mapped < 0 && event.type == MapNotify &&
            windowTitle(display, event.xmap.window) == wanted) {
            mapped = nowMs() - start;
            shown = event.xmap.window;
        }
        if (damage && event.type == damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (painted < 0 && shown != None && notify.drawable == shown)
                painted = nowMs() - start;
            XDamageSubtract(display, notify.damage, None, None);
        }
    };
    while (mapped < 0 && nowMs() - start < 60000) {
        while (mapped < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        if (mapped >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before showing \"%s\"\n", wanted.c_str());
            return 1;
        }
        waitForEvents(20000);
    }

    // With PROBE_CLICK="x,y", a click at that point of the window (in pixels from its top-left
    // corner) is sent the moment it maps, as a user who clicks at once; the click counts as
    // answered when the window moves or changes its size.
    const char* point = std::getenv("PROBE_CLICK");
    double answered = -1;
    if (point && mapped >= 0) {
        int x = 0;
        int y = 0;
        XWindowAttributes before{};
        Window under = None;
        const bool sent = std::sscanf(point, "%d,%d", &x, &y) == 2 &&
                          XGetWindowAttributes(display, shown, &before) &&
                          XTranslateCoordinates(display, shown, root, x, y, &x, &y, &under) &&
                          XTestFakeMotionEvent(display, -1, x, y, CurrentTime) &&
                          XTestFakeButtonEvent(display, 1, True, CurrentTime) &&
                          XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        while (sent && answered < 0 && nowMs() - start < 60000) {
            while (answered < 0 && XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                handle(event);
                const XConfigureEvent& moved = event.xconfigure;
                if (event.type == ConfigureNotify && moved.window == shown &&
                    (moved.x != before.x || moved.y != before.y || moved.width != before.width ||
                     moved.height != before.height))
                    answered = nowMs() - start;
            }
            waitForEvents(20000);
        }
    }

    // The settling time, watching for the first paint.
    const double settled = nowMs() + settleMs;
    while (nowMs() < settled) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        waitForEvents(std::min(20000L, static_cast<long>((settled - nowMs()) * 1000) + 1));
    }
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
    if (point)
        std::printf("click_ms=%.1f ", answered);

    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("map_ms=%.1f maxrss_kb=%ld cpu_ms=%.1f paint_ms=%.1f\n", mapped, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime), painted);
    return 0;
}
