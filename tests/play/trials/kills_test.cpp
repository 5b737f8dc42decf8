/*
 * Kills the game at random moments and checks that the next start has at least what the killed one
 * had gained. A forked child plays at random while its Witness writes the current gains into
 * shared memory at the end of each frame. The parent waits for a number of frames, kills the child
 * and reads that memory. It then opens the same save itself and compares the two counts.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "drive/autoplay/rounds.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/levels_progression_storage.h"
#include "flow/states/game_states_manager.h"
#include "flow/wallet/player_data_storage.h"
#include "meta/skins/shop_data_storage.h"
#include "play/trials/random_player.h"
#include "play/trials/trial.h"

namespace keyhole::test {
namespace {

using mechanics::ConsumableType;

// Several kills strike the same save in turn, so each start has to cope with what the former kills
// left behind.
constexpr int kKillsOfOneSave = 10;
// A minute of play at the trial's 20 frames a second.
constexpr int kMostFrames = 1200;

/// What play can only add to. Coins and keys count together with the prices of what they have bought, so a price
/// that was saved without its goods shows as a loss.
enum class Gain { CoinsWorth, KeysWorth, Skins, Victories };
using Gains = std::array<int, engine::kEnumCount<Gain>>;

// Buying a skin for 500 turns 20000 coins into 19500 plus a skin worth 500, so the sum stays. If
// only the payment had been saved, it would be 19500.
Gains CountGains() {
    const auto& wallet = drive::Service<flow::PlayerDataStorage>();
    const auto& shop = drive::Service<meta::ShopDataStorage>();
    int coins = wallet.GetValue(ConsumableType::Coins), keys = wallet.GetValue(ConsumableType::Key);
    int skins = 0, victories = 0;
    for (const auto category : {meta::ItemCategory::Hunter, meta::ItemCategory::Victim}) {
        victories += drive::Service<flow::LevelsProgressionStorage>().GetLevelsCompletedCount(category);
        for (int id = 0; id < shop.Count(category); ++id) {
            const meta::ShopItemData& skin = *shop.GetShopItemData(category, id);
            if (!shop.IsItemPurchased(skin.name)) continue;
            ++skins;
            // Skins unlocked in other ways count as skins but add no coins, since none were paid
            // for them.
            if (skin.unlockShopItemCondition == meta::UnlockShopItemCondition::Currency) coins += skin.unlockPrice;
        }
    }
    const auto& chapters = drive::Service<flow::LevelsSettings>().sets;
    // Chapters are taken as unlocked in order, and the count ends at the first locked one.
    for (int index = 0; drive::Service<flow::ChaptersLevelsDataHolder>().IsChapterUnlocked(index); ++index) {
        keys += chapters[index]->keyToUnlockCount;
    }
    return {coins, keys, skins, victories};
}

/// In memory that outlasts the killed process.
struct Testimony {
    // Atomic because the parent polls it while the child counts.
    std::atomic<int> frames;
    Gains gains;
};

class Witness : public engine::System {
public:
    explicit Witness(Testimony* testimony) : _testimony(testimony) {}

    void Run(engine::Phase phase) override {
        if (phase != engine::Phase::FrameEnd) return;
        // Until the manager exists there is nothing to count. The frame still counts and the gains
        // stay zero, so a kill during the start demands nothing of the next one.
        if (flow::GameStatesManager::Instance) _testimony->gains = CountGains();
        ++_testimony->frames;
    }

private:
    Testimony* _testimony;
};

class KillsTrial : public Playing {
protected:
    /// Plays in a process of its own, kills that after so many frames and a bit, and gives what had been gained.
    Gains PlayAndKill(RandomPlayer& player, int frames) {
        // Mapped before the fork and shared, so both processes see the same pages. In a private
        // mapping the child's writes would stay its own.
        void* shared = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto* testimony = new (shared) Testimony{};
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process to play in");
        // The child must never come back from here, or it would run the rest of the tests as a
        // second copy.
        if (child == 0) PlayForEver(player, testimony);

        int status = 0;
        while (testimony->frames < frames) {
            // Zero means that the child is still running. Without this check a crash in the child
            // would leave the parent waiting for frames that never come.
            if (waitpid(child, &status, WNOHANG) != 0) throw std::runtime_error("the game died by itself");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Up to 20 ms more, so that the kill can land in the middle of a frame or a write. The
        // child rolls its own copy of the dice, so its play does not alter this roll.
        std::this_thread::sleep_for(std::chrono::microseconds(player.Roll(20'000)));
        kill(child, SIGKILL);
        // Waits until the child is gone, after which the gains can't change any more.
        waitpid(child, &status, 0);
        const Gains gains = testimony->gains;
        munmap(shared, sizeof(Testimony));
        return gains;
    }

private:
    // With `noexcept` an exception ends the child instead of unwinding into its copy of the test,
    // and the parent notices the death.
    [[noreturn]] void PlayForEver(RandomPlayer& player, Testimony* testimony) noexcept {
        // The loop below has no end, so the child is made to die with its parent.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Restart();
        Game().GetWorld().Add<Witness>(testimony);
        for (;;) player.Play(Game(), 60);
    }
};

TEST_F(KillsTrial, TheGameStartsAgainWithAllThatItHadGained) {
    options.fps = 20;
    for (int kill = 0; kill < ShortOrLong(6, 200); ++kill) {
        SCOPED_TRACE(kill);
        if (kill % kKillsOfOneSave == 0) {
            Install(Riches());
            drive::SaveProgressUpTo(5);
        }
        // Closed before the fork, so that the child does not inherit a running game and only one
        // process uses the save.
        Close();
        RandomPlayer player(kill);
        options.seed = kill;
        options.today = std::chrono::sys_days(options.today) + std::chrono::days(1);
        // Every fifth dies while it starts.
        const Gains before = PlayAndKill(player, kill % 5 == 4 ? player.Roll(4) : player.Roll(kMostFrames));

        Restart();
        Game().Until("Menu", 15);
        const Gains after = CountGains();
        for (std::size_t i = 0; i < after.size(); ++i) {
            // More is allowed, since the child may have gained and saved something after its last
            // count.
            EXPECT_GE(after[i], before[i]) << engine::EnumName(static_cast<Gain>(i));
        }
        ReturnToLobby(Game());
        EXPECT_EQ(log.Warnings(), Lines{});
    }
}

}  // namespace
}  // namespace keyhole::test
