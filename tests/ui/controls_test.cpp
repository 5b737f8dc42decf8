/*
 * Plays with single controls of the screen by touch and checks what they show and report. Each
 * test loads its own small canvas from YAML, fetches the control, and then alternates touches or
 * waits with checks. The timers get a fixture on top that holds one countdown and counts how often
 * it finishes. Errors that a control logs fail the test unless it takes them, so a quiet log is
 * part of what is checked.
 */
#include "ui/buttons/ads_button.h"
#include "ui/buttons/input_fill_bar.h"
#include "ui/panels/panels_holder.h"
#include "ui/panels/start_game_power_up_panel.h"
#include "ui/screen_world.h"
#include "ui/timers/countdown_timer.h"
#include "ui/unwired/text_timer.h"
#include "ui/unwired/toggle_switch.h"

namespace keyhole::ui {
namespace {

struct ScreenControls : testing::Test, test::ScreenWorld {};

TEST_F(ScreenControls, AnAdButtonClicksOnlyWithAnAdAndAFingerThatStays) {
    LoadCanvas("[{name: Reward, template: widgets/ad-button}]");
    auto& button = Get<AdsButton>("Reward");
    int clicks = 0;
    button.SetClickHandler([&] { ++clicks; });
    button.Initialize();

    // No ad is there yet, so the button is faded and this tap must count for nothing.
    Tap("Reward");
    EXPECT_FLOAT_EQ(button.canvasGroup->alpha, 0.3f);
    ads.RewardedAdAvailabilityChanged.Raise(true);
    // The finger goes down on the button but up elsewhere, which is no click.
    Drag(CenterOf("Reward"), {10, 10}, 2);
    Lift({10, 10});
    Press(CenterOf("Reward"));
    // Neither number ever goes down, so a sum of zero shows that both are zero. The second press
    // is still held here.
    EXPECT_EQ(clicks + pulses, 0);

    Lift(CenterOf("Reward"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(button.canvasGroup->alpha, 1);
}

TEST_F(ScreenControls, AFillBarFollowsTheFingerAndStopsAtItsEnds) {
    LoadCanvas("[{name: Bar, Rect: {size: [400, 100]}, Image: {}, InputFillBar: {fillImage: .}}]");
    std::vector<float> values;
    Get<InputFillBar>("Bar").SetValueChangedCallback([&](float value) { values.push_back(value); });

    // The bar is 400 wide around 960 and so begins at 760: (860 - 760) / 400 = 0.25.
    Tap({860, 540});
    // The finger is up by now, so this move must not change the value.
    Move({0, 0});
    // The press at 960 would be 0.5, which is missing from the expected list: a press alone
    // reports nothing. The moves beyond the ends give exactly 1 and 0.
    Drag({960, 540}, {1900, 900}, 1);
    Move({0, 0});

    EXPECT_EQ(values, (std::vector<float>{0.25f, 1, 0}));
}

TEST_F(ScreenControls, ASwitchEndsWhereItsLastClickSentIt) {
    LoadCanvas(R"([{name: Switch, Image: {}, children: [{name: Handle, Rect: {size: 9}, Image: {}}],
                    ToggleSwitch: {duration: 0.5, handleMoveBounds: [-30, 30], backgroundImage: ., handleImage: Handle}}])");

    // Three taps take a few frames while one slide lasts half a second, so each later click
    // interrupts a slide. An odd number of clicks ends on the other side, at 960 + 30 = 990.
    for (int click = 0; click < 3; ++click) Tap("Switch");
    Wait(0.6f);

    EXPECT_TRUE(test::IsAt(CenterOf("Handle"), {990, 540}));
}

TEST_F(ScreenControls, PanelsSwitchByNameAndKeepTheirLock) {
    Panels panels;
    // The list is bound while still empty, because its panels exist only once the canvas is
    // loaded. It has to be filled before the holder is initialized.
    world.Services().Instance(&panels);
    LoadCanvas(R"([{name: Holder, PanelsHolder: {}}, {name: A, Panel: {name: Menu}, CanvasGroup: {}, PlainButton: {}},
                   {name: B, Panel: {name: Game}}, {name: Twin, Panel: {name: Game}}])");
    panels = {&Get<Panel>("A"), &Get<Panel>("B"), &Get<Panel>("Twin")};
    auto& holder = Get<PanelsHolder>("Holder");
    holder.Initialize();
    // Taking the error also keeps it from failing the test at the end.
    EXPECT_EQ(log.TakeErrors().size(), 1u) << "two panels of one name";

    holder.GetPanel(PanelName::Menu)->Lock();
    // No panel here is named Shared, and the switch has to pass over that name without an error.
    // Of the two named Game only the first is shown.
    holder.SwitchPanels({PanelName::Shared, PanelName::Game});
    EXPECT_TRUE(IsShown("B") && !IsShown("A") && !IsShown("Twin"));
    holder.ShowPanels({PanelName::Menu});
    // The button on A is visible again but can't be reached, so the lock outlived hiding and
    // showing.
    EXPECT_TRUE(IsShown("A") && IsShown("B") && Controls().empty());
}

TEST_F(ScreenControls, TheOffersSkipButtonComesAfterASecondOfRealTime) {
    LoadCanvas("[screens/offer#panel]");
    auto& offer = Get<StartGamePowerUpPanel>("Offer");
    // Game time now stands still, so a delay counted in it would never end.
    Time::SetScale(0);

    offer.Show();
    Wait(0.6f);
    offer.Hide();
    offer.Show();
    // 0.6 + 0.9 seconds have passed since the first Show(), so a delay left over from it would
    // have brought the button by now. Counted from the second Show(), it comes between 0.9 and
    // 1.1.
    Wait(0.9f);
    EXPECT_FALSE(IsShown("Skip"));
    Wait(0.2f);
    EXPECT_TRUE(IsShown("Skip"));
}

struct Countdown : ScreenControls {
    Countdown() {
        LoadCanvas(R"([{name: Timer, Label: {}, CountdownTimerView: {valueText: .},
                        CountdownTimer: {view: ., time: 60, nearFinishValue: 5, nearFinishColor: black}}])");
        timer = &Get<CountdownTimer>("Timer");
        timer->Finished.Add(timer, [this] { ++finishes; });
    }

    static std::string Format(int seconds) { return std::to_string(seconds); }

    CountdownTimer* timer;
    int finishes = 0;
};

TEST_F(Countdown, WarnsAndFinishesOnTimeWhateverTheFrameRate) {
    const Label& label = Get<Label>("Timer");
    // Frames of 0.07 don't divide a second evenly, so ticks fall between frames. A wait overshoots
    // by less than a frame: 53.9 ends before 53.97, still short of 54.
    const auto waitUntil = [this, start = Time::Now()](float time) {
        while (Time::Now() < start + time) world.Step(0.07f);
    };

    timer->Activate(Format);
    // The count of 60 starts with 59 on the label. After 54.1 seconds 5.9 are left and it reads 5,
    // the value at which the color changes.
    EXPECT_EQ(label.text, "59");
    waitUntil(53.9f);
    EXPECT_EQ(label.color, engine::kWhite);
    waitUntil(54.1f);
    EXPECT_TRUE(label.text == "5" && label.color == engine::kBlack);
    waitUntil(59.9f);
    EXPECT_EQ(finishes, 0);
    waitUntil(60.1f);
    EXPECT_EQ(finishes, 1);

    // A count of zero finishes within the call, and starting anew takes the warning color back.
    timer->Activate(0, Format);
    EXPECT_TRUE(finishes == 2 && label.color == engine::kWhite);
}

TEST_F(Countdown, NoCountSurvivesDeactivation) {
    // The second call replaces a running count, and both would have ended within the three seconds
    // below.
    timer->Activate(2, Format);
    timer->Activate(2, Format);
    timer->Deactivate();
    Wait(3);

    EXPECT_EQ(finishes, 0);
}

TEST_F(ScreenControls, ATextTimerShowsItsTicksAndThenItsLastWord) {
    LoadCanvas(R"([{name: Clock, Timer: {timeToStart: 2},
                    TextTimerPresenter: {timer: ., view: View, finishText: Go, delayAfterFinish: 1}},
                   {name: View, Label: {}, Animator: {}, TextTimerView: {text: ., animator: .}}])");
    Get<Timer>("Clock").Activate();

    // The texts change on whole seconds, so looking at 0.5, 1.5 and 2.5 keeps clear of the
    // changes. "Go" stays for its delay of one second, until 3, and the last look is at 3.2.
    for (const char* text : {"2", "1", "Go"}) {
        Wait(0.5f);
        EXPECT_EQ(engine::GetWidgets().VisibleTexts(), std::vector<std::string>{text});
        Wait(0.5f);
    }
    Wait(0.2f);
    EXPECT_FALSE(IsShown("View"));
}

}  // namespace
}  // namespace keyhole::ui
