// Shared helpers of the test suite: a temporary runtime tree and a headless
// game driven frame by frame through the sim's code path.
#pragma once

#include <sys/resource.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/kit.h"
#include "sim_driver.h"

// A fresh directory under /tmp that is removed again; files are written
// relative to it. A test that works inside the tree is taken back to where it
// started before the tree goes, so the next test of the same run does not
// start in a directory that no longer exists.
class TempRunTree {
public:
    TempRunTree();
    ~TempRunTree();
    TempRunTree(const TempRunTree&) = delete;
    TempRunTree& operator=(const TempRunTree&) = delete;
    const std::string& path() const { return path_; }
    // Writes `content` to `relative` (directories created as needed).
    void Write(const std::string& relative, const std::string& content) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::string path_;
    std::string origin_;  // the working directory when the tree was made
};

// The game running offscreen in a temporary runtime tree (no art: pictures
// and sounds that are missing are logged and skipped).
class HeadlessGame {
public:
    // stage < 0: the normal start-up; otherwise that stage's load (or boss
    // start). `files` are written into the tree first (path, content); when
    // they hold no map, the first area's map is one empty cell.
    explicit HeadlessGame(int stage = -1, bool boss = false,
                          const std::vector<std::pair<std::string, std::string>>& files = {});
    ~HeadlessGame();
    // Runs one frame with these script lines ("FROM TO KEY" with frames
    // counted from the game's own start). Returns 1 when the game has ended.
    int Frame(const std::string& heldKeys = "");
    // Runs frames until `pred` holds or `limit` frames have passed; returns
    // the number of frames run.
    template <typename Pred>
    int RunUntil(Pred pred, int limit, const std::string& heldKeys = "") {
        int n = 0;
        while (n < limit && !pred()) {
            Frame(heldKeys);
            ++n;
        }
        return n;
    }
    int frame() const { return frame_; }
    TempRunTree& tree() { return tree_; }

private:
    TempRunTree tree_;
    int frame_ = 0;
};

// True when a log line since the last KitClearLogLines contains `text`.
bool LogContains(const std::string& text);

// A mono 16-bit 44.1 kHz WAV file of a quiet tone lasting `seconds`.
std::string MakeWav(double seconds);

// The settings file with the usual binding: directions on bits 0..3, jump 4,
// anchor 5, attack 6, start 11, bomb 7.
extern const char kTestConfig[];

// Starts the kit offscreen in a temporary tree for tests that call the
// game's operations directly; shuts it down at the end.
class KitSession {
public:
    KitSession();
    ~KitSession();
    TempRunTree& tree() { return tree_; }

private:
    TempRunTree tree_;
};

// While it lives no file can grow, as on a full disk: every write into a
// file fails (for root too, whom permissions would not stop).
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_;
    void (*oldHandler_)(int);
};

// The files of data/ as the runtime tree holds them: maps and placements as
// they are, story scripts and the settings in Shift-JIS, the endings record.
std::vector<std::pair<std::string, std::string>> ShippedData();

// Fills TREE with the built runtime tree's data: the small folders of text
// files (maps, placements, story scripts) copied, so a test may change them,
// the pictures, sounds and music linked, and the player's files (settings,
// keys, window, endings record) as a fresh build ships them, whatever was
// played in the built tree. A tree another user must read takes copies of
// the pictures, sounds and music too: the build folder may be closed to them.
enum class AssetFolders { Linked, Copied };
void FillFromBuiltRunTree(const TempRunTree& tree, AssetFolders assets = AssetFolders::Linked);

// The names in a folder of the tree, sorted.
std::vector<std::string> FolderEntries(const TempRunTree& tree, const std::string& relative);

// What a program run as a child process gave back.
struct ProgramRun {
    int exitCode;  // -1 when it did not exit normally (a crash)
    std::string out, err;
};
// Runs ARGS (the program first) with STDIN_TEXT as its standard input.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdinText = "");
