// The writer the settings and the endings record share: a save is on the
// disk, folder included, when it returns; two copies of the game saving at
// once never leave a torn or empty file; what a killed save left behind goes
// at the next start.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/endings.h"
#include "input/config.h"
#include "input/settings_file.h"
#include "test_support.h"

// Every fsync of the test binary goes through here on its way to the C
// library, so a test can see which files and folders were put on the disk.
static std::vector<std::string> Synced;

extern "C" int fsync(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n > 0) Synced.emplace_back(target, static_cast<size_t>(n));
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.tree().Write("dat/config/.keep", "");
        kit.tree().Write("dat/el/.keep", "");
    }
    KitSession kit;
};

TEST_F(SaveFileTest, FileThenItsFolderReachTheDisk) {
    Synced.clear();
    ASSERT_TRUE(SaveTextFile(kConfigPath, "h\n1\n"));
    const std::string folder = kit.tree().path() + "/dat/config";
    ASSERT_EQ(Synced.size(), 2u);
    EXPECT_EQ(Synced[0].compare(0, folder.size() + 12, folder + "/config.cfg."), 0) << Synced[0];
    EXPECT_EQ(Synced[1], folder) << "the rename is on the disk only with its folder";
}

// Two games saving the settings at once, as two copies of the game in one
// tree do: every save succeeds and every read sees one whole file.
TEST_F(SaveFileTest, TwoWritersNeverTearTheFile) {
    const std::string a = "writer a\n" + std::string(2000, 'a') + "\n";
    const std::string b = "writer b\n" + std::string(2000, 'b') + "\n";
    ASSERT_TRUE(SaveTextFile(kConfigPath, a));
    constexpr int kSaves = 150;
    const pid_t child = fork();
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) failed += SaveTextFile(kConfigPath, b) ? 0 : 1;
        _exit(failed > 100 ? 100 : failed);
    }
    int failed = 0, torn = 0;
    for (int i = 0; i < kSaves; ++i) {
        failed += SaveTextFile(kConfigPath, a) ? 0 : 1;
        for (int r = 0; r < 3; ++r) {
            const std::string seen = kit.tree().Read(kConfigPath);
            torn += (seen != a && seen != b) ? 1 : 0;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves of the other writer failed";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(FolderEntries(kit.tree(), "dat/config"),
              (std::vector<std::string>{".keep", "config.cfg"}));
}

// A save killed between its temporary file and the rename leaves that file;
// the next start removes it, and the fixed name older versions used, but not
// what a game still running is writing, nor anything else.
TEST_F(SaveFileTest, LeftoversOfKilledSavesGoAtTheNextStart) {
    struct Case {
        const char* path;
        void (*read)();
    };
    const Case cases[] = {{kConfigPath, LoadConfig}, {kEndingsRecordPath, ReadEndingsRecord}};
    const std::string running = std::to_string(getpid());
    for (const Case& c : cases) {
        const std::string p = c.path;
        const std::string folder = p.substr(0, p.rfind('/'));
        const std::string name = p.substr(p.rfind('/') + 1);
        // Above any pid the system hands out.
        kit.tree().Write(p + ".99999999-a1B2c3.tmp", "torn");
        kit.tree().Write(p + ".tmp", "torn");
        kit.tree().Write(p + "." + running + "-x9Y8z7.tmp", "being written");
        kit.tree().Write(folder + "/notes.tmp", "mine");
        KitClearLogLines();
        c.read();
        EXPECT_EQ(
            FolderEntries(kit.tree(), folder),
            (std::vector<std::string>{".keep", name + "." + running + "-x9Y8z7.tmp", "notes.tmp"}))
            << c.path;
        EXPECT_TRUE(LogContains(p + ".99999999-a1B2c3.tmp: removed")) << c.path;
    }
}

}  // namespace
