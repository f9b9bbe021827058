// vermina2-paceprobe: watches the game's window as the display sees it. It
// finds the window of a process, takes the X server's damage events on it
// (one burst of them per presented frame), and reads the process's CPU time
// from /proc over the same span; then prints the pacing figures against
// their goals. Built only for the bench.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pace_figures.h"

namespace {

const char kUsage[] =
    "usage: vermina2-paceprobe --pid PID [--skip SECONDS] [--seconds SECONDS]\n"
    "                          [--label TEXT] [--times FILE]\n";

// Damage events closer than this belong to the same present (a picture put
// in strips).
constexpr double kBurstMs = 2.0;

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The process's user and system time, in seconds, all its threads together.
double CpuSeconds(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(in, text);
    // The command name may hold spaces; the fields after it are plain.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;
    unsigned long long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long WindowPid(Display* dpy, Window w) {
    static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return pid;
}

// The viewable window of the process below w, searched depth first.
Window FindWindow(Display* dpy, Window w, long pid) {
    XWindowAttributes attributes;
    if (WindowPid(dpy, w) == pid && XGetWindowAttributes(dpy, w, &attributes) &&
        attributes.map_state == IsViewable) {
        return w;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindWindow(dpy, children[i], pid);
    if (children != nullptr) XFree(children);
    return found;
}

struct Options {
    long pid = 0;
    double skip = 5;
    double seconds = 60;
    std::string label = "pacing";
    std::string timesPath;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--pid")
            o->pid = std::atol(v);
        else if (a == "--skip")
            o->skip = std::atof(v);
        else if (a == "--seconds")
            o->seconds = std::atof(v);
        else if (a == "--label")
            o->label = v;
        else if (a == "--times")
            o->timesPath = v;
        else
            return false;
    }
    return o->pid > 0 && o->seconds > 0 && o->skip >= 0;
}

// A window may go between the listing of a tree and the look at it.
int IgnoreGoneWindow(Display*, XErrorEvent*) { return 0; }

bool Alive(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0; }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "vermina2-paceprobe: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "vermina2-paceprobe: the display has no damage extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreGoneWindow);
    Window window = 0;
    for (double start = NowMs(); window == 0; usleep(20000)) {
        if (!Alive(options.pid) || NowMs() - start > 60000) {
            std::fprintf(stderr, "vermina2-paceprobe: process %ld shows no window\n", options.pid);
            return 1;
        }
        window = FindWindow(dpy, DefaultRootWindow(dpy), options.pid);
    }
    const Damage damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
    XFlush(dpy);

    std::vector<double> times;
    double firstSeen = -1, cpuAtFirst = 0, cpuAtLast = 0, lastEvent = -1e9;
    const double endMs = (options.skip + options.seconds) * 1000.0;
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    while (Alive(options.pid)) {
        if (XPending(dpy) == 0 && poll(&fd, 1, 500) <= 0) continue;
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != damageEvent + XDamageNotify) continue;
        const double now = NowMs();
        XDamageSubtract(dpy, damage, None, None);
        XFlush(dpy);
        if (firstSeen < 0) firstSeen = now;
        const double sinceStart = now - firstSeen;
        const bool sameBurst = now - lastEvent < kBurstMs;
        lastEvent = now;
        if (sinceStart < options.skip * 1000.0) continue;
        if (sameBurst && !times.empty()) {
            times.back() = now;
        } else {
            if (sinceStart > endMs) break;
            if (times.empty()) cpuAtFirst = CpuSeconds(options.pid);
            times.push_back(now);
        }
        cpuAtLast = CpuSeconds(options.pid);
    }
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    if (!options.timesPath.empty()) {
        std::ofstream out(options.timesPath);
        for (double t : times) out << t << '\n';
    }
    if (times.size() < 2) {
        std::fprintf(stderr, "vermina2-paceprobe: too few frames seen (%zu)\n", times.size());
        return 1;
    }
    const PaceFigures figures = ComputePaceFigures(times, cpuAtLast - cpuAtFirst);
    std::fputs(FormatPaceFigures(figures, options.label).c_str(), stdout);
    return 0;
}
