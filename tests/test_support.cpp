/*
 * Temporary directories made with mkdtemp back the tests' runtime trees, and each tree removes
 * itself on destruction after stepping out if the working directory lies inside it. HeadlessGame
 * and KitSession each own such a tree: one writes the given files and starts the sim in it, the
 * other moves into it before starting the kit, so relative game paths land there. RunProgram forks
 * a child whose standard streams are files in a private tree, waits for it, and reads those files
 * back. FillFromBuiltRunTree and ShippedData gather data files from the build tree and the source
 * tree respectively.
 */
#include "test_support.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/scene.h"

namespace fs = std::filesystem;

TempRunTree::TempRunTree() {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/vermina2-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // Without a tree of its own a test must stop here: falling back to /tmp
    // would have the destructor empty all of /tmp.
    if (made == nullptr) {
        std::perror("TempRunTree: mkdtemp");
        std::abort();
    }
    path_ = made;
    std::error_code ec;
    // If the working directory cannot be read, origin_ stays empty and the destructor does not try
    // to go back.
    origin_ = fs::current_path(ec).string();
}

TempRunTree::~TempRunTree() {
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    // The check needs the character after the prefix to be '/' or the end of the path, so a tree
    // "/tmp/a" does not count "/tmp/ab" as inside.
    const bool inside = !ec && here.compare(0, path_.size(), path_) == 0 &&
                        (here.size() == path_.size() || here[path_.size()] == '/');
    if (inside && !origin_.empty()) fs::current_path(origin_, ec);
    // The error_code forms keep the destructor from throwing; any failure is ignored.
    fs::remove_all(path_, ec);
}

void TempRunTree::Write(const std::string& relative, const std::string& content) const {
    const fs::path full = fs::path(path_) / relative;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << content;
}

// A missing file reads as an empty string.
std::string TempRunTree::Read(const std::string& relative) const {
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempRunTree::Exists(const std::string& relative) const {
    return fs::exists(fs::path(path_) / relative);
}

HeadlessGame::HeadlessGame(int stage, bool boss,
                           const std::vector<std::pair<std::string, std::string>>& files) {
    bool maps = false;
    for (const auto& f : files) {
        tree_.Write(f.first, f.second);
        // The 13 compared characters are exactly "dat/blockmat/", so any file under that folder
        // counts as a map.
        maps |= f.first.compare(0, 13, "dat/blockmat/") == 0;
    }
    // The game leaves a stage whose map it cannot read; a game given no maps
    // at all plays its first area (stage 0's field after the title) on an
    // empty one, for the tests that lay out their own grid or need none.
    if (!maps) {
        char path[64];
        // stage -1 falls back to stage 0, and boss picks the -1 or -0 form, e.g. stage 2 with boss
        // gives "dat/blockmat/stage2-1.map".
        std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", stage < 0 ? 0 : stage,
                      boss ? 1 : 0);
        tree_.Write(path, " ");
    }
    SimOptions options;
    options.root = tree_.path();
    options.stage = stage;
    options.boss = boss;
    SimSetUp(options);
    // Start-up lines are cleared, so LogContains in a test sees only what happened after
    // construction.
    KitClearLogLines();
}

HeadlessGame::~HeadlessGame() { KitShutdown(); }

int HeadlessGame::Frame(const std::string& heldKeys) {
    SimScript script;
    if (!heldKeys.empty()) {
        std::string error;
        // Both bounds are the current frame, so the keys are held for this frame only, e.g. frame
        // 12 with "A" gives "12 12 A". A parse error is ignored and leaves the script empty.
        const std::string line =
            std::to_string(frame_) + " " + std::to_string(frame_) + " " + heldKeys;
        ParseSimScript(line, &script, &error);
    }
    const int ended = SimFrame(script, frame_, false);
    // frame_ advances after SimFrame, so the next call's script line names the next frame.
    ++frame_;
    return ended;
}

bool LogContains(const std::string& text) {
    for (const std::string& line : KitLogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// The file is a 44-byte little-endian header followed by the samples. For example, 0.5 s gives
// 22050 samples, 44100 data bytes and a RIFF size of 44136.
std::string MakeWav(double seconds) {
    const int rate = 44100;
    const int samples = static_cast<int>(seconds * rate);
    std::string data;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](uint16_t v) {
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>(v >> 8));
    };
    data += "RIFF";
    put32(36 + samples * 2);
    data += "WAVEfmt ";
    put32(16);
    // Format 1 is PCM, followed by one channel. The byte rate and block align of 2 follow from
    // mono 16-bit samples.
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(samples * 2);
    // A square wave that flips between +1000 and -1000 every 50 samples.
    for (int i = 0; i < samples; ++i) put16(static_cast<uint16_t>((i % 100 < 50) ? 1000 : -1000));
    return data;
}

const char kTestConfig[] = "/header\n0,1,2,3,6,4,5,11,7,3,3\n";

KitSession::KitSession() {
    // The kit must start inside the tree, or its relative reads and writes would touch wherever
    // the tests were launched, so failure aborts.
    if (chdir(tree_.path().c_str()) != 0) std::abort();
    KitInit(KitMode::Offscreen, "test");
    KitClearLogLines();
}

KitSession::~KitSession() { KitShutdown(); }

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Once a write passes the limit, POSIX raises SIGXFSZ, which would end the process; while it
    // is ignored, the write fails with an error instead.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing us
    rlimit none = old_;
    // Only the soft limit drops, and the hard limit is kept, so the destructor may raise it again.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
}

std::vector<std::string> FolderEntries(const TempRunTree& tree, const std::string& relative) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code, a missing folder gives an empty list; sorting makes the list
    // independent of directory order.
    for (const auto& e : fs::directory_iterator(fs::path(tree.path()) / relative, ec)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

static std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void FillFromBuiltRunTree(const TempRunTree& tree, AssetFolders assets) {
    const fs::path built = fs::path(VERMINA2_RUN_DIR) / "dat";
    const fs::path dat = fs::path(tree.path()) / "dat";
    fs::create_directories(dat);
    for (const auto& entry : fs::directory_iterator(built)) {
        const std::string name = entry.path().filename().string();
        // When assets are Linked, img, se and bgm are symlinked; otherwise they are copied with
        // the rest. config and el are never copied, because the seeding script below makes them
        // fresh.
        const bool asset = name == "img" || name == "se" || name == "bgm";
        if (asset && assets == AssetFolders::Linked) {
            fs::create_directory_symlink(entry.path(), dat / name);
        } else if (name != "config" && name != "el") {
            fs::copy(entry.path(), dat / name, fs::copy_options::recursive);
        }
    }
    // The settings, keys, window and endings record are the player's: a tree
    // played by hand holds its own, so the build's seeding of a fresh tree
    // makes them here.
    const ProgramRun seed =
        RunProgram({VERMINA2_CMAKE, "-DSRC=" VERMINA2_SOURCE_DIR "/data", "-DDST=" + dat.string(),
                    "-P", VERMINA2_SOURCE_DIR "/cmake/seed_defaults.cmake"});
    // A failed seeding aborts, since every test using the tree would depend on those files.
    if (seed.exitCode != 0) {
        std::fprintf(stderr, "FillFromBuiltRunTree: seeding the defaults failed: %s\n",
                     seed.err.c_str());
        std::abort();
    }
}

std::vector<std::pair<std::string, std::string>> ShippedData() {
    const fs::path data = fs::path(VERMINA2_SOURCE_DIR) / "data";
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* folder : {"blockmat", "csv", "adv", "config", "el"}) {
        for (const auto& entry : fs::recursive_directory_iterator(data / folder)) {
            // .txt files are skipped; adv and config are converted to Shift-JIS, and paths become
            // "dat/" plus the path under data, e.g. data/adv/0_1.csv gives dat/adv/0_1.csv.
            if (!entry.is_regular_file() || entry.path().extension() == ".txt") continue;
            std::string content = ReadWhole(entry.path());
            if (std::string(folder) == "adv" || std::string(folder) == "config") {
                content = KitUtf8ToSjis(content.c_str());
            }
            files.emplace_back("dat/" + fs::relative(entry.path(), data).string(), content);
        }
    }
    return files;
}

// io is a private tree for the child's three streams, and its files are read back before it is
// removed on return.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdinText) {
    TempRunTree io;
    const std::string in = io.path() + "/in", out = io.path() + "/out", err = io.path() + "/err";
    io.Write("in", stdinText);
    std::fflush(nullptr);  // or the child would write our pending output again
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout) ||
            !std::freopen(err.c_str(), "wb", stderr)) {
            // _exit skips the parent's atexit handlers and stdio buffers inherited by the child,
            // and 127 is the exit code reported when the child could not be set up or started.
            _exit(127);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv does no PATH search, so args[0] must be a path to the program. The strings in args
        // outlive the call, which keeps the const_cast pointers valid.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, io.Read("out"), io.Read("err")};
}
