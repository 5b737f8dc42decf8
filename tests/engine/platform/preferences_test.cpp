/*
 * Opens the store over and over on the same folder, as a game does that is closed and started
 * again, and checks what has survived. A Session is one such start: building it opens the store
 * and destroying it closes it, so braces and temporaries decide when a start ends. Later tests
 * damage the file, take the folder away, make writes fail and kill a writing process.
 */
#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/test_world.h"

namespace keyhole::test {
namespace {

/// One start of a game that has nothing but its store.
struct Session : TestWorld {
    explicit Session(const std::filesystem::path& folder) : TestWorld(EngineTypes(), {.dataDirectory = folder}) {}

    void Save(std::string_view key, std::string value) {
        store.Set(key, std::move(value));
        store.Flush();
    }

    engine::Preferences& store = world.Use<engine::Preferences>();
};

TEST(Preferences, KeepValuesAndCountSessionsUntilErased) {
    const TemporaryFolder folder;
    Session(folder.Path()).Save("name'; --", "关卡");
    {
        Session second(folder.Path());
        // The key holds a quote and a comment mark of SQL and the value is not ASCII; both must
        // come back unchanged.
        EXPECT_EQ(second.store.Get("name'; --"), "关卡");
        EXPECT_EQ(second.store.SessionCount(), 2);
        second.store.EraseAll();
        second.Save("after", "");
    }
    const Session third(folder.Path());
    EXPECT_FALSE(third.store.Has("name'; --"));
    // An empty value still counts as present.
    EXPECT_TRUE(third.store.Has("after"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "preferences.db") << std::string(5000, 'x');
    {
        Session first(folder.Path());
        EXPECT_EQ(first.log.TakeErrors().size(), 1u);
        first.Save("coins", "5");
    }
    EXPECT_EQ(file_size(folder.Path() / "preferences.db.damaged-1"), 5000u);
    EXPECT_EQ(Session(folder.Path()).store.Get("coins"), "5");
}

TEST(Preferences, WithoutAUsableFolderTheGameGoesOnFromMemory) {
    // Since /dev/null is no directory, no folder can be made under it, even by root.
    Session session("/dev/null/keyhole");
    session.Save("coins", "5");
    EXPECT_EQ(session.store.Get("coins"), "5");
    EXPECT_EQ(session.log.TakeErrors().size(), 1u);
}

TEST(Preferences, AWriteThatFailsIsLoggedAndMadeUpLater) {
    const TemporaryFolder folder;
    {
        Session session(folder.Path());
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit falls to one byte. The hard limit stays, so the process may raise
        // the soft one again.
        const rlimit full{1, roomy.rlim_max};
        // By default this signal ends the process; ignored, it lets the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        session.Save("coins", "5");
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(session.log.TakeErrors().size(), 1u);
        session.Save("keys", "1");
    }
    // The value from the failed write must have reached the disk with the later one.
    EXPECT_EQ(Session(folder.Path()).store.Get("coins"), "5");
}

TEST(Preferences, AKillInTheMiddleOfSavingLeavesTheOldStateOrTheNew) {
    const TemporaryFolder folder;
    for (int kill = 0; kill < 12; ++kill) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Session session(folder.Path());
            for (char letter = 'a';; letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1)) {
                session.store.Set("first", std::string(20000, letter));
                session.Save("second", std::string(20000, letter));
                // A letter goes out after a finished save, so once the parent has read one, both
                // keys exist on disk.
                if (write(saved[1], &letter, 1) != 1) _exit(1);
            }
        }
        char letter = 0;
        ASSERT_EQ(read(saved[0], &letter, 1), 1);
        // The kill comes 0 to 3300 microseconds later, to strike at various points of a save.
        usleep(300 * kill);
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        for (const int end : saved) close(end);

        const Session session(folder.Path());
        EXPECT_EQ(session.store.Get("first").size(), 20000u);
        // Both values are of one letter within a save, so a difference would mean half a save was
        // kept.
        EXPECT_TRUE(session.store.Get("first") == session.store.Get("second"));
    }
}

}  // namespace
}  // namespace keyhole::test
