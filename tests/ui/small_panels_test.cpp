/*
 * Checks small panels and a fading background by the text they show, the taps they accept and
 * their alpha over time, on a canvas laid out by each test.
 */
#include "ui/unwired/small_panels.h"

#include "ui/screen_world.h"

namespace keyhole::ui {
namespace {

struct SmallPanels : testing::Test, test::ScreenWorld {};

TEST_F(SmallPanels, TheyShowTheLevelAndStartTheGameUnlessLocked) {
    LoadCanvas(R"([{name: Shared, Label: {}, SharedPanel: {name: Shared, levelText: .}},
                   {name: Debug, CanvasGroup: {}, DebugPanel: {name: Game},
                    children: [{name: First, PlainButton: {}, FirstGameTutorialPanel: {startGameButton: .}}]}])");
    int starts = 0;
    Get<SharedPanel>("Shared").UpdateLevel(12);
    Get<FirstGameTutorialPanel>("First").SetStartGameAction([&] { ++starts; });

    Tap("First");
    // First is a child of Debug, so locking the parent has to stop the second tap, and starts
    // stays at 1.
    Get<DebugPanel>("Debug").Lock();
    Tap("First");

    EXPECT_EQ(Get<Label>("Shared").text, "LEVEL 12");
    EXPECT_EQ(starts, 1);
}

TEST_F(SmallPanels, ABackgroundFadesInFromNothing) {
    LoadCanvas(R"([{name: Shade, active: false, Image: {},
                    FadeBackground: {background: ., fadeDuration: 1, targetValue: 0.8, easing: Linear}}])");
    const Image& image = Get<Image>("Shade");

    Get<FadeBackground>("Shade").Show();
    Wait(0.5f);
    // A linear fade from 0 to 0.8 is at 0.4 half way; one that began at full alpha would be at
    // 0.9.
    EXPECT_NEAR(image.color.a, 0.4f, 0.02f);
    Wait(1);
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    EXPECT_TRUE(IsShown("Shade"));
}

}  // namespace
}  // namespace keyhole::ui
