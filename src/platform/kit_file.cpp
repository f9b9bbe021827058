// Reading data files: a small table of open files, byte and line reads; and
// where the files the player keeps are.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

namespace {

std::vector<FILE*> Files(1, nullptr);  // slot 0 is never a file
std::string PlayerFolder;

FILE* FileOf(FileHandle file) {
    if (file <= 0 || file >= static_cast<int>(Files.size())) return nullptr;
    return Files[static_cast<size_t>(file)];
}

}  // namespace

namespace kit {

void CloseFiles() {
    for (FILE*& f : Files) {
        if (f != nullptr) std::fclose(f);
        f = nullptr;
    }
    Files.assign(1, nullptr);
}

}  // namespace kit

FileHandle KitFileOpen(const char* path) {
    if (path == nullptr) return 0;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return 0;
    for (size_t i = 1; i < Files.size(); ++i) {
        if (Files[i] == nullptr) {
            Files[i] = f;
            return static_cast<FileHandle>(i);
        }
    }
    Files.push_back(f);
    return static_cast<FileHandle>(Files.size() - 1);
}

int KitFileGetChar(FileHandle file) {
    FILE* f = FileOf(file);
    if (f == nullptr) return -1;
    int c = std::fgetc(f);
    return c == EOF ? -1 : c;
}

int KitFileGetLine(FileHandle file, char* buffer, int size) {
    FILE* f = FileOf(file);
    if (f == nullptr || buffer == nullptr || size <= 0) return -1;
    int c = std::fgetc(f);
    if (c == EOF) {
        buffer[0] = '\0';
        return -1;
    }
    int stored = 0;
    bool pendingCr = false;  // a CR is kept only if no line feed follows it
    while (c != EOF && c != '\n') {
        if (pendingCr && stored < size - 1) buffer[stored++] = '\r';
        pendingCr = (c == '\r');
        // What does not fit is dropped so that the next read starts a new line.
        if (!pendingCr && stored < size - 1) buffer[stored++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (pendingCr && c == EOF && stored < size - 1) buffer[stored++] = '\r';
    buffer[stored] = '\0';
    return stored;
}

int KitFileEof(FileHandle file) {
    FILE* f = FileOf(file);
    if (f == nullptr) return 1;
    int c = std::fgetc(f);
    if (c == EOF) return 1;
    std::ungetc(c, f);
    return 0;
}

void KitFileClose(FileHandle file) {
    FILE* f = FileOf(file);
    if (f == nullptr) return;
    std::fclose(f);
    Files[static_cast<size_t>(file)] = nullptr;
}

void KitSetPlayerFolder(const std::string& folder) { PlayerFolder = folder; }

std::string KitPlayerFilePath(const char* path) { return PlayerFolder + path; }

std::string KitProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return "";
    std::string folder = base;
    SDL_free(base);
    return folder;
}

std::string KitPlayerDataFolder(std::string* why) {
    // No organisation: the folder is named after the game alone.
    char* pref = SDL_GetPrefPath("", "vermina2");
    if (pref == nullptr) {
        *why = SDL_GetError();
        return "";
    }
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}
