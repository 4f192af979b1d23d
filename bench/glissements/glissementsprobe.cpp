// The rolls and slides of the real program, as the X server sees them. Starts varnotek (its
// settings file, beside it, turns the letter strip on and leaves the default speed), then runs a
// cycle of user actions through the XTest extension, several times:
//
//   the tab strip opens the main window; "," on the header brings the about box in (the main
//   window folds); its close box takes it out (the main window opens); "Temps passé" rolls the
//   letter strip down; its close cross rolls it up; "Temps passé" again; the every-client icon
//   rolls the strip up and the selection panel down; the panel's cancel rolls it up; the tab
//   strip folds the main window.
//
// A step is a change of what a window shows of itself: its place, or its visible size (its
// size, or the extents of its shape when it has one). For each roll and slide the probe prints
// the time from its first step to its last, the time its loop was designed to take at the
// default speed (passes x rounds of events a pass x 6 us), and the largest gap between two steps.
// The first cycle pays the first uses (the panels built, the sound loaded) and is left out.
// A roll or slide ends when nothing has moved for QUIET_MS (default 400; raise it for a program
// run under valgrind).
//
//   glissements_probe <program> [cycles]
//   prints one line a roll or slide of each measured cycle:
//   <label> duration_ms=<ms> designed_ms=<ms> max_gap_ms=<ms> steps=<n>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/xprobe.h"

namespace {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// What a window shows of itself.
struct Vue {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool forme = false; // shaped: the visible size is the shape's
    int largeurForme = 0, hauteurForme = 0;

    int largeurVue() const { return forme ? std::min(largeur, largeurForme) : largeur; }
    int hauteurVue() const { return forme ? std::min(hauteur, hauteurForme) : hauteur; }
    bool operator==(const Vue& o) const {
        return x == o.x && y == o.y && largeurVue() == o.largeurVue() &&
               hauteurVue() == o.hauteurVue();
    }
};

struct Pas {
    double t;
    Window fenetre;
};

// The top-level windows of the display, their views, and the steps seen since the last clear.
class Observateur {
  public:
    explicit Observateur(Display* d) : d_(d) {
        int erreur = 0;
        formes_ = XShapeQueryExtension(d_, &evenementForme_, &erreur);
        XSelectInput(d_, DefaultRootWindow(d_), SubstructureNotifyMask);
        XSync(d_, False);
    }

    // Reads what the server has sent, waiting at most `attenteMs` for the first event.
    void lit(double attenteMs) {
        if (!XPending(d_)) {
            fd_set lisible;
            FD_ZERO(&lisible);
            FD_SET(ConnectionNumber(d_), &lisible);
            timeval attente{0, static_cast<suseconds_t>(attenteMs * 1000)};
            select(ConnectionNumber(d_) + 1, &lisible, nullptr, nullptr, &attente);
        }
        while (XPending(d_)) {
            XEvent e;
            XNextEvent(d_, &e);
            const double t = nowMs();
            traite(e, t);
        }
    }

    // The window of that title once it is mapped, within `delaiMs`.
    std::optional<Window> attendFenetre(const std::string& titre, double delaiMs) {
        const double fin = nowMs() + delaiMs;
        while (nowMs() < fin) {
            for (Window w : mappees_) {
                if (windowTitle(d_, w) == titre)
                    return w;
            }
            lit(20);
        }
        return std::nullopt;
    }

    // Waits until no window has changed for `calmeMs` (after at least one step, or `delaiMs`
    // with none).
    void attendCalme(double calmeMs, double delaiMs) {
        const double debut = nowMs();
        for (;;) {
            lit(5);
            const double t = nowMs();
            const double dernier = pas_.empty() ? debut : pas_.back().t;
            if (t - dernier >= (pas_.empty() ? delaiMs : calmeMs))
                return;
        }
    }

    std::vector<Pas> prendPas() {
        std::vector<Pas> vus;
        vus.swap(pas_);
        return vus;
    }

    bool estMappee(Window w) const {
        return std::find(mappees_.begin(), mappees_.end(), w) != mappees_.end();
    }

  private:
    void suit(Window w) {
        if (vues_.count(w))
            return;
        Vue v;
        XWindowAttributes a;
        if (XGetWindowAttributes(d_, w, &a)) {
            v = {a.x, a.y, a.width, a.height};
        }
        if (formes_) {
            XShapeSelectInput(d_, w, ShapeNotifyMask);
            Bool borne = False, coupe = False;
            int bx = 0, by = 0, cx = 0, cy = 0;
            unsigned bl = 0, bh = 0, cl = 0, ch = 0;
            if (XShapeQueryExtents(d_, w, &borne, &bx, &by, &bl, &bh, &coupe, &cx, &cy, &cl, &ch) &&
                borne) {
                v.forme = true;
                v.largeurForme = static_cast<int>(bl);
                v.hauteurForme = static_cast<int>(bh);
            }
        }
        vues_[w] = v;
    }

    void change(Window w, const Vue& nouvelle, double t) {
        Vue& v = vues_[w];
        if (!(v == nouvelle) && estMappee(w))
            pas_.push_back({t, w});
        v = nouvelle;
    }

    void traite(const XEvent& e, double t) {
        switch (e.type) {
        case CreateNotify:
            suit(e.xcreatewindow.window);
            break;
        case MapNotify:
            suit(e.xmap.window);
            mappees_.push_back(e.xmap.window);
            break;
        case UnmapNotify:
        case DestroyNotify: {
            const Window w = e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window;
            mappees_.erase(std::remove(mappees_.begin(), mappees_.end(), w), mappees_.end());
            if (e.type == DestroyNotify)
                vues_.erase(w);
            break;
        }
        case ConfigureNotify: {
            const XConfigureEvent& c = e.xconfigure;
            if (c.window != c.event && c.event != DefaultRootWindow(d_))
                break;
            suit(c.window);
            Vue v = vues_[c.window];
            v.x = c.x;
            v.y = c.y;
            v.largeur = c.width;
            v.hauteur = c.height;
            change(c.window, v, t);
            break;
        }
        default:
            if (formes_ && e.type == evenementForme_ + ShapeNotify) {
                const auto& s = reinterpret_cast<const XShapeEvent&>(e);
                if (s.kind != ShapeBounding)
                    break;
                suit(s.window);
                Vue v = vues_[s.window];
                v.forme = s.shaped;
                v.largeurForme = static_cast<int>(s.width);
                v.hauteurForme = static_cast<int>(s.height);
                change(s.window, v, t);
            }
            break;
        }
    }

    Display* d_;
    bool formes_ = false;
    int evenementForme_ = 0;
    std::map<Window, Vue> vues_;
    std::vector<Window> mappees_;
    std::vector<Pas> pas_;
};

// Screen positions: the open main window stands at 1652, 85 on a 1920-pixel screen.
constexpr int kGauche = 1652, kHaut = 85;
int px(int twips) {
    return (twips * 2 + 15) / 30; // to the nearest pixel, 15 twips a pixel
}

void deplace(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XSync(d, False);
}

void clic(Display* d, Observateur& o, int x, int y) {
    deplace(d, x, y);
    // Whatever the pointer's arrival repaints or moves is over before the press.
    o.attendCalme(150, 150);
    o.prendPas();
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XSync(d, False);
}

void touche(Display* d, KeySym symbole) {
    const KeyCode code = XKeysymToKeycode(d, symbole);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XSync(d, False);
}

// What a loop was designed to last: its passes at 201 rounds of events (3 for the fold), 6 us
// a round, at the default step of 10 twips.
double prevu(int passes, int tours) {
    return passes * tours * 0.006;
}
int passes(int debut, int fin) {
    return std::abs(fin - debut) / 10 + 1;
}

struct Mesure {
    std::string nom;
    Window fenetre;
    double prevuMs;
};

// Prints one line for each window's steps: the measures give the label of each window.
bool rapporte(const std::vector<Pas>& vus, const std::vector<Mesure>& mesures, bool imprime) {
    bool complet = true;
    for (const Mesure& m : mesures) {
        std::vector<double> t;
        for (const Pas& p : vus) {
            if (p.fenetre == m.fenetre)
                t.push_back(p.t);
        }
        if (t.empty()) {
            std::fprintf(stderr, "%s: no step seen\n", m.nom.c_str());
            complet = false;
            continue;
        }
        double ecart = 0;
        for (std::size_t i = 1; i < t.size(); ++i)
            ecart = std::max(ecart, t[i] - t[i - 1]);
        if (imprime)
            std::printf("%s duration_ms=%.1f designed_ms=%.1f max_gap_ms=%.1f steps=%zu\n",
                        m.nom.c_str(), t.back() - t.front(), m.prevuMs, ecart, t.size());
    }
    std::fflush(stdout);
    return complet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [cycles]\n", argv[0]);
        return 2;
    }
    const int cycles = argc > 2 ? std::atoi(argv[2]) : 5;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int evenement = 0, erreur = 0, majeur = 0, mineur = 0;
    if (!XTestQueryExtension(d, &evenement, &erreur, &majeur, &mineur)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Observateur o(d);

    const pid_t enfant = fork();
    if (enfant < 0)
        return 2;
    if (enfant == 0) {
        setpgid(0, 0);
        char* const programme[] = {argv[1], nullptr};
        execv(argv[1], programme);
        std::perror("execv");
        _exit(127);
    }
    setpgid(enfant, enfant);
    int code = 0;
    const auto fin = [&](int c) {
        kill(-enfant, SIGTERM);
        int status = 0;
        waitpid(enfant, &status, 0);
        XCloseDisplay(d);
        return c;
    };

    const auto principale = o.attendFenetre("Varnotek", 600000);
    if (!principale) {
        std::fprintf(stderr, "no main window within 10 minutes\n");
        return fin(1);
    }
    const Window av01 = *principale;
    o.attendCalme(1000, 1000);
    o.prendPas();

    // The loops' lengths in twips, at the default skin's header height (1275) on a 1920-pixel
    // screen (28800 twips): the main window is 4020 twips wide, the about box 3720.
    const int ecran = 1920 * 15;
    const int entete = 1275;
    const double ouverture = prevu(passes(ecran - 300, ecran - 4020), 201);
    const double pliage = prevu(passes(ecran - 4020, ecran - 300), 3);
    const double apropos = prevu(passes(ecran, ecran - 3720), 201);
    const double lettres = prevu(passes(entete - 520, 1170), 201);
    const double selection = prevu(passes(entete - 1950, 1170), 201);

    // Places on screen: the tab strip of the folded and of the open window, the header's "Temps
    // passé" button (Lance(1), 350, 300 twips into the header at 300), the letter strip's
    // every-client icon (360, 100) and close cross (4190, 160) in the strip at -350, 1170, the
    // selection panel's cancel (2500, 1500 in the panel at 30, 1170), the about box's close box
    // (3360, 90 in the box at 1672, 170).
    const int ongletFermeX = 1905, ongletOuvertX = kGauche + 10, ongletY = 125;
    const int lanceX = kGauche + px(300 + 350 + 300), lanceY = kHaut + px(300 + 300);
    const int tousX = kGauche + px(-350 + 360 + 155), tousY = kHaut + px(1170 + 100 + 155);
    const int croixX = kGauche + px(-350 + 4190 + 97), croixY = kHaut + px(1170 + 160 + 97);
    const int annuleX = kGauche + px(30 + 2500 + 165), annuleY = kHaut + px(1170 + 1500 + 165);
    const int fermeX = 1672 + px(3360 + 97), fermeY = 170 + px(90 + 97);

    const char* calmeTexte = std::getenv("QUIET_MS");
    const double calme = calmeTexte ? std::atof(calmeTexte) : 400;
    for (int cycle = 0; cycle <= cycles && code == 0; ++cycle) {
        const bool imprime = cycle > 0;
        const auto etape = [&](const std::vector<Mesure>& mesures) {
            o.attendCalme(calme, std::max(10000.0, calme * 10));
            if (!rapporte(o.prendPas(), mesures, imprime))
                code = 1;
        };
        clic(d, o, ongletFermeX, ongletY);
        etape({{"main_open", av01, ouverture}});
        touche(d, XK_comma);
        const auto boite = o.attendFenetre("A propos de Varnotek", std::max(10000.0, calme * 10));
        if (!boite) {
            std::fprintf(stderr, "no about box\n");
            return fin(1);
        }
        etape({{"about_in", *boite, apropos}, {"main_fold", av01, pliage}});
        clic(d, o, fermeX, fermeY);
        etape({{"about_out", *boite, apropos}, {"main_open", av01, ouverture}});
        clic(d, o, lanceX, lanceY);
        etape({{"strip_down", av01, lettres}});
        clic(d, o, croixX, croixY);
        etape({{"strip_up", av01, lettres}});
        clic(d, o, lanceX, lanceY);
        etape({{"strip_down", av01, lettres}});
        clic(d, o, tousX, tousY);
        etape({{"strip_up_selection_down", av01, lettres + selection}});
        clic(d, o, annuleX, annuleY);
        etape({{"selection_up", av01, selection}});
        clic(d, o, ongletOuvertX, ongletY);
        etape({{"main_fold", av01, pliage}});
    }
    return fin(code);
}
