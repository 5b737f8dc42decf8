/*
 * Checks two things shown over a round: the text that tells a player the level is passed, and the
 * transition that covers the screen. The first test raises the gameplay events by hand instead of
 * playing for them, and the second records the transition's callbacks in a string.
 */
#include "core/events/gameplay_events.h"
#include "core/pool/pool_animation.h"
#include "play/playing.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/unwired/small_panels.h"

namespace keyhole::test {
namespace {

class RoundScreen : public Playing {
protected:
    // Lets 0.4 seconds of play pass before it reads the text, so each call also moves the game on.
    bool Announces() {
        Game().Wait(0.4f);
        return Service<ui::PanelsHolder>().GetConcretePanel<ui::GamePanel>()->levelPassedText->GetObject().IsActive();
    }
};

TEST_F(RoundScreen, AHiderPassesTheLevelWithTheKeyAndASeekerWithTheCatches) {
    for (const bool hides : {true, false}) {
        SCOPED_TRACE(hides ? "hiding" : "seeking");
        StartInLobby();
        StartRound(hides ? "Hide" : "Seek");
        auto& events = Service<core::GameplayEvents>();
        ui::GamePanel* panel = nullptr;
        ASSERT_TRUE(Service<ui::PanelsHolder>().TryGetConcretePanel(panel));

        events.KeyDropped.Raise();
        EXPECT_EQ(Announces(), hides);
        // Showing the panel again clears the text, so what the next event brings can be told from
        // what the last one left.
        panel->Show();
        EXPECT_FALSE(Announces());
        events.LevelPassed.Raise();
        EXPECT_EQ(Announces(), !hides);
        Game().Wait(3);
        EXPECT_FALSE(Announces());
    }
}

TEST_F(RoundScreen, ATransitionCallsBackOnceWhileItCoversTheScreen) {
    StartInLobby();
    auto& transition = Service<ui::TransitionPanel>();
    std::string steps;
    const Subscription hearing = transition.OnFade.Subscribe([&] { steps += "faded"; });

    transition.Show([&] { steps += transition.GetObject().IsActive() ? "black, " : "hidden, "; });
    Game().Step();
    // A single step is too early for the callback, so it does not run within Show itself.
    EXPECT_EQ(steps, "");
    Game().Wait(3);

    // One string proves order and number together: a second call would add another "black, ".
    EXPECT_EQ(steps, "black, faded");
    EXPECT_FALSE(transition.GetObject().IsActive());
}

}  // namespace
}  // namespace keyhole::test
