// Start-up and memory as a player meets them: the game and the sim run as
// programs of their own, in a real window on a private Xvfb server.
//
// Cold start: the game started in a fresh copy of the runtime tree; its log
// notes the first logo frame and the first title frame in milliseconds since
// the process started. The logo is skipped with the attack key as soon as it
// shows, so the title figure includes that press. Ten repetitions; read the
// median row.
//
// Peak memory: the peak resident size of one seeded random run of the sim
// (its monkey, seed 3, passes in 2,400 frames through the title, the opening,
// stage 0's field, the pre-boss scene, the boss fight, the post-boss scene and
// into stage 1), once in a real window, as the game runs, and once headless.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMonkeySeed = 3;
constexpr int kMonkeyFrames = 2400;

// A child running `args`, its standard output and error sent to /dev/null
// or, for `errorPipe`, to the write end handed over.
pid_t StartChild(const std::vector<std::string>& args, int errorPipe = -1) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(errorPipe >= 0 ? errorPipe : null, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void RunToEnd(const std::vector<std::string>& args) { waitpid(StartChild(args), nullptr, 0); }

bool Found(const char* tool) {
    const pid_t child = StartChild({"sh", "-c", std::string("command -v ") + tool});
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A private X server on a free display, the pointer over the window's place
// so that the keyboard follows it without a window manager. Started once for
// the whole run of the bench.
class Display {
public:
    Display() {
        int fds[2];
        if (!Found("Xvfb") || !Found("xdotool") || pipe(fds) != 0) return;
        server_ = StartChild({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                              "1280x1024x24", "-nolisten", "tcp"});
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got <= 0) return;
        name_ = std::string(":") + std::to_string(std::atoi(number));
        setenv("DISPLAY", name_.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the mixer opens as it would for a player
        RunToEnd({"xdotool", "mousemove", "640", "512"});
    }
    ~Display() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    bool up() const { return !name_.empty(); }

private:
    pid_t server_ = -1;
    std::string name_;
};

Display& TheDisplay() {
    static Display display;
    return display;
}

// A copy of the runtime tree's data in a new folder, so that runs start as a
// new player's would and leave build/run untouched. The player's files
// (settings, keys, window, endings record) are not copied but seeded as a
// fresh build seeds them: a tree played by hand may hold a fullscreen window
// or moved keys.
class FreshTree {
public:
    FreshTree() {
        char pattern[] = "/tmp/vermina2-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        path_ = pattern;
        const std::string dat = path_ + "/dat";
        fs::create_directory(dat);
        for (const auto& entry : fs::directory_iterator("dat")) {
            const std::string name = entry.path().filename().string();
            if (name == "config" || name == "el") continue;
            fs::copy(entry.path(), dat + "/" + name, fs::copy_options::recursive);
        }
        RunToEnd({VERMINA2_CMAKE, "-DSRC=" VERMINA2_DATA_DIR, "-DDST=" + dat, "-P",
                  VERMINA2_SEED_SCRIPT});
    }
    ~FreshTree() {
        if (!path_.empty()) fs::remove_all(path_);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The number in a log line "start-up: <what> on screen N ms after launch".
bool StartupFigure(const std::string& line, const char* what, double* ms) {
    const std::string head = std::string("start-up: ") + what + " on screen ";
    const size_t at = line.find(head);
    if (at == std::string::npos) return false;
    *ms = std::atof(line.c_str() + at + head.size());
    return true;
}

void BM_ColdStart(benchmark::State& state) {
    if (!TheDisplay().up()) {
        state.SkipWithError("Xvfb and xdotool are needed (scripts/setup test)");
        return;
    }
    double logoMs = -1, titleMs = -1;
    for (auto _ : state) {
        FreshTree tree;
        int fds[2];
        if (pipe(fds) != 0) break;
        // A start that never reaches the title is cut short.
        const pid_t game =
            StartChild({"timeout", "30", VERMINA2_GAME, "--data", tree.path()}, fds[1]);
        close(fds[1]);
        FILE* log = fdopen(fds[0], "r");
        char line[512];
        while (std::fgets(line, sizeof line, log) != nullptr) {
            if (StartupFigure(line, "logo", &logoMs)) {
                RunToEnd({"xdotool", "keydown", "z"});
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                RunToEnd({"xdotool", "keyup", "z"});
            } else if (StartupFigure(line, "title", &titleMs)) {
                kill(game, SIGTERM);  // as a closed window
            }
        }
        std::fclose(log);
        waitpid(game, nullptr, 0);
        state.SetIterationTime(logoMs / 1000.0);
    }
    state.counters["logo_ms"] = logoMs;
    state.counters["title_ms"] = titleMs;
    state.SetLabel("goal <= 400 ms (logo and title)");
}
BENCHMARK(BM_ColdStart)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Megabytes at the peak of one child's run.
double PeakResidentMb(const std::vector<std::string>& args) {
    const pid_t child = StartChild(args);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
}

void RunMonkey(benchmark::State& state, bool window, const char* goal) {
    if (window && !TheDisplay().up()) {
        state.SkipWithError("Xvfb and xdotool are needed (scripts/setup test)");
        return;
    }
    std::vector<std::string> args = {VERMINA2_SIM,
                                     "--root",
                                     "",
                                     "--monkey",
                                     std::to_string(kMonkeySeed),
                                     "--frames",
                                     std::to_string(kMonkeyFrames)};
    // In a window the sim reads the keyboard unless a script is given; an
    // empty one leaves the playing to the monkey.
    if (window) args.insert(args.end(), {"--window", "--input", "/dev/null"});
    double peak = 0;
    for (auto _ : state) {
        FreshTree tree;
        args[2] = tree.path();
        peak = PeakResidentMb(args);
    }
    state.counters["peak_MB"] = peak;
    state.SetLabel(goal);
}

void BM_PeakMemoryGameWindow(benchmark::State& state) { RunMonkey(state, true, "goal <= 150 MB"); }
BENCHMARK(BM_PeakMemoryGameWindow)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PeakMemoryHeadlessSim(benchmark::State& state) { RunMonkey(state, false, "goal <= 80 MB"); }
BENCHMARK(BM_PeakMemoryHeadlessSim)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
