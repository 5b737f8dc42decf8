/*
 * Plays fingers, keys and typed text into loaded canvases and checks what the controls make of
 * them. A test loads its objects, looks its controls up by name, then presses, moves and lifts at
 * screen positions, letting frames pass in between. Clicks are counted through a handler on the
 * control under test, and the count runs on through a whole test. The cases centre on who owns a
 * touch: the button pressed, the scroll view that takes it over, the stick that follows it, or the
 * field being edited.
 */
#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/widgets.h"
#include "support/touch_world.h"

namespace keyhole::engine {
namespace {

using Names = std::vector<std::string>;
using test::IsAt;

// The centre of a 1920 x 1080 screen, where an object without a place of its own ends up.
const Vec2 kMiddle{960, 540};

struct Touches : testing::Test, test::TouchWorld {
    // Looks the button up by name, so the canvas has to be loaded first.
    void CountClicks() {
        Get<PlainButton>("Button").SetClickHandler([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Touches, AClickNeedsAnUndisturbedPressAndRelease) {
    LoadCanvas("[{name: Button, Rect: {size: 100}, PlainButton: {}, CanvasGroup: {}}]");
    CountClicks();
    auto& group = Get<CanvasGroup>("Button");
    // The first slides the finger off the button, the second drops all input, and the others
    // switch the button off in three ways.
    const std::function<void()> disturbances[] = {
        [&] { Move(kMiddle + 200.0f); },     [&] { GetInput().ReleaseAll(); },    [&] { group.SetActive(false); },
        [&] { group.takesTouches = false; }, [&] { group.interactable = false; },
    };
    for (const auto& disturb : disturbances) {
        Press(kMiddle);
        disturb();
        Step();
        // The button is made fit for touches again before the finger lifts over it, so only the
        // memory of the disturbance can hold the click back.
        group.SetActive(true);
        group.takesTouches = group.interactable = true;
        Lift(kMiddle);
        EXPECT_EQ(clicks, 0);
    }

    Press(kMiddle, 1);
    // Finger 1 still holds the button, so the whole tap of the other finger is ignored, and the
    // click comes when finger 1 lifts.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0) << "a second finger on a held button";
    Lift(kMiddle, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AHandlerMayDestroyItsButton) {
    LoadCanvas("[{name: Button, PlainButton: {}}]");
    // The button goes away while its own click is still being handled, so nothing may touch it
    // after the handler returns.
    Get<PlainButton>("Button").SetClickHandler([this] { Get("Button").Destroy(); });

    Tap(kMiddle);
    // The second tap lands where the button was and must find nothing.
    Tap(kMiddle);

    EXPECT_EQ(Controls(), Names{});
}

TEST_F(Touches, OnlyUncoveredControlsAreReachable) {
    // Later siblings lie on top. The blocker is 300 wide, so it hides Covered wholly but leaves
    // 100 free at either end of Peeking. The others fail for reasons of their own: a group that
    // takes no touches, a button that isn't interactable, and one that lies outside its parent's
    // mask.
    LoadCanvas(R"([{name: Covered, Rect: {size: 100}, PlainButton: {}},
                   {name: Peeking, Rect: {size: [500, 100]}, PlainButton: {}},
                   {Rect: {size: 300}, TouchBlocker: {}},
                   {CanvasGroup: {takesTouches: false}, children: [{name: Locked, PlainButton: {}}]},
                   {name: Dead, Rect: {anchor: top, size: 100}, PlainButton: {interactable: false}},
                   {Rect: {anchor: left, size: 100}, Mask: {},
                    children: [{name: Cut, Rect: {at: [200, 0], size: 100}, PlainButton: {}}]}])");

    ASSERT_EQ(Controls(), Names{"Peeking"});
    // The point reported for a partly covered control has to be one where a touch really reaches
    // it, not simply its middle, which is blocked here.
    EXPECT_EQ(GetWidgets().ControlAt(GetWidgets().ReachableControls()[0].point), &Get("Peeking"));
}

TEST_F(Touches, AScrollViewTakesOverFromItsButtonCoastsAndSpringsBack) {
    LoadCanvas(R"([{Rect: {size: 400}, ScrollView: {content: Strip}, children: [
        {name: Strip, Rect: {size: [2400, 400]}, children: [{name: Button, PlainButton: {}}]}]}])");
    CountClicks();
    auto& strip = Get<RectTransform>("Strip");

    Drag(kMiddle, kMiddle + Vec2(4, 0), 2);
    Lift(kMiddle);
    EXPECT_EQ(clicks, 1) << "a slip is still a click";

    Drag(kMiddle, kMiddle + Vec2(180, 50), 6);
    Lift(kMiddle + Vec2(180, 50));
    EXPECT_EQ(clicks, 1);
    // The finger moved 180, so a strip beyond 300 shows that it coasts on after the release.
    TestWorld::Run(0.2f);
    EXPECT_GT(strip.AnchoredPosition().x, 300);

    Drag(kMiddle, kMiddle + Vec2(900, 0), 6);
    Lift(kMiddle + Vec2(900, 0));
    TestWorld::Run(2);
    // The strip is 2400 wide in a view of 400, so centred it can move (2400 - 400) / 2 = 1000
    // either way. It was past 300 before a drag of 900, so it has been pulled too far and must
    // come back.
    EXPECT_TRUE(IsAt(strip.AnchoredPosition(), {1000, 0}, 1));
}

TEST_F(Touches, AFloatingStickCentresUnderTheFingerAndGoesHome) {
    LoadCanvas(R"([{name: Stick, Joystick: {base: Ring, knob: Knob, radius: 100, floating: true},
                    children: [{name: Ring, Rect: {size: 200}, children: [{name: Knob, Rect: {size: 50}}]}]}])");
    auto& stick = Get<Joystick>("Stick");

    Press({200, 200});
    EXPECT_EQ(stick.Distance(), 0);
    Move({500, 600});
    // The finger is (300, 400) from where it went down, a length of 500, so the axes are that
    // offset cut to length 1. The knob stops at the radius of 100: (200 + 60, 200 + 80).
    EXPECT_TRUE(IsAt(stick.Axes(), {0.6f, 0.8f}, 0.001f));
    EXPECT_TRUE(IsAt(CenterOf("Knob"), {260, 280}));

    stick.Release();
    // The finger is still down, but after Release its moves no longer steer the stick.
    Move({600, 600});
    EXPECT_EQ(stick.Distance(), 0);
    EXPECT_TRUE(IsAt(CenterOf("Knob"), kMiddle));
}

TEST_F(Touches, ATextFieldTakesWholeCharactersWhileItIsEdited) {
    LoadCanvas("[{name: Field, Rect: {size: 200}, Label: {}, TextField: {label: ., characterLimit: 3}}]");
    const auto type = [this](std::string_view text) {
        GetInput().FeedText(text);
        Step();
    };

    // Nothing is being edited yet, so this text is dropped.
    type("x");
    Tap("Field");
    // The limit counts characters, not bytes: the b is the fourth and is left out, though each
    // Chinese letter takes three bytes. Backspace then removes one whole letter.
    type("a关卡b");
    SetKey(Key::Backspace, true);
    // A tap outside the field ends the editing, so the y that follows is dropped.
    Tap({10, 10});
    type("y");

    EXPECT_EQ(Get<Label>("Field").text, "a关");
}

TEST_F(Touches, AKeyTappedWithinOneFrameIsSeenOnce) {
    Input& input = GetInput();
    input.FeedKey(Key::K, true);
    // Both changes arrive before the frame. The key is up again by then, yet the press must be
    // reported, and for that one frame only.
    input.FeedKey(Key::K, false);
    Step();
    EXPECT_TRUE(input.WasPressed(Key::K) && !input.IsHeld(Key::K));
    Step();
    EXPECT_FALSE(input.WasPressed(Key::K));
}

}  // namespace
}  // namespace keyhole::engine
