/*
 * Loads single round widgets from short YAML onto a canvas, then raises events or calls the
 * widgets and reads back labels, fills, scales and active flags. The events go through channels
 * held in the world's services, so a test and its widgets meet at the same object. Animated
 * effects need Step or Wait before they are read; a hide that is checked without one has to be
 * immediate.
 */
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_controller.h"
#include "engine/widgets/widgets.h"
#include "flow/round/health.h"
#include "flow/unwired/enemies_counter_view.h"
#include "mechanics/repair/repair_item.h"
#include "ui/round/clear_of_arrows.h"
#include "ui/round/consumable_counter_view.h"
#include "ui/round/health_bar.h"
#include "ui/round/joystick_view.h"
#include "ui/round/repair_fill_view.h"
#include "ui/round/tasks_view.h"
#include "ui/screen_world.h"

namespace keyhole::ui {
namespace {

class RoundWidgets : public testing::Test, protected test::ScreenWorld {
protected:
    void Show(std::string_view widgets) {
        world.Services().Single<core::VibrationsController>();
        // Doubled braces come out of fmt::format as single ones. Those in the widgets text are
        // left alone, since it is an argument and not the format.
        Load(fmt::format("[{{name: Screen, Canvas: {{}}, children: [{}]}}]", widgets));
    }

    /// Each line as + for open, - for dimmed and x for done.
    std::string Lines() {
        Step();
        std::string lines;
        // The strike-through is tested first, so a line that is both done and dimmed reads x.
        for (const TaskItem* line : Get("Tasks").GetComponentsInChildren<TaskItem>())
            lines += line->descriptionText->strikeThrough ? 'x' : line->canvasGroup->alpha < 1 ? '-' : '+';
        return lines;
    }

    core::GameplayEvents& events = world.Services().Single<core::GameplayEvents>();
};

TEST_F(RoundWidgets, TheTaskListDimsWhatWasSelectedAndAClearedOneRemembersNothing) {
    Show(R"({name: Tasks, TasksView: {taskItemTemplate: "screens/round-parts#task"}},
            {name: A, active: false, RepairItem: {}}, {name: B, active: false, RepairItem: {}}, {name: C, active: false, RepairItem: {}})");
    mechanics::RepairItem* a = &Get<mechanics::RepairItem>("A");
    mechanics::RepairItem* b = &Get<mechanics::RepairItem>("B");
    mechanics::RepairItem* c = &Get<mechanics::RepairItem>("C");
    auto& list = Get<TasksView>("Tasks");
    list.Initialize();
    list.LoadTasks({a, b, c});

    // Selecting b dims a, which was selected before it; selecting b again must not dim b itself.
    for (auto* task : {a, b, b}) events.RepairItemSelected.Raise(task);
    EXPECT_EQ(Lines(), "-++");
    events.RepairFinished.Raise(b);
    events.RepairItemSelected.Raise(c);
    EXPECT_EQ(Lines(), "-x+");

    list.Clear();
    list.LoadTasks({a, c});
    // The last selection before Clear was c. If the list still remembered it, selecting a would
    // dim c and give +-. The finish of b, which is no longer listed, must change nothing.
    events.RepairItemSelected.Raise(a);
    events.RepairFinished.Raise(b);
    EXPECT_EQ(Lines(), "++");
}

TEST_F(RoundWidgets, TheRepairBarStaysASecondAfterItsEndUnlessTheNextRepairBegins) {
    Show(R"({name: Repair, active: false, RepairFillView: {fill: Ring, processingContainer: Ring, doneText: Done},
             children: [{name: Ring, Image: {}}, {name: Done}]})");
    Get<RepairFillView>("Repair").Initialize();
    const auto finishOne = [this] {
        events.RepairStarted.Raise();
        events.RepairProgress.Raise(1);
        events.RepairFinished.Raise(nullptr);
        // This ends just inside the second for which a finished bar stays.
        Wait(0.9f);
        EXPECT_TRUE(Get("Done").IsActive() && !Get("Ring").IsActive());
    };

    finishOne();
    Wait(0.2f);
    EXPECT_FALSE(Get("Repair").IsActive());

    finishOne();
    // The finished bar is due to hide 0.1 seconds from here. Were that not called off, the next
    // Wait would end with the new repair's bar hidden.
    events.RepairStarted.Raise();
    Wait(0.2f);
    EXPECT_TRUE(Get("Ring").IsActive() && !Get("Done").IsActive());
    EXPECT_EQ(Get<Image>("Ring").fillAmount, 0);
    events.RepairInterrupted.Raise();
    EXPECT_FALSE(Get("Repair").IsActive());
}

TEST_F(RoundWidgets, ACounterShowsItsOwnKindAndItsPulseAlwaysEnds) {
    using mechanics::ConsumableType;
    Show("{name: Keys, Label: {}, ConsumableCounterView: {type: Key, valueText: .}}");
    Get<ConsumableCounterView>("Keys").Initialize();
    const auto& changed = world.Services().Find<mechanics::ConsumablesEventsChannel>()->ValueChanged;
    const auto scaleAfter = [this](int frames) {
        Step(frames);
        return Get<engine::Transform>("Keys").LocalScale().x;
    };

    changed.Raise({.Type = ConsumableType::Key, .Count = 3});
    // Coins are another kind, so neither their count nor their pulse may reach this counter.
    changed.Raise({.Type = ConsumableType::Coins, .Count = 70, .Animate = true});
    EXPECT_EQ(Get<Label>("Keys").text, "3");
    EXPECT_EQ(scaleAfter(2), 1);

    changed.Raise({.Type = ConsumableType::Key, .Count = 4, .Animate = true});
    EXPECT_GT(scaleAfter(2), 1.2f);
    // Kills the pulse while the label is still enlarged, so the return to 1 can't depend on the
    // tween reaching its end.
    tween::KillAll();
    EXPECT_EQ(scaleAfter(10), 1);
}

TEST_F(RoundWidgets, LostHealthDrainsBehindTheBarWhichGoesWithTheLastOfIt) {
    Show(R"({name: Body, Health: {maxValue: 4}},
            {name: Bar, HealthBar: {healthImage: Left, damageImage: Lost}, children: [{name: Left, Image: {}}, {name: Lost, Image: {}}]})");
    auto& health = Get<flow::Health>("Body");
    Get<HealthBar>("Bar").Subscribe(health);

    health.TakeDamage(2);
    Wait(0.25f);
    EXPECT_EQ(Get<Image>("Left").fillAmount, 0.5f);
    // The lost part drains from 1 to 0.5 and is half way, at 0.75, after a quarter of a second,
    // while the bar itself already stands at 2 of 4.
    EXPECT_NEAR(Get<Image>("Lost").fillAmount, 0.75f, 0.03);
    health.ActivateImmortality();
    // An immortal body takes no damage, so half the health is left for the last hit to remove.
    health.TakeDamage(2);
    Wait(1);
    EXPECT_EQ(Get<Image>("Lost").fillAmount, 0.5f);

    health.DeactivateImmortality();
    health.TakeDamage(2);
    EXPECT_FALSE(Get("Bar").IsActive());
    // With its health gone the bar must also have dropped its subscription, not just hidden
    // itself.
    EXPECT_FALSE(health.Changed.HasListeners());
}

TEST_F(RoundWidgets, AKnobKeepsToItsRadiusAndAPlainCounterReads) {
    Show("{name: Knob, Label: {}, JoystickView: {moveRadius: 25, moveCircle: .}, EnemiesCounterView: {valueText: .}}");
    Get<JoystickView>("Knob").UpdateView({30, 40});
    // The push of {30, 40} is 50 long and the radius is 25, so both parts are halved.
    EXPECT_EQ(glm::round(Get<engine::Transform>("Knob").LocalPosition()), Vec3(15, 20, 0));
    Get<flow::EnemiesCounterView>("Knob").UpdateCount(4, 5);
    EXPECT_EQ(Get<Label>("Knob").text, "4/5");
}

TEST_F(RoundWidgets, AHintStandsAtTheFirstOfItsSpotsThatNoArrowLiesOnAndStaysWhileItIsClear) {
    Show(R"({name: Top, Rect: {at: [0, 300], size: [400, 100]}}, {name: Low, Rect: {at: [0, -300], size: [400, 100]}},
            {name: Hint, Rect: {size: [400, 100]}, Image: {}, ClearOfArrows: {spots: [Top, Low]}},
            &arrow {name: One, Rect: {size: 60}, Image: {}, ClosestTargetIndicatorView: {}}, *arrow)");
    auto& one = Get<engine::Transform>("One");
    // The alias copies the name One as well, so the second arrow is reached by its place among the
    // children, after Top, Low, Hint and the first arrow.
    auto& other = Get("Screen").Children()[4]->GetTransform();
    const Vec2 center(960, 540);
    const auto hintAt = [this] {
        Step();
        return Get<engine::RectTransform>("Hint").ScreenRect().Center();
    };
    // The order of the rows matters, as the hint starts each one where the row before left it. In
    // the third both spots are clear and it stays on the second; in the fifth neither is, and it
    // stays on the first. An arrow 60 high at -320 spans -350 to -290, which overlaps the low
    // spot's -350 to -250.
    const struct {
        Vec2 one, other, hint;
    } steps[] = {
        {{0, 0}, {0, 0}, {0, 300}},         // nothing in the way
        {{150, 300}, {0, 0}, {0, -300}},    // an arrow on its first spot
        {{0, 0}, {0, 0}, {0, -300}},        // the second is still clear
        {{0, -320}, {0, 0}, {0, 300}},      // an arrow on the second
        {{0, -320}, {-100, 290}, {0, 300}}  // both taken
    };
    for (const auto& [oneAt, otherAt, hint] : steps) {
        one.SetPosition(Vec3(center + oneAt, 0));
        other.SetPosition(Vec3(center + otherAt, 0));
        EXPECT_TRUE(test::IsAt(hintAt(), center + hint, 1)) << oneAt.x << ", " << oneAt.y;
    }
}

}  // namespace
}  // namespace keyhole::ui
