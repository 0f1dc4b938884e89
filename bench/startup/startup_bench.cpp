// Starts programs one after the other, round after round, on an X server and
// measures for each run the time from exec to the first picture of its first
// window, the peak resident memory, and the private anonymous memory while the
// window is up. The first program named is the yardstick for the ratios.
//
// Usage: velora_startup_bench [--runs N] [--warmup N] [--settle MS] NAME=COMMAND...
//
// The first picture is seen from outside, so that any program can be measured
// unchanged: every top-level window the program creates gets a Damage object,
// and the first damage to a mapped one ends the clock. Memory is read from
// /proc of the window's _NET_WM_PID (else the started process) after MS
// milliseconds of settling, then the program is ended with SIGTERM.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::vector<std::string> argv;
};

struct Run {
    bool ok = false;
    double firstWindowMs = 0;  // exec to first damage of a mapped top-level window
    double mappedMs = 0;       // exec to its map
    double peakMiB = 0;        // VmHWM
    double anonMiB = 0;        // Anonymous in smaps_rollup
    double privateMiB = 0;     // Private_Clean + Private_Dirty
    double cpuMs = 0;          // user + system time of the whole run
};

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }  // windows vanish under us

// A field of a /proc file in kB, as MiB; -1 when absent.
double procField(int pid, const char* file, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::strtod(line.c_str() + n + 1, nullptr) / 1024.0;
    return -1;
}

long windowPid(Display* d, Window w) {
    static const Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(d, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Waits for X events until the deadline (monotonic ms); false on timeout.
bool waitEvent(Display* d, double deadline) {
    while (!XPending(d)) {
        const double left = deadline - now();
        if (left <= 0) return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        timeval tv{long(left / 1000), long(std::fmod(left, 1000.0) * 1000)};
        select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
    }
    return true;
}

Run runOnce(Display* d, int damageEvent, const Program& p, double settleMs, double timeoutMs) {
    Run r;
    const Window root = DefaultRootWindow(d);
    // Drop what earlier runs left in the queue.
    XSync(d, True);

    char dir[] = "/tmp/velora-startup-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return r;
    }
    std::vector<char*> args;
    for (const std::string& a : p.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const double t0 = now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (chdir(dir) != 0) _exit(126);
        const std::string log = std::string(dir) + "/output.log";
        std::FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        execvp(args[0], args.data());
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    setpgid(child, child);

    std::map<Window, Damage> damages;
    std::set<Window> mapped;
    Window shown = 0;
    const double deadline = t0 + timeoutMs;
    while (!shown && waitEvent(d, deadline)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            damages[e.xcreatewindow.window] = XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(d);
        } else if (e.type == MapNotify && e.xmap.event == root) {
            if (mapped.empty()) r.mappedMs = now() - t0;
            mapped.insert(e.xmap.window);
        } else if (e.type == damageEvent + XDamageNotify) {
            auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
            if (mapped.count(de->drawable)) {
                r.firstWindowMs = now() - t0;
                shown = de->drawable;
            }
            XDamageSubtract(d, de->damage, None, None);
        } else if (e.type == DestroyNotify) {
            damages.erase(e.xdestroywindow.window);
            mapped.erase(e.xdestroywindow.window);
        }
    }

    int status = 0;
    rusage ru{};
    if (shown) {
        // Let the program finish what it does right after showing itself.
        const double until = now() + settleMs;
        while (waitEvent(d, until)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == damageEvent + XDamageNotify)
                XDamageSubtract(d, reinterpret_cast<XDamageNotifyEvent*>(&e)->damage, None, None);
        }
        long pid = windowPid(d, shown);
        if (pid <= 0 || kill(pid_t(pid), 0) != 0) pid = child;
        r.peakMiB = procField(int(pid), "status", "VmHWM");
        r.anonMiB = procField(int(pid), "smaps_rollup", "Anonymous");
        const double clean = procField(int(pid), "smaps_rollup", "Private_Clean");
        const double dirty = procField(int(pid), "smaps_rollup", "Private_Dirty");
        r.privateMiB = clean + dirty;
        r.ok = r.peakMiB >= 0 && r.anonMiB >= 0;
    } else {
        std::fprintf(stderr, "%s: no window within %.0f ms (see its output below)\n", p.name.c_str(), timeoutMs);
        std::ifstream log(std::string(dir) + "/output.log");
        std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
    }
    for (auto& [w, dmg] : damages) XDamageDestroy(d, dmg);
    XSync(d, False);

    kill(-child, SIGTERM);
    const double killBy = now() + 3000;
    pid_t done = 0;
    while ((done = wait4(child, &status, WNOHANG, &ru)) == 0 && now() < killBy) usleep(10000);
    if (done == 0) {
        kill(-child, SIGKILL);
        wait4(child, &status, 0, &ru);
    }
    kill(-child, SIGKILL);  // anything the program left behind in its group
    r.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;

    std::string rm = std::string("rm -rf '") + dir + "'";
    if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", dir);
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void usage(const char* me) {
    std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--settle MS] [--timeout MS] [--verbose] NAME=COMMAND...\n",
                 me);
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 10, warmup = 1;
    double settleMs = 1000, timeoutMs = 20000;
    bool verbose = false;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] {
            if (i + 1 >= argc) usage(argv[0]);
            return std::atof(argv[++i]);
        };
        if (a == "--runs") runs = int(value());
        else if (a == "--warmup") warmup = int(value());
        else if (a == "--settle") settleMs = value();
        else if (a == "--timeout") timeoutMs = value();
        else if (a == "--verbose") verbose = true;
        else if (a.find('=') != std::string::npos && a[0] != '-') {
            Program p{a.substr(0, a.find('=')), split(a.substr(a.find('=') + 1))};
            if (p.argv.empty()) usage(argv[0]);
            programs.push_back(p);
        } else usage(argv[0]);
    }
    if (programs.empty() || runs < 1) usage(argv[0]);

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open the X display '%s'\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    utsname u{};
    uname(&u);
    std::printf("machine: %ld processors, %s, %s %s\n", sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str(), u.sysname,
                u.release);
    std::printf("display: %s, %dx%d, %s\n", DisplayString(d), DisplayWidth(d, 0), DisplayHeight(d, 0), ServerVendor(d));
    std::printf("runs: %d of each, alternating, after %d warm-up run(s); memory read %.0f ms after the first picture\n\n",
                runs, warmup, settleMs);

    for (int w = 0; w < warmup; ++w)
        for (const Program& p : programs) runOnce(d, damageEvent, p, 200, timeoutMs);

    std::vector<std::vector<Run>> results(programs.size());
    for (int k = 0; k < runs; ++k) {
        for (size_t i = 0; i < programs.size(); ++i) {
            Run r = runOnce(d, damageEvent, programs[i], settleMs, timeoutMs);
            if (verbose)
                std::printf("  %-10s run %2d: %s window %.1f ms (mapped %.1f), peak %.1f MiB, anonymous %.1f MiB, "
                            "private %.1f MiB, cpu %.0f ms\n",
                            programs[i].name.c_str(), k + 1, r.ok ? "" : "FAILED", r.firstWindowMs, r.mappedMs,
                            r.peakMiB, r.anonMiB, r.privateMiB, r.cpuMs);
            if (r.ok) results[i].push_back(r);
        }
    }

    struct Summary {
        double first, mapped, peak, anon, priv, cpu;
    };
    std::vector<Summary> s;
    for (const auto& rs : results) {
        auto med = [&](double Run::*f) {
            std::vector<double> v;
            for (const Run& r : rs) v.push_back(r.*f);
            return median(v);
        };
        s.push_back({med(&Run::firstWindowMs), med(&Run::mappedMs), med(&Run::peakMiB), med(&Run::anonMiB),
                     med(&Run::privateMiB), med(&Run::cpuMs)});
    }
    if (verbose) std::printf("\n");
    std::printf("medians (ratio to %s)\n", programs[0].name.c_str());
    std::printf("%-10s %4s  %-20s %-20s %-20s %-20s %-18s\n", "program", "runs", "first window ms", "peak RSS MiB",
                "anonymous MiB", "private MiB", "cpu ms");
    auto cell = [](double v, double base, const char* fmt) {
        char buf[64];
        char num[32];
        std::snprintf(num, sizeof num, fmt, v);
        if (base > 0) std::snprintf(buf, sizeof buf, "%s (%.2f)", num, v / base);
        else std::snprintf(buf, sizeof buf, "%s", num);
        return std::string(buf);
    };
    bool allOk = true;
    for (size_t i = 0; i < programs.size(); ++i) {
        const Summary& b = s[0];
        const Summary& x = s[i];
        std::printf("%-10s %4zu  %-20s %-20s %-20s %-20s %-18s\n", programs[i].name.c_str(), results[i].size(),
                    cell(x.first, b.first, "%.1f").c_str(), cell(x.peak, b.peak, "%.1f").c_str(),
                    cell(x.anon, b.anon, "%.1f").c_str(), cell(x.priv, b.priv, "%.1f").c_str(),
                    cell(x.cpu, b.cpu, "%.0f").c_str());
        allOk = allOk && int(results[i].size()) == runs;
    }
    XCloseDisplay(d);
    return allOk ? 0 : 1;
}
