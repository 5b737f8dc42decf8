/*
 * Measures how long a result screen holds one thing back after another, in game frames and not by
 * the wall clock. Each parameter names a pause and its expected seconds. Reach plays a round up to
 * the point before the pause, then Act does what starts it and returns two conditions, one for the
 * start and one for the end. The test waits for the first and counts frames until the second
 * holds, so Act has to run after Reach, on the screen that Reach left open.
 */
#include "characters/player/player.h"
#include "flow/results/result_panel_configurator.h"
#include "play/playing.h"
#include "ui/arrows/arrows_view.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTaskCoins = 30;

enum class Pause {
    LobbyAfterLossCoins,
    LobbyAfterVictoryCoins,
    LobbyAfterBoughtKey,
    VictoryScreen,
    DoorArrowInExtraTime
};

/// How long a result screen lets one thing follow another.
struct Timing {
    Pause pause;
    float seconds;
};

using Mark = std::function<bool()>;

class ResultTimings : public Playing, public testing::WithParamInterface<Timing> {
protected:
    characters::Player& Player() const { return Service<characters::Player>(); }
    const ui::ClosestTargetIndicatorView& DoorArrow() const { return *Player().indicator->arrowsView->doorArrow; }

    void Reach(Pause pause) {
        switch (pause) {
            case Pause::LobbyAfterLossCoins:
            // Both cases need a round that ended because the time ran out; they part in Act, where
            // one leaves for the lobby and the other takes the reward to play on.
            case Pause::DoorArrowInExtraTime: return OutlastTheClockWithTheKey();
            case Pause::LobbyAfterBoughtKey: return PlayTo("GameOver", "Hide", false);
            // So many victories that no skin is left to unlock, and no unlock screen comes first.
            default:
                return PlayTo("Victory", "Hide", true, {{"LevelsProgressionData", R"({"victimCompletedLevels":999})"}});
        }
    }

    /// Does what starts the pause, and gives what marks its start and its end.
    std::pair<Mark, Mark> Act(Pause pause) {
        switch (pause) {
            case Pause::LobbyAfterLossCoins:
            case Pause::LobbyAfterVictoryCoins: return {LeaveWithTaskCoins(), IsIn("Menu")};
            case Pause::LobbyAfterBoughtKey: {
                // Read before the tap, so that the mark compares with the old count: with 2 keys
                // it holds once 3 are shown.
                const int keys = Look().keys + 1;
                Game().Tap("Reward");
                return {[this, keys] { return Look().keys == keys; }, IsIn("Menu")};
            }
            // The round has already reached its victory state here, so the start mark holds at
            // once and the count runs until the panel appears.
            case Pause::VictoryScreen: return {[] { return true; }, [this] { return Look().HasPanel("Victory"); }};
            default:
                // Were the arrow already active, the end mark would hold at once and the expected
                // 0 seconds would prove nothing.
                EXPECT_FALSE(DoorArrow().GetObject().IsActive());
                Game().Tap("Reward");
                return {IsIn("ContinueGameplay"), [this] { return DoorArrow().GetObject().IsActive(); }};
        }
    }

private:
    /// Out of the hunter's sight and holding the key, until the time is up.
    void OutlastTheClockWithTheKey() {
        StartInLobby();
        StartRound("Hide");
        Player().isInvisible = true;
        Game().Key(engine::Key::K, true);
        Game().Key(engine::Key::K, false);
        Game().Until("TimeIsUpGameOver", kRoundSeconds);
    }

    /// Leaves by the plain way, with coins for the tasks to fly first.
    Mark LeaveWithTaskCoins() {
        // Either button may be the way out of this screen, so the wait ends on whichever comes
        // first.
        Game().WaitFor([this] { return Game().FindControl("Menu") || Game().FindControl("NoThanks"); }, 10);
        auto& configurator = Service<flow::ResultPanelConfigurator>();
        configurator.CoinsForTasks = kTaskCoins;
        configurator.CoinsForLevel = kTaskCoins;
        // Taken before the tap, and it adds the 30 once although both fields are set to 30: from
        // 100 coins the mark holds at 130.
        const int total = Look().coins + kTaskCoins;
        Game().Tap(Game().FindControl("NoThanks") ? "NoThanks" : "Menu");
        return [this, total] { return Look().coins == total; };
    }

    Mark IsIn(std::string state) {
        return [this, state = std::move(state)] { return Look().state == state; };
    }
};

TEST_P(ResultTimings, EachPauseLastsItsTime) {
    Reach(GetParam().pause);
    const auto [begins, ends] = Act(GetParam().pause);

    ASSERT_TRUE(Game().WaitFor(begins, 10));
    int frames = 0;
    // The end is checked before each step, so an end that already holds gives 0 frames. The limit
    // of 600 frames, 10 seconds, turns a pause that does not end into a failed comparison instead
    // of a hang.
    for (; !ends() && frames < 600; ++frames) Game().Wait(kFrame);

    // 0.75 seconds are 45 frames, and 44 or 46 still pass.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, GetParam().seconds, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Result, ResultTimings,
                         testing::Values(Timing{Pause::LobbyAfterLossCoins, 0.1f},
                                         Timing{Pause::LobbyAfterVictoryCoins, 0.75f},
                                         Timing{Pause::LobbyAfterBoughtKey, 0.5f + 0.5f},
                                         Timing{Pause::VictoryScreen, 1 + 0.2f},
                                         Timing{Pause::DoorArrowInExtraTime, 0}),
                         [](const auto& each) {
                             // Test names may not hold colons, so just the part after the last one
                             // is kept: "Pause::VictoryScreen" becomes "VictoryScreen". Without a
                             // colon, npos + 1 wraps to 0 and the whole name stays.
                             const std::string_view name = engine::EnumName(each.param.pause);
                             return std::string(name.substr(name.rfind(':') + 1));
                         });

}  // namespace
}  // namespace keyhole::test
