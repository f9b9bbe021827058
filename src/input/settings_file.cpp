#include "input/settings_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Skips everything up to and including the first line feed.
static void SkipLine(FileHandle file) {
    for (int c = KitFileGetChar(file); c >= 0 && c != '\n'; c = KitFileGetChar(file)) {
    }
}

static int ReadShortField(FileHandle file) {
    char buffer[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const int c = KitFileGetChar(file);
        if (c < 0 || c == ',' || c == '\n') break;
        buffer[i] = static_cast<char>(c);
    }
    return std::atoi(buffer);
}

bool ReadShortFields(const char* path, int* values, int count) {
    const FileHandle file = KitFileOpen(path);
    if (file == 0) {
        std::printf("readError");
        std::fflush(stdout);
        return false;
    }
    SkipLine(file);
    for (int i = 0; i < count; ++i) values[i] = ReadShortField(file);
    KitFileClose(file);
    return true;
}

bool SaveTextFile(const char* path, const std::string& text) {
    const std::string temporary = std::string(path) + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    ok = std::fflush(out) == 0 && ok;
    // The data must be on the disk before the rename makes it the file.
    ok = fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
