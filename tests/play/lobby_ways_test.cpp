/*
 * Drives the menu by direct calls and by taps, to check what becomes of colliding requests, a
 * level that can't load, a tutorial left early and a finished chapter. Each test first starts its
 * own game through the base fixture, because the services it then reaches into belong to that
 * running game. Results are read back from the look of the game, its saved values and the captured
 * log.
 */
#include "core/events/gameplay_events.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/menu_state.h"
#include "flow/tutorial/tutorial_panel.h"
#include "flow/unwired/seek_play_proposal.h"
#include "play/playing.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::test {
namespace {

class LobbyWays : public Playing {
protected:
    flow::MenuState& Lobby() const {
        return *Service<flow::GameStatesManager>().GetState<flow::MenuState>(flow::GameStateName::Menu);
    }
};

TEST_F(LobbyWays, OnlyTheFirstOfSeveralRequestsIsTakenAndNoneFromALockedChapter) {
    StartInLobby();
    Service<flow::ChaptersNavigation>().NextChapter();
    Lobby().StartHide();
    EXPECT_EQ(Look().state, "Menu");
    // NextChapter moved the lobby on, yet the saved index is still 0: looking at a locked chapter
    // doesn't store it as the current one.
    EXPECT_TRUE(Saved("UnlockedChapters").starts_with(R"({"currentChapterIndex":0,)"));

    Service<flow::ChaptersNavigation>().PreviousChapter();
    Lobby().StartSeek();
    Lobby().StartHide();
    // No frame runs between these three calls, so the later two reach a lobby that has already
    // taken the first.
    Lobby().OpenShop();
    Game().Tap("Skip");
    Game().Until("StartSeekGameplay", 2);
    EXPECT_FALSE(Game().GetWorld().GetScenes().Find("Shop"));
}

TEST_F(LobbyWays, ALevelWhoseSceneIsMissingLeadsBackToAUsableLobby) {
    StartInLobby();
    // A reference into the live settings: the write changes what the game loads next, and the real
    // name must be put back before the second round.
    std::string& scene = Service<flow::LevelsSettings>().sets[0]->levels[0].sceneName;
    const std::string real = std::exchange(scene, "nowhere");
    Game().Tap("Hide");
    AwaitLobby();
    // Taking the one expected error out of the log keeps it from failing the test.
    EXPECT_EQ(log.TakeErrors().size(), 1);

    scene = real;
    StartRound("Hide");
}

TEST_F(LobbyWays, ATutorialThatIsLeftHearsOfNoMoreKeys) {
    Install();
    Game().Until("Tutorial", 10);
    Service<flow::GameStatesManager>().ToLobby();
    // Raised by hand after the tutorial is gone: a listener still attached would switch on the
    // last task's text.
    Service<core::GameplayEvents>().KeyDropped.Raise();

    auto& hints = Service<flow::TutorialPanel>();
    hints.SetActive(true);
    EXPECT_FALSE(hints.victimLastTaskText->IsActive());
}

TEST_F(LobbyWays, AFinishedChapterProposesSeekingOnceForAnAd) {
    StartInLobby(
        {{"UnlockedChapters",
          R"({"Chapters":[{"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},{"state":2}]}]})"}});
    flow::SeekPlayProposal proposal(Service<ui::PanelsHolder>(), Service<flow::SeekPlayAdReward>(),
                                    Service<flow::ChaptersLevelsDataHolder>());
    ASSERT_TRUE(proposal.TryActivate());
    Game().Wait(3);
    Game().Tap("StartSeeking");
    WatchAd();
    Game().Tap("Skip");
    Game().Until("StartSeekGameplay", 2);
    EXPECT_EQ(Saved("SeekPlayProposalKey"), "0");
    EXPECT_FALSE(proposal.TryActivate());
}

}  // namespace
}  // namespace keyhole::test
