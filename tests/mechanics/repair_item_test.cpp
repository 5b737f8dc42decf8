/*
 * Covers tasks that a victim repairs by standing near and looking, the holder that picks which
 * tasks are in play, and the exit doors. RepairStage counts the repair events of one radio while
 * Work puts the player before it and lets time pass. HolderStage compares the holder's selection
 * with the items' own availability.
 */
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/highlights.h"
#include "mechanics/player_stage.h"
#include "mechanics/repair/doors.h"
#include "mechanics/repair/kinds/archive_items.h"
#include "mechanics/repair/kinds/general_items.h"
#include "mechanics/repair/repair_items_holder.h"

namespace keyhole::mechanics {
namespace {

using characters::UnitRole;

const Vec3 kAtTask{0, 1.2f, 0};
// Seen from the eye at z 1.8 this is upwards and away from the origin, so the task leaves the
// view.
const Vec3 kAtCeiling{0, 9, 3};

/// A task that starts after 0.1 s and fills in 2 s.
class RepairStage : public test::PlayerStage {
public:
    RepairStage() {
        Load("[{template: 'tasks/general#radio', RepairItemConfig: {activationDuration: 2}}]");
        item = &Get<RepairItem>("radio");
        events.RepairStarted.Add(item, [this] { ++started; });
        events.RepairInterrupted.Add(item, [this] { ++interrupted; });
        events.RepairFinished.Add(item, [this](RepairItem*) { ++finished; });
        events.RepairProgress.Add(item, [this](float value) { progress = value; });
    }

    void Work(float seconds) {
        StandAt(kBeforeOrigin);
        LookAt(kAtTask);
        Run(seconds);
    }

    RepairItem* item;
    int started = 0;
    int interrupted = 0;
    int finished = 0;
    float progress = 0;
};

TEST(RepairItem, FillsInViewDrainsOutOfViewAndFinishesOnce) {
    RepairStage stage;
    stage.Work(1.05f);
    // About 0.95 s of filling at 1 / 2 per second comes close to 0.5.
    EXPECT_NEAR(stage.progress, 0.5f, 0.03f);
    EXPECT_TRUE(stage.audio->scannerSource->IsPlaying());

    stage.LookAt(kAtCeiling);
    stage.Run(0.25f);
    // Progress drains at 1 per second, twice the fill rate: 0.5 - 0.25 = 0.25.
    EXPECT_NEAR(stage.progress, 0.25f, 0.03f);
    EXPECT_FALSE(stage.audio->scannerSource->IsPlaying());

    stage.LookAt(kAtTask);
    stage.Run(1.4f);
    // 0.25 + 1.4 / 2 = 0.95 is not enough yet; another 0.2 s would make 1.05.
    EXPECT_FALSE(stage.item->IsUsed);
    stage.Run(0.2f);
    EXPECT_TRUE(stage.item->IsUsed);
    EXPECT_FALSE(stage.item->GetComponent<engine::Outline>()->IsEnabled());

    stage.StandAt(stage.kAway);
    EXPECT_TRUE(stage.audio->scannerSource->IsPlaying()) << "leaving must not cut the done sound";
    stage.Work(3);
    // Neither looking away nor leaving a finished task counts as an interruption, and 3 s more in
    // front of it do not start it again.
    EXPECT_EQ(std::tuple(stage.started, stage.finished, stage.interrupted), std::tuple(1, 1, 0));
}

TEST(RepairItem, LosesItsProgressAndFallsSilentWhenThePlayerIsGone) {
    const std::pair<const char*, void (*)(RepairStage&)> ways[] = {
        {"walks off", [](RepairStage& stage) { stage.StandAt(stage.kAway); }},
        {"is caught", [](RepairStage& stage) { stage.player->isAlive = false; }},
        {"is hidden", [](RepairStage& stage) { stage.player->SetActive(false); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        RepairStage stage;
        stage.Work(1);

        leave(stage);
        stage.Run(3);

        EXPECT_EQ(stage.item->Progression(), 0);
        EXPECT_EQ(stage.interrupted, 1);
        EXPECT_FALSE(stage.audio->scannerSource->IsPlaying());
    }
}

TEST(RepairItem, WaitsForAPlayerWhoBeginsTheRoundInItsZone) {
    RepairStage stage;
    stage.player->isAlive = false;
    stage.Work(1);
    EXPECT_EQ(stage.started, 0);

    // The player does not enter the zone anew, so the item has to notice the change in one who is
    // already inside. 2.2 s cover the delay and the fill, 2.1 s together.
    stage.player->isAlive = true;
    stage.Run(2.2f);
    EXPECT_EQ(stage.finished, 1);
}

TEST(RepairItem, IgnoresAHunterAndIgnoresAllWhenDisabled) {
    RepairStage stage;
    stage.player->role = UnitRole::Hunter;
    stage.Work(3);
    // Leaving in between makes the second visit a fresh entry, so it is Disable and not a missed
    // entry that keeps the count at 0.
    stage.StandAt(stage.kAway);

    stage.player->role = UnitRole::Victim;
    stage.item->Disable();
    stage.Work(3);

    EXPECT_EQ(stage.started, 0);
}

TEST(RepairItem, AimsThroughTheMiddleOfAResizedScreenAndTakesAnyTask) {
    RepairStage stage;
    stage.Load("[{template: 'tasks/general#crate', position: [0, 0, 7]}]");
    stage.Work(0);
    engine::GetInput().SetScreenSize({300, 200});

    // The radio lies behind the player now and the crate ahead. A task in the line of sight fills
    // the one whose zone he stands in, so the radio finishes and the crate does not.
    stage.LookAt({0, 1, 7});
    stage.Run(2.2f);

    EXPECT_TRUE(stage.item->IsUsed);
    EXPECT_FALSE(stage.Get<RepairItem>("crate").IsUsed);
}

class HolderStage : public test::PlayerStage {
public:
    HolderStage() {
        Load(R"(
  - name: Tasks
    RepairItemsHolder: {}
    children: [tasks/archive#box, tasks/general#crate, tasks/general#fuse-box, tasks/general#fuse-box,
               {template: "tasks/general#radio", active: false}]
)");
        holder = &Get<RepairItemsHolder>("Tasks");
    }

    std::vector<RepairItem*> InPlay() const { return {holder->ItemsToRepair.begin(), holder->ItemsToRepair.end()}; }
    std::vector<RepairItem*> Available() const {
        auto items = holder->GetComponentsInChildren<RepairItem>();
        std::erase_if(items, [](const RepairItem* item) { return !item->availableForPlayer; });
        return items;
    }

    RepairItemsHolder* holder;
};

TEST(RepairItemsHolder, KeepsTheAskedNumberInTreeOrderAndDisablesTheRest) {
    for (const int count : {0, 3, 6}) {
        HolderStage stage;
        stage.holder->SelectRandomItems(count);
        // Count reports the number asked for, even 6, while only the four active items can be in
        // play.
        EXPECT_EQ(stage.holder->Count(), count);
        EXPECT_EQ(std::ssize(stage.InPlay()), std::min(count, 4));
        EXPECT_EQ(stage.InPlay(), stage.Available());

        stage.holder->DisableAll();
        EXPECT_TRUE(stage.Available().empty());
    }
}

TEST(RepairItemsHolder, KeepsTheFirstOfEachExactKindInTheAskedOrder) {
    HolderStage stage;
    const auto all = stage.Available();

    stage.holder->SelectSpecificItems<ElectricityRepairItem, RepairItem, ArchiveTentaclesRepairItem>();

    // The first fuse box is all[2] and the box all[0]; the crate is a RepairItem but not of that
    // exact type, and the second fuse box is a repeat. The selection keeps the asked order, while
    // availability follows the tree.
    EXPECT_EQ(stage.InPlay(), (std::vector{all[2], all[0]}));
    EXPECT_EQ(stage.Available(), (std::vector{all[0], all[2]}));
}

TEST(ExitDoor, OpensOnlyForAVictimWithTheKey) {
    for (const std::string kind : {"door", "train-door"}) {
        SCOPED_TRACE(kind);
        test::PlayerStage stage;
        stage.Load("[tasks/doors#" + kind + "]");
        const auto walkUp = [&stage](UnitRole role, bool hasKey) {
            // Starting from far away makes each try a fresh entry into the zone with the new role
            // and key.
            stage.StandAt(stage.kAway);
            stage.player->role = role;
            stage.player->HasKey = hasKey;
            stage.StandAt({0, 0, 1});
            stage.Run(3);
            return !stage.Get<engine::Collider>("Blocker").IsEnabled();
        };
        EXPECT_FALSE(walkUp(UnitRole::Victim, false));
        EXPECT_FALSE(walkUp(UnitRole::Hunter, true));
        // The successful try comes last, because an open door would spoil the two refusals.
        EXPECT_TRUE(walkUp(UnitRole::Victim, true));
        EXPECT_FALSE(stage.Get<RepairItem>("Door").IsUsed);

        if (kind == "door") {
            // A swing of -110 degrees reads as 360 - 110 = 250.
            EXPECT_NEAR(stage.Get<engine::Transform>("Leaf").LocalEulerAngles().y, 250, 0.1f);
            continue;
        }
        EXPECT_GT(stage.Get<engine::Transform>("Left").LocalPosition().x, 0.7f);
        // Once the player is through and out on the other side, the sliding leaf must return to 0.
        stage.StandAt({0, 0, -1.6f});
        stage.Run(1);
        EXPECT_EQ(stage.Get<engine::Transform>("Left").LocalPosition().x, 0);
    }
}

}  // namespace
}  // namespace keyhole::mechanics
