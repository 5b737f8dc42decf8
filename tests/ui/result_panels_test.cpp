/*
 * Plays the victory screen's reveal on a loaded canvas and checks what is on show after given
 * waits. Reveal hands the panel the finished tasks, the state of the key and a callback that
 * counts payments, and the waits of a test add up from its last Reveal. The other tests stop or
 * place the multiplier's arrow, or drive a row of keys directly.
 */
#include "ui/results/result_panels.h"

#include "ui/results/coins_multipliers_view.h"
#include "ui/results/lock_unlock_item_view.h"
#include "ui/screen_world.h"

namespace keyhole::ui {
namespace {

using characters::UnitRole;
using flow::LevelKeyInfo;

struct Results : testing::Test, test::ScreenWorld {
    Results() {
        LoadCanvas("[screens/results#victory]");
        panel = &Get<VictoryPanel>("Victory");
        panel->Initialize();
    }

    // Locks the panel before the animation starts; the first test expects it still locked at 0.45
    // seconds and open at 1.45. The callback runs once for a ticked task, so {true, false, true}
    // ends with two payments.
    void Reveal(UnitRole role, std::array<bool, 5> done, LevelKeyInfo key) {
        const flow::ConfigureResultData data{.TotalTasksCount = 3, .RoleKeyInfo = key};
        panel->Lock();
        panel->UpdateTasksCompleted(role, data);
        panel->ShowPanelAnimation(
            done, [this] { ++payments; }, data);
        panel->Show();
    }
    /// An x for each ticked task, and an o for each open one.
    std::string Ticks(std::string_view list) {
        std::string ticks;
        for (const auto& item : Get(list).Children()) {
            // Hidden rows add nothing, so the length of the string is also the number of rows on
            // show.
            if (item->IsActive()) ticks += item->Find("Done")->IsActive() ? 'x' : 'o';
        }
        return ticks;
    }

    VictoryPanel* panel;
    int payments = 0;
};

TEST_F(Results, TheRevealTicksTasksAndThenOpensTheScreenStepByStep) {
    Reveal(UnitRole::Victim, {true, false, true}, LevelKeyInfo::Received);
    EXPECT_EQ(Ticks("Repairs") + Ticks("Catches"), "ooo");
    EXPECT_TRUE(IsShown("Found"));

    Wait(0.2f);
    EXPECT_EQ(Ticks("Repairs"), "xoo");
    Wait(0.15f);
    EXPECT_EQ(Ticks("Repairs"), "xox");
    EXPECT_FALSE(IsShown("Footer"));
    Wait(0.1f);
    EXPECT_TRUE(IsShown("Footer") && panel->IsLocked());
    Wait(1);
    EXPECT_FALSE(IsShown("Menu") || panel->IsLocked());
    Wait(0.1f);
    EXPECT_TRUE(IsShown("Menu"));
    EXPECT_EQ(payments, 2);
}

TEST_F(Results, AKeyJustWonPopsAfterTheTasksAndNothingOfTheLastRevealIsLeft) {
    Reveal(UnitRole::Victim, {true, true, true}, LevelKeyInfo::Received);
    // Starts over with no wait, while the first reveal's three ticks and payments are still due.
    // The single payment at the end proves that those were dropped.
    Reveal(UnitRole::Hunter, {false, false, false, false, true}, LevelKeyInfo::Picked);

    Wait(0.2f);
    EXPECT_EQ(Ticks("Repairs") + Ticks("Catches"), "oooox");
    EXPECT_FALSE(IsShown("Found"));
    Wait(0.4f);
    EXPECT_TRUE(IsShown("Found"));
    EXPECT_EQ(Get("Found").GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(payments, 1);
}

TEST_F(Results, TheMultiplierSweepsEveryZoneAndPaysWhatItShowsWhenStopped) {
    Reveal(UnitRole::Victim, {}, LevelKeyInfo::None);
    panel->SetReward(120);
    panel->ActivateCoinsMultipliersView();
    const Label& shown = *panel->coinsMultipliersView->rewardText;

    std::vector<int> zones;
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        // Only a change of value is noted. The arrow turns back inside the far zone of 2, so that
        // zone appears once between the two 3s.
        if (zones.empty() || zones.back() != panel->GetMultiplier()) zones.push_back(panel->GetMultiplier());
    }
    // The sweep ends in a zone of 5, so the reward of 120 has to read 600.
    panel->StopMultiplier();
    Wait(0.5f);

    EXPECT_EQ(zones, (std::vector{2, 3, 5, 3, 2, 3, 5}));
    EXPECT_EQ(panel->GetMultiplier(), 5);
    EXPECT_EQ(shown.text, "600");
}

TEST_F(Results, AZoneHoldsItsLeftEdgeAndNotItsRight) {
    const auto& zone = *panel->GetComponentInChildren<MultiplierZonePart>(true);
    const engine::Rect rect = zone.GetRect().ScreenRect();
    EXPECT_TRUE(zone.Contains({rect.min.x, 0, 0}));
    // If the right edge counted too, an arrow on an edge shared by two zones would lie in both.
    EXPECT_FALSE(zone.Contains({rect.max.x, 0, 0}));

    // Just left of the first zone the arrow is in no zone, and the multiplier falls back to 1.
    Get("Arrow").GetTransform().SetPosition({rect.min.x - 1, 0, 0});
    EXPECT_EQ(panel->GetMultiplier(), 1);
}

TEST_F(Results, TheDevelopersKeysPlaceTheArrowAndRestartItsSwing) {
    using engine::Key;
    Reveal(UnitRole::Victim, {}, LevelKeyInfo::None);
    Wait(1);
    const engine::Rect swing = Get<RectTransform>("Swing").ScreenRect();
    const engine::Rect firstZone = panel->GetComponentInChildren<MultiplierZonePart>(true)->GetRect().ScreenRect();
    SetKey(Key::Space, true);

    for (const auto& [key, x] :
         {std::pair{Key::Right, swing.max.x}, {Key::Left, swing.min.x}, {Key::Q, firstZone.min.x}}) {
        // Nothing lets a key go, so the newest one has to win over those still held.
        SetKey(key, true);
        EXPECT_NEAR(CenterOf("Arrow").x, x, 0.01f);
    }
    SetKey(Key::Down, true);
    Wait(0.45f);
    EXPECT_EQ(panel->GetMultiplier(), 5);
}

TEST_F(Results, ARowOfKeysShowsThoseFoundAndPopsASidesExtraOne) {
    Load(R"([{name: KeyRow, KeysFoundView: {}, children: [
               {name: First, template: "screens/results#task"}, {name: Second, template: "screens/results#task"}]}])");
    GameResultRewardView& card = *panel->resultRewardView;
    // This gives the hunter's side Second as its extra key. The victim's call comes first and must
    // leave the row at xo.
    card.hunterComponents.additionalRewardKey = &Get<LockUnlockItemView>("Second");

    Get<KeysFoundView>("KeyRow").UpdateView(1);
    card.UnlockAdditionalGoalKeyByAnimation(UnitRole::Victim);
    Wait(0.5f);
    EXPECT_EQ(Ticks("KeyRow"), "xo");
    card.UnlockAdditionalGoalKeyByAnimation(UnitRole::Hunter);
    Wait(0.5f);
    EXPECT_EQ(Ticks("KeyRow"), "xx");
}

}  // namespace
}  // namespace keyhole::ui
