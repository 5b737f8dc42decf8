/*
 * Starts the game from records, a store file, a folder and a disk that have been spoiled on
 * purpose, and checks that it plays on and logs what it should. SetUp plays through the screens
 * once and keeps the records that result in `sound`, together with the coins then held. The record
 * tests damage copies of `sound` and install them, while the others spoil the storage beneath the
 * game. Tour then sends the game through the screens and a round, and the captured log shows what
 * was reported.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "core/saving/data_saver.h"
#include "drive/autoplay/rounds.h"
#include "engine/platform/preferences.h"
#include "play/trials/random_player.h"
#include "play/trials/trial.h"

namespace keyhole::test {
namespace {

namespace fs = std::filesystem;
using core::DataSaver;

// `pattern` is a regular expression whose matches are all replaced. `isUnreadable` marks the
// damages after which PlayerData is expected to be set aside instead of being read in part.
struct Damage {
    const char* name;
    const char* pattern;
    const char* replacement;
    bool isUnreadable = false;
};

// The short form tries only the first entry on single records, so the order matters. "zeros" turns
// {"moneyCount":20000,"keysCount":40} into {"moneyCount":0,"keysCount":0}. The list patterns admit
// no bracket inside, so they hit only the innermost lists: "empty lists" makes [[],2] of [[1],2].
const Damage kDamages[] = {
    {"cut short", ".$", "", true},
    {"noise", "^.*$", "\xFF\x01%s{}\\", true},
    {"null", "^.*$", "null"},
    {"a list", "^.*$", "[[1],2]", true},
    {"texts for numbers", "-?[0-9][0-9.]*", "\"x\""},
    {"numbers for texts", ":\"[^\"]*\"", ":7"},
    {"other texts", ":\"[^\"]*\"", ":\"Monday, 99 May 99999999999\""},
    {"empty lists", "\\[[^\\[\\]]*\\]", "[]"},
    {"lists of nothing", "\\[[^\\[\\]]*\\]", "[null,{}]"},
    {"zeros", "-?[0-9][0-9.]*", "0"},
    {"negative numbers", "-?[0-9][0-9.]*", "-1"},
    {"large numbers", "-?[0-9][0-9.]*", "77"},
    {"the largest integer", "-?[0-9][0-9.]*", "2147483647"},
    {"the smallest integer", "-?[0-9][0-9.]*", "-2147483648"},
    {"huge numbers", "-?[0-9][0-9.]*", "1e300"},
};

/// A hidden record is damaged under its cover.
std::string Damaged(const std::string& record, const Damage& damage) {
    // When the prefix is missing or Decrypt gives nothing, the record is damaged as the plain text
    // it is.
    const std::optional<std::string> hidden = record.starts_with("7B") ? DataSaver::Decrypt(record) : std::nullopt;
    const std::string text =
        std::regex_replace(hidden.value_or(record), std::regex(damage.pattern), damage.replacement);
    // Encrypted again, so that the damage lies in the decrypted text and not in the cover.
    return hidden ? DataSaver::Encrypt(text) : text;
}

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    // Only the soft limit falls to zero. The hard limit stays, because a process without
    // privileges could not raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit goes up before the old handler returns, so no write can meet the default action of
    // the signal in between.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual{};
    // This initializer runs before the constructor's body, so SIGXFSZ is ignored by the time the
    // limit falls. By default the signal would end the process; ignored, it leaves the write to
    // fail with an error.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class DamagedSavesTrial : public Playing {
protected:
    /// Lets the game write every record that it has.
    void SetUp() override {
        options.fps = 20;
        Install(Riches());
        drive::SaveProgressUpTo(7);
        ReturnToLobby(Game());
        Restart();
        Tap({"Day1"});
        ReturnToLobby(Game());
        Tap({"Settings", "Sound", "Vibration", "Close"});
        StartRound("Seek");
        FinishRound(true);
        ReturnToLobby(Game());
        StartRound("Hide");
        // The records are copied in the middle of a paused round, so `sound` holds what the game
        // keeps then and not only what it keeps in the lobby.
        Game().SetPaused(true);
        const auto& all = Game().GetWorld().Use<engine::Preferences>().All();
        sound = {all.begin(), all.end()};
        coins = Look().coins;
    }

    /// Through every screen that reads a record.
    void Tour() {
        ReturnToLobby(Game());
        for (const char* screen : {"Shop", "Settings", "DailyGifts"}) {
            // A screen whose button is absent is passed over and does not count as a failure.
            if (Game().FindControl(screen)) Game().Tap(screen);
            Game().Wait(1);
            ReturnToLobby(Game());
        }
        StartRound("Seek");
        ReturnToLobby(Game());
    }

    /// Once, not at every try.
    void ExpectToBeTold(std::string_view text) {
        // Both silence and a second report fail the count.
        const Lines errors = log.TakeErrors();
        const auto tells = [text](const std::string& error) { return error.find(text) != error.npos; };
        EXPECT_EQ(std::ranges::count_if(errors, tells), 1) << testing::PrintToString(errors);
    }

    fs::path StoreFile() const { return options.data / "preferences.db"; }

    SavedState sound;
    int coins = 0;
};

TEST_F(DamagedSavesTrial, TheGamePlaysWithAllRecordsDamaged) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        SavedState saved = sound;
        for (auto& [key, record] : saved) {
            // This record is left whole here. The next test spares no key, and so accepts either
            // the menu or the tutorial after the start.
            if (key != "tutorial_hider") record = Damaged(record, damage);
        }
        Install(saved);
        Tour();
        EXPECT_EQ(log.TakeErrors(), Lines{});
    }
}

TEST_F(DamagedSavesTrial, ADamagedRecordIsNamedAndTheOthersAreKept) {
    for (const auto& [key, record] : sound) {
        for (const Damage& damage : std::span(kDamages).first(ShortOrLong(1, std::size(kDamages)))) {
            SCOPED_TRACE(key + ": " + damage.name);
            SavedState saved = sound;
            saved[key] = Damaged(record, damage);
            // A pattern that finds nothing leaves the record as it was, as the list patterns do
            // with a record that has no list.
            if (saved[key] == record) continue;
            // A capture for this try alone, so that a message from an earlier one can't satisfy
            // the check below.
            const LogCapture thisRun;
            Install(saved);
            Game().Until("Menu|Tutorial", 15);
            // Compared before Tour, since playing may change these records rightfully. `at` throws
            // for a missing key, so SetUp has to make the game write all five.
            for (const char* other : {"PlayerData", "Hunter", "Victim", "PowerUpsSaveKey", "SettingsData"}) {
                EXPECT_TRUE(other == key || Saved(other) == sound.at(other)) << other;
            }
            if (ShortOrLong(false, true)) Tour();
            // From here on only an unreadable PlayerData is left. Its damaged text must be found
            // unchanged under the second key, in the long form even after a tour.
            if (key != "PlayerData" || !damage.isUnreadable) continue;
            EXPECT_TRUE(thisRun.Contains("\"PlayerData\" can't be read"));
            EXPECT_EQ(Saved("PlayerData.unreadable"), saved[key]);
        }
    }
}

TEST_F(DamagedSavesTrial, AGarbledStoreIsReadOrSetAsideAndSavingGoesOn) {
    // The remainder by four picks the damage: 0 cuts the file, 1 writes near the head of a page, 2
    // and 3 write anywhere. Four seeds are thus enough to meet each kind.
    for (int seed = 0; seed < ShortOrLong(4, 100); ++seed) {
        SCOPED_TRACE(seed);
        RandomPlayer dice(seed);
        Install(sound);
        // The game is closed first, so that it neither holds the file nor writes to it while the
        // bytes are changed.
        Close();
        const auto size = file_size(StoreFile());
        if (seed % 4 == 0) {
            // Leaves between 1 and size - 1 bytes, so the file is neither emptied nor left whole.
            resize_file(StoreFile(), 1 + dice.Roll(size - 1));
        } else {
            // Opening for input as well keeps the old content, which output alone would cut to
            // nothing. For a page head, rolls of 2 and 50 start the writing at 2 * 4096 + 50 =
            // 8242.
            std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
            // The head of a page, or anywhere.
            file.seekp(seed % 4 == 1 ? dice.Roll(3) * 4096 + dice.Roll(100) : dice.Roll(size));
            // Writes a power of two from 1 to 2048 bytes, which may run past the old end and
            // lengthen the file.
            for (int count = 1 << dice.Roll(12); count > 0; --count) file.put(static_cast<char>(dice.Roll(256)));
        }
        Restart();
        ReturnToLobby(Game());
        if (exists(fs::path(StoreFile()) += ".damaged-1")) ExpectToBeTold("is damaged");

        // The wallet may differ from the one in `sound` after the damage. What counts is that it
        // outlives another start, and that this start logs no error.
        const std::string wallet = Saved("PlayerData");
        Restart();
        Game().Until("Menu", 15);
        EXPECT_EQ(Saved("PlayerData"), wallet);
        EXPECT_EQ(log.TakeErrors(), Lines{});
    }
}

TEST_F(DamagedSavesTrial, WithNoFolderToWriteToTheGamePlaysAndSaysSo) {
    // A regular file can't be a parent folder, so creating this path fails even for root.
    options.data = StoreFile() / "under a file";
    Restart();
    Tour();
    ExpectToBeTold("will not be saved");
}

TEST_F(DamagedSavesTrial, AFolderThatCannotBeWrittenIsStillRead) {
    Close();
    permissions(options.data, fs::perms::owner_write, fs::perm_options::remove);
    if (access(options.data.c_str(), W_OK) == 0) GTEST_SKIP() << "no folder is closed to root";
    Restart();
    Game().Until("Menu", 15);
    EXPECT_EQ(Look().coins, coins);
    Tour();
    // A shorter text than in the neighbouring tests, which matches both "will not be saved" and
    // "could not be saved".
    ExpectToBeTold("be saved");
    // Entries can be removed from a folder only while it is writable, so the permission is given
    // back.
    permissions(options.data, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(DamagedSavesTrial, OnAFullDiskProgressIsReadAndIsSavedOnceThereIsRoom) {
    Close();
    // Held in an optional so that the shortage can end in mid-test, and built in place because a
    // temporary's destructor would lift the limit.
    std::optional<FullDisk> fullDisk(std::in_place);
    Restart();
    Tour();
    const int coinsThen = Look().coins;
    // The game is still running when room returns. No coins are earned between here and the
    // restart, so the last check shows that progress made during the shortage was kept and written
    // later.
    fullDisk.reset();
    EXPECT_GE(coinsThen, coins);
    ExpectToBeTold("could not be saved");

    Restart();
    Game().Until("Menu", 15);
    EXPECT_EQ(Look().coins, coinsThen);
}

}  // namespace
}  // namespace keyhole::test
