/*
 * Works the settings window by taps and touches, then checks both the save and what the engine
 * really uses. The helpers read the mixer and the haptics directly, so a setting that is saved but
 * not applied fails the test.
 */
#include "engine/audio/audio.h"
#include "engine/platform/haptics.h"
#include "play/playing.h"
#include "ui/settings/settings_view.h"

namespace keyhole::test {
namespace {

using engine::TouchPhase;

struct Settings : Playing {
    float Volume() const { return Game().GetWorld().Use<engine::Audio>().Mixer().GetFloat("Volume").value(); }
    bool Vibrates() const { return Game().GetWorld().Use<engine::Haptics>().enabled; }
    ui::SettingsView& View() const { return *Game().GetWorld().Services().Find<ui::SettingsView>(); }
};

TEST_F(Settings, NothingIsSavedUntilSomethingChanges) {
    StartInLobby();

    Game().Tap("Settings");
    Game().Tap("Close");

    EXPECT_FALSE(View().GetObject().IsActive());
    // Opening and closing the window must not write the defaults.
    EXPECT_EQ(Saved("SettingsData"), "");
    EXPECT_EQ(Volume(), 0);
    EXPECT_TRUE(Vibrates());
}

TEST_F(Settings, EachChangeIsAppliedAndSavedAtOnceAndOutlastsARestart) {
    StartInLobby();
    Game().Tap("Settings");

    Game().Tap("Sound");
    EXPECT_EQ(Saved("SettingsData"), R"({"soundOn":false,"vibrationOn":true,"sensitivity":0.5})");
    // The mixer stands at 0 with sound on and at -80 with it off.
    EXPECT_EQ(Volume(), -80);
    Game().Tap("Vibration");
    EXPECT_FALSE(Vibrates());
    Game().Wait(0.5f);
    Game().Touch(TouchPhase::Down, 0, Game().FindControl("Sensitivity").value());
    // The finger is not lifted, so the save must follow from the move alone. Dragging to the
    // corner of the screen ends at 0.0.
    Game().Touch(TouchPhase::Move, 0, {0, 0});
    EXPECT_EQ(Saved("SettingsData"), R"({"soundOn":false,"vibrationOn":false,"sensitivity":0.0})");

    Restart();
    AwaitLobby();
    EXPECT_EQ(Volume(), -80);
    EXPECT_FALSE(Vibrates());
    // The window has not been opened since the restart, so the toggle's own flag is asked,
    // whatever its parents' state.
    EXPECT_FALSE(View().soundToggle->on->IsActiveSelf());
    EXPECT_EQ(View().inputFillBar->fillImage->fillAmount, 0);
}

}  // namespace
}  // namespace keyhole::test
