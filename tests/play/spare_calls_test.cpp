/*
 * Calls methods directly on services and states to show that they work although no button leads to
 * them here. Each test first brings the game to a fitting state, through the lobby, a round or a
 * prepared save. It then makes the call and checks its effect on the state, the stored counts, the
 * events or the chapter flag. The fourth test differs: it plays a round to victory and looks for
 * the same flag that the third sets by hand.
 */
#include "characters/player/player.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/gameplay_states.h"
#include "flow/states/start_game_power_ups_selection_state.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "mechanics/unwired/level_colors.h"
#include "play/playing.h"
#include "ui/unwired/kit/locations_progress_bar.h"

namespace keyhole::test {
namespace {

using flow::GameStateName;

/// Calls that the game makes nowhere yet, made from the states where they belong.
class SpareCalls : public Playing {
protected:
    template <class State>
    State& StateOf(GameStateName name) const {
        // The name picks the state and the type says what it is taken for, so the two must belong
        // together. The result is used unchecked.
        return *Service<flow::GameStatesManager>().GetState<State>(name);
    }
};

TEST_F(SpareCalls, TheOfferGrantsTheChosenPowerUpWithoutAnAdAndMovesOn) {
    StartInLobby();
    Game().Tap("Hide");
    // The offer must be on screen before its reward is taken, as GetReward acts on the choice that
    // is open.
    ASSERT_TRUE(Game().WaitFor([this] { return Game().FindControl("Offer0").has_value(); }, 5));

    StateOf<flow::StartGamePowerUpsSelectionState>(GameStateName::StartGamePowerUpsSelection).GetReward();
    // One second is enough, because no ad stands between the reward and the next state.
    Game().Until("StartHideGameplay", 1);

    EXPECT_EQ(Service<mechanics::PowerUpsDataStorage>().GetCount(mechanics::PowerUpType::Speed), 2);
}

TEST_F(SpareCalls, TheExtraSecondsCanReportTheLevelsStartAgain) {
    StartInLobby();
    StartRound("Seek");
    ASSERT_EQ(Events("level_start", {"level_number"}), Lines{"1"});

    // The round is still in its normal course; the state is used without being entered, so just
    // the event is repeated.
    StateOf<flow::ContinueGameplayState>(GameStateName::ContinueGameplay).TrackStartEvent();

    EXPECT_EQ(Events("level_start", {"level_number"}), (Lines{"1", "1"}));
}

TEST_F(SpareCalls, ANewChapterIsNotedOnlyOnTheLastLevelThatIsOpenButNotWon) {
    // Index 4 is the last of five levels. The first case has it open and not won, which notes a
    // new chapter. In the second it is already won, and in the third the current level is the
    // second one, so neither does.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Chapters":[{"currentLevelIndex":4,"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},)"
         R"({"state":1}]}]})",
         true},
        {R"({"Chapters":[{"currentLevelIndex":4,"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},)"
         R"({"state":2}]}]})",
         false},
        {R"({"Chapters":[{"currentLevelIndex":1,"levelSaveData":[{"state":2},{"state":1}]}]})", false},
    };
    for (const auto& [progress, isNew] : cases) {
        SCOPED_TRACE(progress);
        StartInLobby({{"UnlockedChapters", progress}});
        auto& navigation = Service<flow::ChaptersNavigation>();

        // Called straight after the start, with no round played, so the flag depends on the saved
        // progress alone.
        navigation.TryUnlockNewChapter();

        EXPECT_EQ(navigation.IsNewChapterUnlocked, isNew);
    }
}

TEST_F(SpareCalls, AFirstVictoryOnAChaptersLastLevelNotesTheNewChapter) {
    const char* lastLevelOpen =
        R"({"Chapters":[{"currentLevelIndex":4,"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},)"
        R"({"state":1}]}]})";
    for (const auto& [progress, isNew] : {std::pair{lastLevelOpen, true}, std::pair{"", false}}) {
        // The victory itself must set the flag here, without a call to TryUnlockNewChapter from
        // the test.
        PlayTo("Victory", "Hide", true, {{"UnlockedChapters", progress}});
        EXPECT_EQ(Service<flow::ChaptersNavigation>().IsNewChapterUnlocked, isNew) << progress;
    }
}

TEST_F(SpareCalls, TheClosestVictimIsThePlayerOnlyWhileThatIsAllowed) {
    StartInLobby();
    StartRound("Hide");
    // Fetched after StartRound, since the units belong to a running round.
    flow::PlayersHolder& units = *flow::PlayersHolder::Instance;
    const characters::Player& player = Service<characters::Player>();

    for (const bool canSelectPlayer : {true, false}) {
        units.canSelectPlayer = canSelectPlayer;
        // The search starts from the player's own position, at distance zero, so the player must
        // win it whenever allowed. With the flag off, the answer has to be another unit.
        const characters::Unit* closest = units.FindClosestVictim(player.Position(), nullptr);

        ASSERT_NE(closest, nullptr);
        EXPECT_EQ(closest == &player, canSelectPlayer);
        // The second argument is the unit to leave out: given the closest, the search must not
        // return it again.
        EXPECT_NE(units.FindClosestVictim(player.Position(), closest), closest);
    }
}

TEST_F(SpareCalls, TheLevelServicesHoldAProgressBarLoaderAndColoursThatChangeNothingYet) {
    StartInLobby();
    const auto* loader = Game().GetWorld().Services().Find<ui::LocationsProgressLoader>();
    const auto* colors = Game().GetWorld().Services().Find<mechanics::ColorsController>();
    // Both are used below, so the test stops here if either is missing.
    ASSERT_TRUE(loader && colors);

    colors->UpdateColors(3);

    EXPECT_FALSE(loader->IsLoaded);
    // A round still starts after the colour call, which shows that the call did not disturb the
    // level.
    StartRound("Hide");
}

}  // namespace
}  // namespace keyhole::test
