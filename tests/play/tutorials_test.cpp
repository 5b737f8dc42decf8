/*
 * Plays the tutorials from saved states chosen for each test, and checks the texts, the controls
 * and the records that they leave. Fresh installs go through the boot screen and the lesson in
 * hiding, while one test swaps in a lesson in seeking. The last two start in the lobby and cover
 * the tutorial for unlocking a chapter, both when it should appear and when it should not.
 */
#include "engine/scene/scene.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

class Tutorials : public Playing {
protected:
    // Waits up to `patience` seconds for the text, so a false answer takes that long.
    bool Shows(std::string_view text, float patience = 1) {
        return Game().WaitFor([&] { return Look().Shows(text); }, patience);
    }

    void StartTutorial() {
        Install();
        Game().Until("Tutorial", 10);
        Game().WaitFor([this] { return Game().FindControl("LookArea").has_value(); }, 5);
    }

    // The first chapter with its five levels in state 2. Together with exactly five keys this
    // brings up the chapter tutorial.
    static SavedState::value_type FirstChapterWon() {
        return {"UnlockedChapters",
                R"({"Chapters":[{"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},{"state":2}]}]})"};
    }
};

TEST_F(Tutorials, AFreshInstallPlaysThroughToTheLobbyAndOnIntoARound) {
    StartTutorial();
    EXPECT_TRUE(Shows("Look around"));
    Game().SetAutoplay(true);
    EXPECT_TRUE(Shows("Finish both tasks", 10));
    EXPECT_TRUE(Shows("You have the key!", 60));
    EXPECT_EQ(Look().tasks.done, 2);
    Game().Until("TutorialVictory", 30);
    Game().SetAutoplay(false);
    EXPECT_EQ(Saved("tutorial_hider"), "1");

    Game().Tap("Continue");
    AwaitLobby();
    // The tutorial must not be reported as a level.
    EXPECT_TRUE(Events("level_start", {}).empty());
    StartRound("Hide");
    const drive::GameLook round = Look();
    EXPECT_EQ(round.tasks.total, 3);
    // The key found in the tutorial must not carry over into the first round.
    EXPECT_FALSE(round.player.hasKey);
    EXPECT_FALSE(round.Shows("You have the key!"));
    EXPECT_TRUE(round.HasControl("Joystick") && round.HasControl("PowerUp0"));

    // Restarted in the middle of a round, the game has to open in the lobby and not in the
    // tutorial again.
    Restart();
    AwaitLobby();
}

TEST_F(Tutorials, ALessonInSeekingHasVictimsThatKeepWalkingTheirPoints) {
    Install();
    // Put in place before the tutorial is awaited, so that the lesson is built from this template
    // with the player as hunter.
    Game().GetWorld().GetContent().Put("templates/main/tutorial.yaml", R"(
name: Tutorial
TutorialController:
  victimsStateMachine: animations/bot-tutorial
  parts: [{role: Hunter, sceneName: Level_Tutorial_Victim, saveKey: tutorial_seeker}])");
    Game().Until("Tutorial", 10);
    ASSERT_EQ(Look().role, "Hunter");
    Game().SetAutoplay(true);
    const auto walked = [this](const std::vector<std::vector<float>>& from) {
        int moved = 0;
        // Counts the bots that are not exactly where they were. Bots are matched by index, so
        // there must be at least as many now as in `from`.
        for (std::size_t i = 0; i < from.size(); ++i) moved += Look().bots[i].position != from[i] ? 1 : 0;
        return moved;
    };
    // Bots may stand idle at first, and the stretches below would count that as a failure.
    Game().WaitFor([this] { return Look().bots.front().state != "Idle"; }, 20);

    for (int stretch = 0; stretch < 4; ++stretch) {
        std::vector<std::vector<float>> from;
        for (const drive::GameLook::Bot& bot : Look().bots) from.push_back(bot.position);
        Game().Wait(5);
        // Autoplay may finish the lesson early, after which there is no walking left to check.
        if (Look().state != "Tutorial") break;
        // The message names the start of the stretch: the third one begins after 10 s.
        EXPECT_GT(walked(from), 0) << "after " << 5 * stretch << " s";
    }
    Game().Until("TutorialVictory", 90);
    EXPECT_EQ(Saved("tutorial_seeker"), "1");
}

TEST_F(Tutorials, TheBootScreenStaysForTwoSeconds) {
    Install();
    // The two waits enclose the two seconds: at 1.9 s there are no controls yet, and at 2.2 s the
    // boot scene must be gone.
    Game().Wait(1.9f);
    EXPECT_TRUE(Look().controls.empty());
    Game().Wait(0.3f);
    EXPECT_FALSE(Game().GetWorld().GetScenes().Find("LoadGame"));
}

TEST_F(Tutorials, EachStepWaitsForItsInputAndTheKeysDoForTheStick) {
    StartTutorial();
    // Five seconds without input must not move the lesson on.
    Game().Wait(5);
    EXPECT_TRUE(Shows("Look around"));
    Game().Touch(engine::TouchPhase::Down, 0, {900, 400});
    Game().Touch(engine::TouchPhase::Move, 0, {960, 400});
    Game().Touch(engine::TouchPhase::Up, 0, {960, 400});
    Game().Wait(5);
    // The slide completes the first step, and the lesson then waits for the next input in the same
    // way.
    EXPECT_TRUE(Shows("W, A, S, D"));
    EXPECT_FALSE(Shows("Look around"));

    const std::vector<float> start = Look().player.position;
    // The key stays down, so the player is still walking when the positions are compared.
    Game().Key(engine::Key::W, true);
    EXPECT_TRUE(Shows("Finish both tasks"));
    EXPECT_NE(Look().player.position, start);

    // An unfinished tutorial is not remembered, so the game begins again at the first step, where
    // looking around is the only control.
    Restart();
    Game().Wait(5);
    EXPECT_EQ(Look().controls, Lines{"LookArea"});
}

TEST_F(Tutorials, FiveKeysLeadToTheSecondChapterOnce) {
    StartInLobby({FirstChapterWon(), Wallet(0, 5)});
    // While this tutorial runs, the one button that it wants pressed is the only control.
    EXPECT_EQ(Look().controls, Lines{"NextChapter"});
    Game().Tap("NextChapter");
    EXPECT_EQ(Look().controls, Lines{"UnlockChapter"});
    Game().Tap("UnlockChapter");
    EXPECT_TRUE(Shows("Unlocked!"));
    Game().Tap("ChapterUnlocked");

    EXPECT_EQ(Look().keys, 0);
    EXPECT_EQ(Saved("IsUnlockNewChapterTutorialCompletedKey"), "1");
    Restart();
    AwaitLobby();
    StartRound("Hide");
    // The first chapter has five levels, so the round after the unlocking is level 6.
    EXPECT_EQ(Look().level, 6);
    EXPECT_EQ(Look().tasks.total, 4);
}

TEST_F(Tutorials, TheChapterTutorialStaysAwayUnlessEverythingFits) {
    // Each case misses one condition: six keys instead of five, no chapter won, or the tutorial
    // already done. The lobby must then offer its round button as usual.
    const SavedState cases[] = {
        {FirstChapterWon(), Wallet(0, 6)},
        {Wallet(0, 5)},
        {FirstChapterWon(), Wallet(0, 5), {"IsUnlockNewChapterTutorialCompletedKey", "1"}},
    };
    for (const SavedState& saved : cases) {
        StartInLobby(saved);
        EXPECT_TRUE(Look().HasControl("Hide"));
    }
}

}  // namespace
}  // namespace keyhole::test
