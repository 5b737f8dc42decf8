/*
 * Plays rounds of the real game to check who wins, when the key appears and how many keys the
 * level pays. The fixture brings the game to its menu, and a test picks a side, hands out tasks,
 * catches and the end of time as direct events or damage, then returns to the menu to read the
 * keys. Two gameplay events are written into one string, so their order can be compared. Progress
 * carries over from round to round within a test.
 */
#include "characters/bots/enemy.h"
#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "drive/autoplay/rounds.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_items_holder.h"
#include "support/test_world.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::flow {
namespace {

/// The real first level, whose tasks, catches and time the test hands out itself.
class RoundRules : public testing::Test {
protected:
    RoundRules() {
        drive::SaveProgressUpTo(1);
        game.Until("Menu", 10);
        // Changed while the menu is up, before a round is started from it.
        LevelsSet& chapter = *Service<LevelsSettings>().sets[0];
        chapter.tasksToComplete = 5;
        chapter.hasAdditionalGoal = true;
        Events().KeyDropped.Add(&owner, [this] { heard += "dropped "; });
        Events().LevelPassed.Add(&owner, [this] { heard += "passed "; });
    }

    template <class T>
    T& Service(std::string_view id = {}) {
        return *game.GetWorld().Services().Find<T>(id);
    }
    core::GameplayEvents& Events() { return Service<core::GameplayEvents>(); }
    characters::Player& Player() { return Service<characters::Player>(); }

    // Goes from the menu into play. Of the bots just the victims stay active, so no hunter among
    // them can interfere with what the test sets up.
    void Start(std::string_view side) {
        game.Tap(side);
        game.Tap("Skip");
        game.Until("Gameplay", 10);
        for (const auto& bot : Bots()) bot->SetActive(bot->role == characters::UnitRole::Victim);
    }
    static const std::vector<Ref<characters::Enemy>>& Bots() { return PlayersHolder::Instance->Enemies; }

    // Reports the first task over and over; each report counts as one more task done.
    void FinishTasks(int count) {
        const auto& tasks = Service<LevelsManager>().CurrentLevel->repairItemsHolder->ItemsToRepair;
        while (count-- > 0) Events().RepairFinished.Raise(tasks[0]);
        game.Wait(1);
    }
    // A slot is the bot's place in the list of enemies. The damage is dealt in the player's name,
    // so it counts as the player's catch.
    void Catch(std::initializer_list<int> slots) {
        for (const int slot : slots) {
            Bots()[slot]->TakeDamage(Player().GetTransform(), 100);
            game.Wait(0.1f);
        }
    }
    // Raises the timer's event instead of waiting for the time to pass.
    void RunOutOfTime() { Service<ui::CountdownTimer>("GameplayTimer").Finished.Raise(); }
    // Needs a result screen with a Menu button. The number it returns is the player's total, not
    // what the last round brought.
    int KeysAfterTheResult() {
        game.Tap("Menu");
        game.Until("Menu", 10);
        return game.Look().keys;
    }

    test::LogCapture log;
    drive::Driver game;
    engine::Referable owner;
    std::string heard;
};

TEST_F(RoundRules, TheLastTaskBringsBothKeysWhichALevelPaysOnlyOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        Start("Hide");
        // The events of the visit before are still in the string.
        heard.clear();
        FinishTasks(4);
        // Four of five tasks bring neither event; the fifth drops the key and passes the level.
        EXPECT_EQ(heard, "");
        FinishTasks(1);
        EXPECT_EQ(heard, "dropped passed passed ");
        EXPECT_TRUE(Player().HasKey);

        Events().HiddenRoomEntered.Raise();
        // 2 after both visits: the second round goes the same way but adds no keys.
        EXPECT_EQ(KeysAfterTheResult(), 2);
    }
}

TEST_F(RoundRules, ASixthTaskIsCountedWithoutASlot) {
    Start("Hide");
    FinishTasks(6);

    // There are five slots for tasks, so the sixth raises the count without a slot to mark, and
    // the total stays at 5.
    EXPECT_EQ(Service<GameResultTracker>().TasksCompletedCount, 6);
    EXPECT_EQ(Service<GameResultTracker>().TotalTasksCount, 5);
}

TEST_F(RoundRules, AVictimWhoPlaysOnIsInvisibleAndKeepsTheKey) {
    Start("Hide");
    FinishTasks(5);
    RunOutOfTime();
    // Taking the reward after the time is up continues the round instead of ending it.
    game.Tap("Reward");
    game.Until("ContinueGameplay", 6);

    EXPECT_TRUE(Player().isInvisible);
    EXPECT_TRUE(Player().HasKey);
    Events().HiddenRoomEntered.Raise();
    EXPECT_EQ(KeysAfterTheResult(), 2);
}

TEST_F(RoundRules, AHunterNeedsThreeCatchesAndTheCarrierForTheKey) {
    Start("Seek");
    // Two catches are too few. They are marked by the slot of the bot caught, not in the order of
    // the catches, so 1 and 4 are set.
    Catch({4, 1});
    RunOutOfTime();
    EXPECT_EQ(game.Look().state, "TimeIsUpGameOver");
    EXPECT_EQ(Service<GameResultTracker>().TasksCompleted, (std::array{false, true, false, false, true}));
    EXPECT_EQ(KeysAfterTheResult(), 0);

    Start("Seek");
    Catch({0, 1, 2, 3});
    // The first round left the string empty. Here the level is passed first, then the key drops
    // and goes to the last victim still free, in slot 4.
    EXPECT_EQ(heard, "passed dropped ");
    EXPECT_TRUE(Bots()[4]->HasKey);
    RunOutOfTime();
    EXPECT_EQ(game.Look().state, "Victory");
    // The round is won, but the carrier got away, so it pays no keys.
    EXPECT_EQ(KeysAfterTheResult(), 0);

    Start("Seek");
    // Catching the carrier as well ends the round at once, with no need for the time to run out,
    // and brings both keys.
    Catch({0, 1, 2, 3, 4});
    EXPECT_EQ(game.Look().state, "Victory");
    EXPECT_EQ(KeysAfterTheResult(), 2);
}

}  // namespace
}  // namespace keyhole::flow
