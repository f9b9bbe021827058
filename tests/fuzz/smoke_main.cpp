// A fuzz target without libFuzzer, for the test suite: every seed as it is,
// then mutations of the seeds from a fixed random sequence, until a number of
// runs or of seconds is reached. A failed check or a sanitizer finding ends
// the process as it would under the fuzzer, and the input that did it is
// written to "<target>-finding" in the working directory. The game's log
// lines are not shown (thousands of damaged inputs make many).
//
//   <target>_smoke [-runs=N] [-seconds=S] SEED_FOLDER...
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Present when a sanitizer is linked in.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

const std::string* Current = nullptr;  // the input being run
char FindingPath[4096];

// Async-signal-safe: only open, write and close.
void KeepFinding() {
    if (Current == nullptr) return;
    const int fd = open(FindingPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (write(fd, Current->data(), Current->size()) < 0) {
    }
    close(fd);
    static const char kSaid[] = "smoke run: the input that failed is in ";
    if (write(STDOUT_FILENO, kSaid, sizeof kSaid - 1) < 0 ||
        write(STDOUT_FILENO, FindingPath, std::strlen(FindingPath)) < 0 ||
        write(STDOUT_FILENO, "\n", 1) < 0) {
    }
}

void OnSignal(int signal) {
    KeepFinding();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The game's log goes to stderr: it is sent away, while sanitizer reports
// keep the real stderr.
void QuietLog() {
    const int kept = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (kept < 0 || null < 0) return;
    dup2(null, STDERR_FILENO);
    close(null);
    if (__sanitizer_set_report_fd != nullptr) {
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(kept)));
    }
}

using Bytes = std::string;

// Bytes that mean something to the game's readers.
const char kTelling[] = {0,   '\n', '\r',   ',',    '/',    '-',    '+', '.', 'C', 'X',
                         '0', '9',  '\xff', '\x7f', '\x80', '\x81', ' ', 'e', 'n'};

Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& rng) {
    auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng() % n); };
    Bytes b = seeds[below(seeds.size())];
    const int steps = 1 + static_cast<int>(below(4));
    for (int s = 0; s < steps; ++s) {
        switch (below(7)) {
            case 0:  // flip a bit
                if (!b.empty()) b[below(b.size())] ^= static_cast<char>(1 << below(8));
                break;
            case 1:  // a telling byte in place of one
                if (!b.empty()) b[below(b.size())] = kTelling[below(sizeof kTelling)];
                break;
            case 2:  // a byte inserted
                b.insert(b.begin() + static_cast<long>(below(b.size() + 1)),
                         below(2) ? kTelling[below(sizeof kTelling)] : static_cast<char>(rng()));
                break;
            case 3:  // a stretch removed
                if (!b.empty()) {
                    const size_t at = below(b.size());
                    b.erase(at, 1 + below(std::min<size_t>(16, b.size() - at)));
                }
                break;
            case 4:  // a stretch repeated
                if (!b.empty()) {
                    const size_t at = below(b.size());
                    b.insert(at, b.substr(at, 1 + below(64)));
                }
                break;
            case 5:  // cut short
                b.resize(below(b.size() + 1));
                break;
            default: {  // the tail of another seed
                const Bytes& other = seeds[below(seeds.size())];
                b = b.substr(0, below(b.size() + 1)) + other.substr(below(other.size() + 1));
                break;
            }
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    double seconds = 10;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = std::atol(argv[i] + 6);
        } else if (std::strncmp(argv[i], "-seconds=", 9) == 0) {
            seconds = std::atof(argv[i] + 9);
        } else {
            for (const auto& e : std::filesystem::directory_iterator(argv[i])) {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream content;
                content << in.rdbuf();
                seeds.push_back(content.str());
            }
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [-runs=N] [-seconds=S] SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    const char* name = std::strrchr(argv[0], '/');
    std::snprintf(FindingPath, sizeof FindingPath, "%s-finding",
                  name != nullptr ? name + 1 : argv[0]);
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnSignal);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(KeepFinding);
    QuietLog();
    LLVMFuzzerInitialize(&argc, &argv);
    auto run = [](const Bytes& b) {
        Current = &b;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size());
        Current = nullptr;
    };
    for (const Bytes& seed : seeds) run(seed);
    std::mt19937 rng(20240613);
    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (; done < runs; ++done) {
        if (done % 64 == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
                seconds) {
            break;
        }
        run(Mutate(seeds, rng));
    }
    std::printf("%s: %zu seeds and %ld mutations ran clean\n", argv[0], seeds.size(), done);
    return 0;
}
