/*
 * Plays real rounds and checks which arrows the player's indicator shows, with what texts, in
 * several display modes and on both sides. Start brings up a round and puts the bots into their
 * idle state; the tests then move the player or the hunter by hand, raise repair events or deal
 * damage, and let the game run on before they read the view. Shown condenses the visible arrows
 * into one string, so that a comparison also catches an arrow that should be absent.
 */
#include "characters/bots/enemy_parts.h"
#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "engine/widgets/widgets.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_items_holder.h"
#include "play/playing.h"
#include "ui/arrows/arrows_view.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::test {
namespace {

using Mode = ui::ArrowsDisplayMode;

/// A real round whose bots stand still, and whose player the test carries about.
class Arrows : public Playing {
protected:
    void Start(std::string_view side) {
        // The player and the bots are looked up in the running round, so both starts have to come
        // first. The short wait lets the game take in the changes before a test reads the arrows.
        StartInLobby();
        StartRound(side);
        Player().isInvisible = true;
        for (const auto& bot : Level().playersHolder->Enemies) bot->StateMachine->Idle();
        Game().Wait(0.1f);
    }

    characters::Player& Player() const { return Service<characters::Player>(); }
    flow::GameplayLevelInfo& Level() const { return *Service<flow::LevelsManager>().CurrentLevel; }
    mechanics::RepairItem& Task(int index) const { return *Level().repairItemsHolder->ItemsToRepair.at(index); }
    core::GameplayEvents& Channel() const { return Service<core::GameplayEvents>(); }
    ui::ArrowsView& View() const { return *Player().indicator->arrowsView; }

    void Stand(Vec3 place, Vec3 facing) const {
        // Only the yaw of the direction is used, so the player stays upright even when the vector
        // points up or down.
        Player().GetTransform().SetPositionAndRotation(place, engine::Euler(0, engine::Yaw(facing), 0));
        Game().Wait(0.1f);
    }
    /// Where a bot would stand to work on it.
    void StandAtTask(int index, bool isFacingIt) const {
        // Going back by half of toTask puts the player one and a half times as far from the item
        // as a bot would be, on the same line. Facing away negates the direction and leaves the
        // place as it is.
        const Vec3 toTask = Task(index).Position() - Task(index).BotPosition();
        Stand(Task(index).BotPosition() - toTask * 0.5f, isFacingIt ? toTask : -toTask);
    }
    static bool IsShown(const engine::Component* arrow) { return arrow->GetObject().IsActive(); }
    int Tasks() const { return static_cast<int>(Level().repairItemsHolder->ItemsToRepair.size()); }
    /// The numbers of the tasks from first to last, but one.
    std::string TasksBut(int left) const {
        std::string numbers;
        // With three tasks, leaving out 1 gives "02". No index equals -1, so that value names them
        // all.
        for (int i = 0; i < Tasks(); ++i) numbers += i == left ? "" : std::to_string(i);
        return numbers;
    }
    /// The tasks that have an arrow by their numbers, then S for the single arrow and D for the door's.
    std::string Shown() const {
        // With the arrows of tasks 0 and 2 and the door's visible this gives "02D". The hunter's
        // arrow is not part of it and has to be checked by itself.
        std::string shown;
        for (std::size_t i = 0; i < View().arrows.size(); ++i) {
            if (IsShown(View().arrows[i])) shown += std::to_string(i);
        }
        return shown + (IsShown(View().singleArrow) ? "S" : "") + (IsShown(View().doorArrow) ? "D" : "");
    }
};

TEST_F(Arrows, EachOpenTaskHasOneAndTheKeyBringsTheDoors) {
    Start("Hide");
    // Task(1) is used below, and another task must stay open once it is finished.
    ASSERT_GE(Tasks(), 2);
    EXPECT_EQ(Shown(), TasksBut(-1));
    // The text counts from 1.5 units short of the task's point, at 2.5 metres a unit: 5.5 units
    // away reads as (5.5 - 1.5) * 2.5 = 10.0.
    const float metres = (glm::distance(Player().Position(), Task(1).UiPoint()->Position()) - 1.5f) * 2.5f;
    EXPECT_EQ(View().arrows[1]->distanceText->text, fmt::format("{:.1f} 米", metres));
    EXPECT_EQ(View().arrows[1]->descriptionText->text, Task(1).task);

    // With the door taken out first, the D at the end has to come from the finished repairs and
    // not from an earlier entry.
    Player().indicator->RemoveTask(Level().door);
    Channel().RepairFinished.Raise(&Task(1));
    Game().Wait(1);
    EXPECT_EQ(Shown(), TasksBut(1));
    for (int i = 0; i < Tasks(); ++i) {
        if (i != 1) Channel().RepairFinished.Raise(&Task(i));
    }
    Game().Wait(1);
    EXPECT_EQ(Shown(), "D");
    EXPECT_EQ(View().doorArrow->descriptionText->text, Level().door->task);
}

TEST_F(Arrows, TheModesNarrowThemDown) {
    Start("Hide");
    const auto hasArrow = [this](Mode mode, bool isFacingIt) {
        // Going through None while the player moves keeps an arrow of the previous call from
        // counting in this one.
        Player().indicator->ChangeMode(Mode::None);
        StandAtTask(0, isFacingIt);
        Player().indicator->ChangeMode(mode);
        Game().Step();
        return IsShown(View().arrows[0]);
    };
    EXPECT_FALSE(hasArrow(Mode::None, true));
    EXPECT_TRUE(hasArrow(Mode::Multiple, false));
    EXPECT_TRUE(hasArrow(Mode::MultipleOnlyVisible, true));
    EXPECT_FALSE(hasArrow(Mode::MultipleOnlyVisible, false));
    EXPECT_TRUE(hasArrow(Mode::MultipleOnlyCameraVisible, true));
    EXPECT_FALSE(hasArrow(Mode::MultipleOnlyCameraVisible, false));

    // The last task is taken because an indicator that simply picked the first one would then
    // fail, which needs at least two tasks.
    const int last = Tasks() - 1;
    ASSERT_GT(last, 0);
    StandAtTask(last, false);
    Player().indicator->ChangeMode(Mode::Single);
    std::vector<mechanics::RepairItem*> selected;
    const Subscription hearing = Channel().RepairItemSelected.Subscribe([&](auto* task) { selected.push_back(task); });
    // The second activation must not announce the task again: the list expected below holds it
    // once.
    Player().indicator->Activate();
    Player().indicator->Activate();
    Game().Step();
    EXPECT_EQ(Shown(), "S");
    EXPECT_EQ(selected, std::vector{&Task(last)});
}

TEST_F(Arrows, TheHunterHasOneWhileItIsOutOfSight) {
    Start("Hide");
    const Vec3 side = Task(0).GetTransform().Right();
    Level().playersHolder->Hunter->SetPosition(Task(0).BotPosition() + side * 0.75f);
    // The player is placed by the position read back, not by the one that was asked for.
    const Vec3 hunter = Level().playersHolder->Hunter->Position();

    Stand(hunter - side * 1.5f, side);
    EXPECT_FALSE(IsShown(View().hunterArrow));
    // Behind the player, and a little to either side: its distance never lies on its portrait.
    auto& arrow = dynamic_cast<ui::ClosestHunterTargetIndicatorView&>(*View().hunterArrow);
    for (const float turn : {0.0f, 30.0f, -30.0f}) {
        // Here -side looks straight away from the hunter, and 30 degrees to either side still
        // leave it behind the player.
        Stand(hunter - side * 1.5f, engine::Euler(0, turn, 0) * -side);
        ASSERT_TRUE(IsShown(View().hunterArrow)) << turn;
        const engine::Rect face = arrow.icons[0]->PaintedRect();
        EXPECT_TRUE(arrow.distances[0]->PaintedRect().Intersection(face).IsEmpty()) << turn;
    }
}

TEST_F(Arrows, AHunterHasOnlyTheKeysCarrier) {
    Start("Seek");
    EXPECT_EQ(Shown(), "");
    const auto& bots = Level().playersHolder->Enemies;
    // Slot 0 is spared, so one victim is left and the round goes on while the arrow is checked.
    for (int slot = 1; slot < 5; ++slot) bots[slot]->TakeDamage(Player().GetTransform(), 100);
    Game().Wait(0.1f);
    EXPECT_EQ(Shown(), "D");
    EXPECT_EQ(View().doorArrow->descriptionText->text, "Take the key!");

    // The last catch ends the round, and its key must still reach the hand in time.
    bots[0]->TakeDamage(Player().GetTransform(), 100);
    LeaveResult();
    EXPECT_EQ(Look().keys, 1);
}

}  // namespace
}  // namespace keyhole::test
