// File output shared by the forges: where a game path lands under the output
// dat folder, and writing it so that a half-written file is never seen.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

using Bytes = std::vector<std::uint8_t>;

// "dat/img/x.png" under the output folder DAT becomes DAT/img/x.png.
std::string OutputPath(const std::string& datDir, const std::string& gamePath);

// Writes BYTES to PATH through a temporary file in the same folder and a
// rename, creating folders as needed. Returns false (and says why on stderr)
// on failure.
bool WriteFileAtomic(const std::string& path, const Bytes& bytes);

// Reads a whole file; empty when it cannot be read.
Bytes ReadFile(const std::string& path);

// The command line of a forge: DAT_DIR [GAME_PATH_PREFIX...]. The prefixes
// (e.g. "dat/img/char/") limit the run to part of the table, for a quick look
// at one group while its art is being made. Returns false after printing the
// usage when DAT_DIR is missing.
bool ParseForgeArguments(int argc, char** argv, std::string* datDir,
                         std::vector<std::string>* only);

// What one forge run did, for its summary line and for tests.
struct ForgeResult {
    int written = 0;
    int failed = 0;
    bool ok() const { return failed == 0; }
};

// True when PATH starts with one of PREFIXES, or PREFIXES is empty: lets a
// caller (a test, a generator author) forge part of a table.
bool Selected(const std::string& path, const std::vector<std::string>& prefixes);

// Wall-clock seconds since construction, for the summary line.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;

private:
    std::chrono::steady_clock::time_point start_;
};

// Prints a forge's one summary line and returns its exit code: 0 when every
// file was written (and a prefix filter matched something), 1 otherwise.
int ReportForgeRun(const char* forgeName, const char* noun, const ForgeResult& result,
                   const std::string& datDir, const std::vector<std::string>& only,
                   const Stopwatch& clock);

// The whole of a forge program: reads its command line, runs FORGE over the
// selection, prints the summary line and returns the exit code (2 for a bad
// command line).
using ForgeStep = ForgeResult (*)(const std::string& datDir, const std::vector<std::string>& only);
int RunForgeProgram(int argc, char** argv, const char* forgeName, const char* noun,
                    ForgeStep forge);

}  // namespace forge
