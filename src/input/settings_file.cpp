#include "input/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"

// Skips everything up to and including the first line feed.
static void SkipHeaderLine(FileHandle file) {
    for (int c = KitFileGetChar(file); c >= 0 && c != '\n'; c = KitFileGetChar(file)) {
    }
}

static std::string ReadShortField(FileHandle file) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const int c = KitFileGetChar(file);
        if (c < 0 || c == ',' || c == '\n') break;
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// A sign, digits and nothing after them but blanks (a carriage return before
// the line feed is one). Returns false with the reason otherwise.
static bool ParseField(const std::string& text, int32_t* value, std::string* why) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == ' ' || text[end - 1] == '\t')) {
        --end;
    }
    if (end == 0) {
        *why = "missing";
        return false;
    }
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == end) {
        *why = "not a number";
        return false;
    }
    for (size_t j = i; j < end; ++j) {
        if (text[j] < '0' || text[j] > '9') {
            *why = "not a number";
            return false;
        }
    }
    *value = std::atoi(text.substr(0, end).c_str());
    return true;
}

std::vector<std::string> ReadShortFields(const char* path, const ShortField* fields, int count) {
    for (int i = 0; i < count; ++i) *fields[i].target = fields[i].fallback;
    const FileHandle file = KitFileOpen(path);
    if (file == 0) {
        KitLog("readError: %s: %s; using the shipped values\n", path, std::strerror(errno));
        return {};
    }
    SkipHeaderLine(file);
    std::vector<std::string> refused(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ShortField& f = fields[i];
        std::string& why = refused[static_cast<size_t>(i)];
        int32_t value = 0;
        if (!ParseField(ReadShortField(file), &value, &why)) {
            if (f.addedLater && why == "missing") why.clear();
            continue;
        }
        if (value < f.low || value > f.high) {
            why = std::to_string(value) + " is outside " + std::to_string(f.low) + "-" +
                  std::to_string(f.high);
            continue;
        }
        *f.target = value;
    }
    KitFileClose(file);
    return refused;
}

void LogRefusedFields(const char* path, const ShortField* fields,
                      const std::vector<std::string>& refused) {
    for (size_t i = 0; i < refused.size(); ++i) {
        if (refused[i].empty()) continue;
        KitLog("%s: %s: %s; using %d\n", path, fields[i].name, refused[i].c_str(),
               static_cast<int>(*fields[i].target));
    }
}

// ------------------------------------------------------------------ saving

static std::string FolderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? std::string(".") : std::string(path, slash);
}

// A rename is on the disk only once the folder that holds the name is.
static bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

static bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SaveTextFile(const char* path, const std::string& text) {
    // "<path>.<pid>-XXXXXX.tmp": each write its own name, so two copies of
    // the game never write into one file, and the pid tells a later start
    // whether the writer is still alive.
    std::string temporary = std::string(path) + "." + std::to_string(getpid()) + "-XXXXXX.tmp";
    const int fd = mkstemps(&temporary[0], 4);
    if (fd < 0) {
        KitLog("%s: could not save: %s\n", path, std::strerror(errno));
        return false;
    }
    // The new file keeps the old one's permissions; the data must be on the
    // disk before the rename makes it the file.
    struct stat old;
    const mode_t mode = stat(path, &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = WriteAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        KitLog("%s: could not save: %s\n", path, std::strerror(error));
        return false;
    }
    if (!SyncFolder(FolderOf(path))) {
        KitLog("%s: saved, but its folder could not be synced: %s\n", path, std::strerror(errno));
    }
    return true;
}

// The pid in "<name>.<pid>-XXXXXX.tmp", or 0 when the name is not one of ours.
static long WriterOf(const std::string& entry, const std::string& name) {
    const std::string prefix = name + ".";
    const std::string suffix = ".tmp";
    if (entry.size() <= prefix.size() + suffix.size() + 7 ||
        entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string middle =
        entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    const size_t dash = middle.size() - 7;  // before the six random characters
    if (middle[dash] != '-' || dash == 0) return 0;
    for (size_t i = 0; i < dash; ++i) {
        if (middle[i] < '0' || middle[i] > '9') return 0;
    }
    return std::atol(middle.substr(0, dash).c_str());
}

void RemoveStaleSaves(const char* path) {
    const std::string folder = FolderOf(path);
    const char* slash = std::strrchr(path, '/');
    const std::string name = slash == nullptr ? path : slash + 1;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    for (const dirent* e = readdir(dir); e != nullptr; e = readdir(dir)) {
        const std::string entry = e->d_name;
        const long writer = WriterOf(entry, name);
        // The fixed name older versions wrote through is stale by now too.
        const bool stale =
            entry == name + ".tmp" ||
            (writer > 0 && kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
        if (!stale) continue;
        const std::string full = folder + "/" + entry;
        if (std::remove(full.c_str()) == 0) {
            KitLog("%s: removed what an interrupted save left\n", full.c_str());
        } else {
            KitLog("%s: an interrupted save's leftover could not be removed: %s\n", full.c_str(),
                   std::strerror(errno));
        }
    }
    closedir(dir);
}
