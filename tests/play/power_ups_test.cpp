/*
 * Uses the power-ups in real rounds, as victim and as hunter, and checks their effects, how long
 * they last and that none outlives its round. Buttons and keys start them, while the tests place
 * the player and bots directly to measure reach or force a collision with a wall. Times are added
 * up from the taps, so a changed wait shifts every later check in the same test. The power-up
 * tutorial is built and started by hand and watched through the time scale.
 */
#include "characters/bots/enemy.h"
#include "characters/bots/enemy_state_machine.h"
#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "core/pool/pool_effect.h"
#include "engine/physics/physics.h"
#include "engine/render/highlights.h"
#include "engine/render/material.h"
#include "flow/round/players_holder.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/power_ups/power_ups_tutorial.h"
#include "play/playing.h"
#include "ui/round/gameplay_select_power_ups_view.h"

namespace keyhole::test {
namespace {

using characters::Enemy;

class PowerUpsInPlay : public Playing {
protected:
    static characters::Player& Player() { return *flow::PlayersHolder::Instance->Player; }
    engine::Scenes& Scenes() const { return Game().GetWorld().GetScenes(); }

    void UseAll() {
        // The same three buttons hold different power-ups for a victim and for a hunter, so what
        // this sets off depends on the side chosen for the round.
        for (const char* button : {"PowerUp0", "PowerUp1", "PowerUp2"}) Game().Tap(button);
        Game().Wait(0.1f);
    }

    // Takes a plain function pointer, so a lambda passed here can't capture anything.
    static long CountBots(bool (*condition)(Enemy*)) {
        const auto& bots = flow::PlayersHolder::Instance->Enemies;
        return std::count_if(bots.begin(), bots.end(), condition);
    }
    static bool IsFrozen(Enemy* bot) { return bot->IsFrozen; }
    // Relies on each bot having an outline component, switched on or off.
    static bool IsOutlined(Enemy* bot) { return bot->GetComponent<engine::Outline>()->IsEnabled(); }

    float WallAlpha() const {
        // The walls share this material, so its alpha tells whether the ghost has made them
        // see-through, and a value that isn't put back would show in the next round.
        return Game().GetWorld().GetContent().Load<engine::Material>("materials/finishes#inner-wall").color.a;
    }
};

TEST_F(PowerUpsInPlay, AVictimsThreeAreSpentWorkAndEndWithTheGhostOnFreeFloor) {
    StartInLobby();
    StartRound("Hide");
    // Taken before anything is used, as the measure for both the raised and the restored speed.
    const float speed = Player().Movement->moveSpeed;

    UseAll();
    EXPECT_TRUE(Player().isInvisible);
    EXPECT_FLOAT_EQ(Player().Movement->moveSpeed, speed * 1.5f);
    EXPECT_NEAR(WallAlpha(), 0.392f, 0.001f);
    EXPECT_TRUE(Look().Shows("8"));
    EXPECT_FALSE(Look().HasControl("PowerUp1"));
    EXPECT_TRUE(Saved("PowerUpsSaveKey").starts_with(R"({"saveData":[{"type":0,"count":0},{"type":1,"count":0})"));

    const auto walls = engine::LayerMask::Named("InnerWall");
    const auto inWall = [walls] {
        return !engine::Physics::OverlapSphere(Player().Position() + engine::kUp, 0.3f, walls).empty();
    };
    // Throws if no inner wall lies within 10 units of the origin, so the test can't go on without
    // a wall to stand in.
    const engine::Collider* wall = engine::Physics::OverlapSphere({}, 10, walls).at(0);
    Player().SetPosition(engine::Flat(wall->GetBounds().Center()));
    // About 7.1 of the ghost's 8 seconds are gone here, so the player may still stand inside the
    // wall.
    Game().Wait(7);
    ASSERT_TRUE(inWall());

    // Now past 8 seconds: the ghost has ended and must have moved the player out of the wall, onto
    // the floor.
    Game().Wait(1.2f);
    EXPECT_FALSE(inWall());
    EXPECT_NEAR(Player().Position().y, 0, 0.05f);
    EXPECT_FALSE(Player().isInvisible);
    EXPECT_FLOAT_EQ(Player().Movement->moveSpeed, speed);
    EXPECT_EQ(WallAlpha(), 1);
}

TEST_F(PowerUpsInPlay, AHunterFreezesAndOutlinesEveryVictimForAWhile) {
    StartInLobby();
    StartRound("Seek");
    EXPECT_EQ(CountBots(IsOutlined), 0);

    UseAll();
    EXPECT_EQ(CountBots(IsFrozen), 5);
    EXPECT_EQ(CountBots(IsOutlined), 5);

    // The freeze ends first, after about 4 seconds, and the outlines only after about 8.
    Game().Wait(4.2f);
    EXPECT_EQ(CountBots(IsFrozen), 0);
    Game().Wait(4.2f);
    EXPECT_EQ(CountBots([](Enemy* bot) { return bot->IsAlive() && IsOutlined(bot); }), 0);
    EXPECT_FALSE(Scenes().FindFirst<core::PoolEffect>());
}

TEST_F(PowerUpsInPlay, NothingOfThemOutlastsTheRound) {
    StartInLobby();
    StartRound("Hide");
    // Kept across both rounds, so the checks at the end look at the very player who had the
    // power-ups on.
    const Ref<characters::Player> player = &Player();
    UseAll();

    // Ends the round at once, while all three power-ups are still running.
    player->TakeDamage(player->GetTransform(), 1);
    Game().Until("GameOver", 3);
    LeaveResult();
    AwaitLobby();
    StartRound("Hide");

    EXPECT_FALSE(player->isInvisible);
    EXPECT_EQ(player->GetObject().layer, engine::LayerIndex("Player"));
    EXPECT_EQ(WallAlpha(), 1);
    EXPECT_FALSE(Scenes().FindFirst<mechanics::PowerUp>(true));
}

TEST_F(PowerUpsInPlay, TheTutorialHoldsTheGameAtEachOfItsTwoSteps) {
    StartInLobby();
    StartRound("Seek");
    auto& tutorial = *Game().GetWorld().Services().Find<mechanics::PowerUpsTutorial>();
    tutorial.Construct(*Scenes().FindFirst<ui::GameplaySelectPowerUpsView>(), characters::UnitRole::Hunter);

    tutorial.Start();
    // Each step is caught from both sides: 5 seconds in, time still runs, and at 5.3 it stands
    // still. NextStep lets it run again, and the second step is met in the same way between 14.92
    // and 15.22 seconds later.
    for (const float delay : {5.1f, 15.02f}) {
        Game().Wait(delay - 0.1f);
        EXPECT_EQ(Time::Scale(), 1);
        Game().Wait(0.3f);
        EXPECT_EQ(Time::Scale(), 0);
        tutorial.NextStep();
    }

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Saved("Hunter_PowerUpsTutorial_Completed"), "1");
}

TEST_F(PowerUpsInPlay, TheGhostKeyEndsWithTheRoundToo) {
    StartInLobby();
    StartRound("Hide");
    const Ref<characters::Player> player = &Player();
    // Idle bots won't catch the player during the long wait below.
    for (Enemy* bot : flow::PlayersHolder::Instance->Enemies) bot->StateMachine->Idle();
    Game().Tap("PowerUp0");
    // Outlasts the 8 seconds of the button's ghost, so the walls that fade next do so because of
    // the key.
    Game().Wait(8.5f);
    Game().Key(engine::Key::Q, true);
    ASSERT_LT(WallAlpha(), 1);

    player->TakeDamage(player->GetTransform(), 1);
    Game().Until("GameOver", 3);
    LeaveResult();
    AwaitLobby();

    EXPECT_EQ(player->GetObject().layer, engine::LayerIndex("Player"));
    EXPECT_EQ(WallAlpha(), 1);
}

TEST_F(PowerUpsInPlay, TheTongueReachesFiveUnitsAndOnlyWhileItLasts) {
    StartInLobby();
    StartRound("Seek");
    const auto& bots = flow::PlayersHolder::Instance->Enemies;
    // The bots must stay where the test puts them, or the distances below mean nothing.
    for (Enemy* bot : bots) bot->StateMachine->Idle();
    Game().Step();
    // Off the level, where nothing is in the way.
    Player().GetTransform().SetPositionAndRotation({0, 0, 100}, Quat());
    // Puts the bot straight ahead of the player, who stands at z 100 and looks along +z: a
    // distance of 4.8 means z 104.8. It then gives the player 1.5 seconds to catch it.
    const auto survives = [this](Enemy* bot, float distance) {
        bot->SetPosition({0, 0, 100 + distance});
        Game().Wait(1.5f);
        return bot->IsAlive();
    };
    // Without the tongue this distance is out of reach, which makes the next check meaningful.
    EXPECT_TRUE(survives(bots[0], 4.8f));

    Game().Tap("PowerUp1");
    EXPECT_FALSE(survives(bots[0], 4.8f)) << "one who stood there already";
    EXPECT_TRUE(survives(bots[1], 5.8f));
    EXPECT_FALSE(survives(bots[1], 3));

    // Four units behind the player, near enough for the tongue but not in front of it.
    bots[2]->SetPosition({0, 0, 96});
    // With the three tries before it, this makes about 8.5 seconds since the tap, so the tongue
    // has run out.
    Game().Wait(4);
    EXPECT_TRUE(survives(bots[2], 3)) << "one who was in the wide reach, but behind, when it ended";
    // The plain reach still works: it lies somewhere between 1.5 and 3 units.
    EXPECT_FALSE(survives(bots[2], 1.5f));
}

}  // namespace
}  // namespace keyhole::test
