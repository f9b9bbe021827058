// A private runtime tree for a fuzz target: the game reads its files (and
// writes its log) inside it, while the fuzzer keeps its own working directory
// for the corpus and any findings. The tree goes, with all in it, when the
// target exits.
#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/kit.h"

namespace fuzz_tree {

inline char Dir[64];
inline char Home[4096];

inline void Enter() {
    if (chdir(Dir) != 0) std::abort();
}

inline void Leave() {
    if (chdir(Home) != 0) std::abort();
}

inline int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
}

inline void Remove() { nftw(Dir, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

// Makes the tree "/tmp/vermina2-NAME-fuzz-XXXXXX" with FOLDERS (parents
// first) and enters it; the caller leaves once its set-up is done.
inline void Make(const char* name, std::initializer_list<const char*> folders) {
    std::snprintf(Dir, sizeof Dir, "/tmp/vermina2-%s-fuzz-XXXXXX", name);
    if (getcwd(Home, sizeof Home) == nullptr || mkdtemp(Dir) == nullptr) std::abort();
    std::atexit(Remove);
    Enter();
    for (const char* folder : folders) {
        if (mkdir(folder, 0755) != 0) std::abort();
    }
}

// Writes the fuzzer's bytes as the tree's file PATH and has LOAD read it
// there.
inline void LoadInput(const char* path, const uint8_t* data, size_t size, void (*load)()) {
    Enter();
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    load();
    Leave();
}

// For a file the game saves as well as reads: LOAD reads the fuzzer's bytes
// as PATH and READ gives what it took (and aborts where that is not fit to
// play); the file TEXT would then save must read back to the same, without
// a word in the log.
template <typename Read>
void LoadAndSaveBack(const char* path, const uint8_t* data, size_t size, void (*load)(), Read read,
                     std::string (*text)()) {
    LoadInput(path, data, size, load);
    const auto first = read();
    const std::string saved = text();
    KitClearLogLines();
    LoadInput(path, reinterpret_cast<const uint8_t*>(saved.data()), saved.size(), load);
    if (read() != first || !KitLogLines().empty()) std::abort();
}

}  // namespace fuzz_tree
