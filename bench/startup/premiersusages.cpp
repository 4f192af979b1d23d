// The first uses after a start beside later ones, on Varnotek's real main window: starts the
// program, waits until its window "Varnotek" is mapped and the program has gone idle (the work
// it leaves for while it waits for the user is then done), then clicks as a user would, through
// the display server's test extension, and times how long each click takes until the window
// answers (its first move, resize or new shape):
//  - the first slide: the tab strip opens the folded window (the slide sound plays first);
//  - the first "Temps passé" click: the letter strip rolls down (its end too: no change for
//    a while);
//  - then the strip's close cross, a fold and a second opening (a later slide), and a second
//    "Temps passé" click (a later click);
//  - then a fold, a wait until the program has gone idle again, as before the first slide, and
//    a third opening: a later slide after the same idle as the first, which tells what the first
//    slide costs for being first from what any slide costs after a long idle.
//
//   premiers_usages_probe <settle-ms> <program> [arguments...]
//   prints: slide1_ms=<ms> slide2_ms=<ms> clic1_ms=<ms> clic2_ms=<ms> roll1_ms=<ms> roll2_ms=<ms>
//           slide3_ms=<ms>
// The window's places are the layout's, in twips at 15 a pixel.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/xprobe.h"

namespace {

int px(int twips) {
    return twips / 15;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The processor time of a process so far, in clock ticks; -1 once it has ended.
long ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The fields after the command's name, which ends with the last ")".
    const std::size_t fin = line.rfind(')');
    if (fin == std::string::npos)
        return -1;
    char state = 0;
    long values[13] = {};
    if (std::sscanf(line.c_str() + fin + 1,
                    " %c %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld", &state, &values[0],
                    &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                    &values[7], &values[8], &values[9], &values[10], &values[11],
                    &values[12]) != 14)
        return -1;
    return values[10] + values[11]; // utime + stime
}

struct Sonde {
    Display* display = nullptr;
    Window fenetre = None;
    int shapeEvent = 0;
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;

    void waitForEvents(double ms) {
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, static_cast<long>(ms * 1000)};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }

    // Reads the pending events; true when the window moved, was resized or took a new shape.
    bool changes() {
        bool change = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == fenetre) {
                const XConfigureEvent& c = event.xconfigure;
                if (c.x != x || c.y != y || c.width != largeur || c.height != hauteur)
                    change = true;
                x = c.x;
                y = c.y;
                largeur = c.width;
                hauteur = c.height;
            } else if (shapeEvent && event.type == shapeEvent + ShapeNotify) {
                change = true;
            }
        }
        return change;
    }

    void click(int dx, int dy) {
        XTestFakeMotionEvent(display, -1, x + dx, y + dy, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    }

    // Clicks at (dx, dy) in the window and waits for its answer: the time until its first
    // change, and the time until its last one before `calmeMs` without any. -1, -1 when the
    // window did not change within 10 s.
    std::pair<double, double> clickAndWait(int dx, int dy, double calmeMs) {
        changes();
        const double start = nowMs();
        click(dx, dy);
        double first = -1;
        double last = -1;
        while (nowMs() - start < 10000) {
            const double now = nowMs();
            if (changes()) {
                if (std::getenv("PREMIERS_TRACE"))
                    std::fprintf(stderr, "  %.1f ms: %d,%d %dx%d\n", now - start, x, y, largeur,
                                 hauteur);
                if (first < 0)
                    first = now - start;
                last = now - start;
            }
            if (first >= 0 && nowMs() - start - last > calmeMs)
                break;
            waitForEvents(2);
        }
        return {first, last};
    }
};

// Waits until the process uses less than one clock tick in 300 ms, at the soonest after
// `settleMs`.
void waitIdle(pid_t pid, int settleMs) {
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    for (int i = 0; i < 200; ++i) {
        const long a = ticks(pid);
        usleep(300000);
        const long b = ticks(pid);
        if (a < 0 || b < 0 || b - a < 1)
            return;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Sonde sonde;
    sonde.display = XOpenDisplay(nullptr);
    if (!sonde.display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    Display* display = sonde.display;
    int base = 0;
    int erreur = 0;
    int majeur = 0;
    int mineur = 0;
    if (!XTestQueryExtension(display, &base, &erreur, &majeur, &mineur)) {
        std::fprintf(stderr, "the display has no test extension\n");
        return 2;
    }
    int shapeErreur = 0;
    if (!XShapeQueryExtension(display, &sonde.shapeEvent, &shapeErreur))
        sonde.shapeEvent = 0;
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        setpgid(0, 0);
        execv(argv[2], argv + 2);
        std::perror("execv");
        _exit(127);
    }
    setpgid(child, child);
    const auto stop = [child] {
        kill(-child, SIGTERM);
        int status = 0;
        for (int i = 0; i < 500 && waitpid(child, &status, WNOHANG) == 0; ++i)
            usleep(10000);
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
    };

    const double start = nowMs();
    while (sonde.fenetre == None && nowMs() - start < 60000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && windowTitle(display, event.xmap.window) == "Varnotek")
                sonde.fenetre = event.xmap.window;
        }
        if (sonde.fenetre == None)
            sonde.waitForEvents(20);
    }
    if (sonde.fenetre == None) {
        std::fprintf(stderr, "no window \"Varnotek\"\n");
        stop();
        return 1;
    }
    XSelectInput(display, sonde.fenetre, StructureNotifyMask);
    if (sonde.shapeEvent)
        XShapeSelectInput(display, sonde.fenetre, ShapeNotifyMask);
    XWindowAttributes attributs{};
    XGetWindowAttributes(display, sonde.fenetre, &attributs);
    sonde.x = attributs.x;
    sonde.y = attributs.y;
    sonde.largeur = attributs.width;
    sonde.hauteur = attributs.height;
    waitIdle(child, settleMs);

    // The tab strip (300 x 1260 twips at the window's left edge), Lance(1) (600 x 600 at 350,
    // 300 in the header, which starts 300 twips in), the letter strip's close cross (195 x 195
    // at 4190, 160 in the strip, which stands at Left -350 and Top 1170 once rolled down).
    const int ongletX = px(150);
    const int ongletY = px(630);
    const int lanceX = px(300 + 350 + 300);
    const int lanceY = px(300 + 300);
    const int croixX = px(-350 + 4190 + 97);
    const int croixY = px(1170 + 160 + 97);
    constexpr double kCalmeGlisse = 300;
    constexpr double kCalmeRoule = 300;

    const bool trace = std::getenv("PREMIERS_TRACE") != nullptr;
    if (trace)
        std::fprintf(stderr, "first slide\n");
    const auto slide1 = sonde.clickAndWait(ongletX, ongletY, kCalmeGlisse);
    if (trace)
        std::fprintf(stderr, "first click\n");
    const auto clic1 = sonde.clickAndWait(lanceX, lanceY, kCalmeRoule);
    sonde.clickAndWait(croixX, croixY, kCalmeRoule);
    sonde.clickAndWait(ongletX, ongletY, kCalmeGlisse); // folds
    const auto slide2 = sonde.clickAndWait(ongletX, ongletY, kCalmeGlisse);
    if (trace)
        std::fprintf(stderr, "later click\n");
    const auto clic2 = sonde.clickAndWait(lanceX, lanceY, kCalmeRoule);
    sonde.clickAndWait(ongletX, ongletY, kCalmeGlisse); // rolls the strip up and folds
    waitIdle(child, settleMs);
    if (trace)
        std::fprintf(stderr, "later slide after the same idle\n");
    const auto slide3 = sonde.clickAndWait(ongletX, ongletY, kCalmeGlisse);
    stop();
    XCloseDisplay(display);

    if (slide1.first < 0 || clic1.first < 0 || slide2.first < 0 || clic2.first < 0 ||
        slide3.first < 0) {
        std::fprintf(stderr, "the window did not answer every click\n");
        return 1;
    }
    std::printf("slide1_ms=%.1f slide2_ms=%.1f clic1_ms=%.1f clic2_ms=%.1f roll1_ms=%.1f "
                "roll2_ms=%.1f slide3_ms=%.1f\n",
                slide1.first, slide2.first, clic1.first, clic2.first, clic1.second, clic2.second,
                slide3.first);
    return 0;
}
