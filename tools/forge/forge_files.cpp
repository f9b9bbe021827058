/*
 * Holds what every forge program shares: mapping game paths to output files, writing through a
 * temporary file and a rename, reading files back, and the command-line, prefix filter, timing and
 * summary steps. RunForgeProgram chains these as parse, start the clock, run the forge step,
 * report.
 */
#include "forge_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace forge {

namespace fs = std::filesystem;

std::string OutputPath(const std::string& datDir, const std::string& gamePath) {
    const std::string prefix = "dat/";
    // Only one leading "dat/" is removed, and a path without it is kept whole, so "snd/a.wav"
    // lands at DAT/snd/a.wav.
    const std::string rest =
        gamePath.compare(0, prefix.size(), prefix) == 0 ? gamePath.substr(prefix.size()) : gamePath;
    return (fs::path(datDir) / rest).string();
}

bool WriteFileAtomic(const std::string& path, const Bytes& bytes) {
    const fs::path target(path);
    std::error_code error;
    // create_directories leaves the error clear when the folders already exist, so only a real
    // failure stops the write.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "forge: cannot make %s: %s\n", target.parent_path().c_str(),
                     error.message().c_str());
        return false;
    }
    // The process id keeps two forges that share a folder from sharing a
    // temporary name.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes a failed final flush show in the stream state, as a
        // failed write does. The block also ends the stream before the rename.
        out.close();
        if (!out) {
            std::fprintf(stderr, "forge: cannot write %s\n", temporary.c_str());
            fs::remove(temporary, error);
            return false;
        }
    }
    // The temporary sits beside the target, so the rename replaces any old file in one step.
    fs::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "forge: cannot rename %s: %s\n", temporary.c_str(),
                     error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An empty file also gives empty bytes, so callers cannot tell it from one that cannot be
    // read.
    if (!in) return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ParseForgeArguments(int argc, char** argv, std::string* datDir,
                         std::vector<std::string>* only) {
    // An empty DAT_DIR counts as missing; every argument after it becomes a prefix.
    if (argc < 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s DAT_DIR [GAME_PATH_PREFIX...]\n",
                     argc > 0 ? argv[0] : "forge");
        return false;
    }
    *datDir = argv[1];
    only->assign(argv + 2, argv + argc);
    return true;
}

bool Selected(const std::string& path, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    // A plain string prefix test, so "dat/img/c" also selects paths under "dat/img/char/".
    for (const std::string& prefix : prefixes)
        if (path.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

int ReportForgeRun(const char* forgeName, const char* noun, const ForgeResult& result,
                   const std::string& datDir, const std::vector<std::string>& only,
                   const Stopwatch& clock) {
    // A filter that led to nothing written and nothing failed matched no path, and that fails the
    // run even though no file failed.
    const bool nothingMatched = !only.empty() && result.written == 0 && result.failed == 0;
    std::printf("%s: %d %s written to %s in %.2f s%s%s\n", forgeName, result.written, noun,
                datDir.c_str(), clock.Seconds(), result.ok() ? "" : " (some failed)",
                nothingMatched ? " (no file matches the given prefixes)" : "");
    return result.ok() && !nothingMatched ? 0 : 1;
}

int RunForgeProgram(int argc, char** argv, const char* forgeName, const char* noun,
                    ForgeStep forge) {
    std::string datDir;
    std::vector<std::string> only;
    if (!ParseForgeArguments(argc, argv, &datDir, &only)) return 2;
    // The clock starts after parsing, so the reported time covers only the forge step.
    const Stopwatch clock;
    const ForgeResult result = forge(datDir, only);
    return ReportForgeRun(forgeName, noun, result, datDir, only, clock);
}

Stopwatch::Stopwatch() : start_(std::chrono::steady_clock::now()) {}

// steady_clock does not jump with the system time, so the reading never goes negative.
double Stopwatch::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace forge
