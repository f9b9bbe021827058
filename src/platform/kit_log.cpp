// The log: Log.txt among the player's files, stderr, and the lines kept for
// tests.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

namespace {

FILE* LogFile = nullptr;
std::vector<std::string> Lines;
bool LastLineOpen = false;  // the last message did not end with a line feed

// A game that logs the same fault every frame must not fill memory.
constexpr size_t kMaxLines = 4096;

void KeepLines(const char* text) {
    const char* p = text;
    while (*p != '\0') {
        const char* end = p;
        while (*end != '\0' && *end != '\n') ++end;
        if (LastLineOpen && !Lines.empty()) {
            Lines.back().append(p, end);
        } else {
            Lines.emplace_back(p, end);
        }
        LastLineOpen = (*end == '\0');
        p = (*end == '\n') ? end + 1 : end;
    }
    if (Lines.size() > kMaxLines) Lines.erase(Lines.begin(), Lines.begin() + kMaxLines / 4);
}

}  // namespace

namespace kit {

void StartLog() {
    StopLog();
    const std::string path = KitPlayerFilePath("Log.txt");
    LogFile = std::fopen(path.c_str(), "wb");
    const int error = errno;
    Lines.clear();
    LastLineOpen = false;
    // A read-only tree still plays; its log then goes to standard error only.
    if (LogFile == nullptr) {
        KitLog("%s: cannot be written: %s; logging to standard error only\n", path.c_str(),
               std::strerror(error));
    }
}

void StopLog() {
    if (LogFile != nullptr) std::fclose(LogFile);
    LogFile = nullptr;
}

}  // namespace kit

void KitLog(const char* format, ...) {
    char small[512];
    std::va_list args;
    va_start(args, format);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return;
    std::string big;
    const char* text = small;
    if (static_cast<size_t>(n) >= sizeof small) {
        big.resize(static_cast<size_t>(n) + 1);
        va_start(args, format);
        std::vsnprintf(&big[0], big.size(), format, args);
        va_end(args);
        big.resize(static_cast<size_t>(n));
        text = big.c_str();
    }
    std::fputs(text, stderr);
    if (LogFile != nullptr) {
        std::fputs(text, LogFile);
        std::fflush(LogFile);  // the log must survive a crash
    }
    KeepLines(text);
}

const std::vector<std::string>& KitLogLines() { return Lines; }

void KitClearLogLines() {
    Lines.clear();
    LastLineOpen = false;
}
