/*
 * Puts a manned cannon and a hunter in a bot yard and plays out their duel: the cannon shoots at
 * what is in its sights, and a hunter who is hurt runs at the gunner. Construct prepares the
 * cannon and Activate lets it fire, after which the yard runs until a state or a death is reached.
 * Positions matter, because the cannon starts out facing along z.
 */
#include "mechanics/unwired/cannon.h"

#include "characters/body/ragdoll_controller.h"
#include "characters/bot_yard.h"
#include "characters/bots/states/cannon_duel_states.h"
#include "characters/unwired/cannon_player.h"
#include "engine/platform/input.h"
#include "ui/round/health_bar.h"
#include "ui/unwired/cannon_aim.h"

namespace keyhole::mechanics {
namespace {

constexpr std::string_view kCannon = R"(
- Camera: {directed: true}
- unwired/cannon
- {name: Bar, Rect: {}, Image: {}, HealthBar: {healthImage: ., damageImage: .}}
- {name: Sights, Rect: {}, Image: {}, CannonAim: {aimImage: .}}
)";

TEST(Cannon, ItFiresOnlyWhileTheHunterIsInItsSightsUntilTheHunterFalls) {
    test::BotYard yard(kCannon);
    characters::Enemy& hunter = yard.AddHunter({8, 0, 0});
    auto& cannon = yard.Get<Cannon>("Cannon");
    cannon.Construct(yard.Get<ui::HealthBar>("Bar"), yard.Get<ui::CannonAim>("Sights"), {}, 3, 50, 0.3f);
    cannon.Activate();
    // The hunter stands on the x axis, 90 degrees off the barrel, so a second of waiting must
    // produce no shot.
    yard.Run(1);
    EXPECT_EQ(yard.world.GetScenes().FindFirst<Projectile>(true), nullptr);

    // A quarter turn to the right.
    engine::GetInput().FeedTouch(engine::TouchPhase::Down, 0, {100, 300});
    yard.Step();
    // The turn is the drag times rotationSensitivity times the frame time, so dividing 90 by both
    // gives the distance that turns 90 degrees in one frame.
    engine::GetInput().FeedTouch(engine::TouchPhase::Move, 0,
                                 {100 + 90 / (cannon.rotationSensitivity * yard.kFrame), 300});

    EXPECT_TRUE(yard.RunUntil(5, [&hunter] { return !hunter.IsAlive(); }));
    yard.Run(5);
    EXPECT_NEAR(engine::Yaw(cannon.container->Forward()), 90, 1);
    EXPECT_EQ(yard.world.GetScenes().FindFirst<Projectile>(), nullptr) << "every shot is back in the pool";
}

TEST(Cannon, ItShootsDownAHunterThatComesForIt) {
    test::BotYard yard(kCannon);
    characters::Enemy& hunter = yard.AddHunter({0, 0, 14}, 180);
    auto& cannon = yard.Get<Cannon>("Cannon");
    cannon.Construct(yard.Get<ui::HealthBar>("Bar"), yard.Get<ui::CannonAim>("Sights"), {}, 1, 2, 0.3f);
    yard.ReleaseHunter();
    yard.Step(2);
    // The blow sends the hunter running before the cannon is active; his death below z 13, from a
    // start at 14, shows he was hit on the move.
    hunter.TakeDamage(cannon.GetTransform(), 1);
    ASSERT_TRUE(yard.RunInto<characters::RunToPlayerState>(hunter, 1));

    cannon.Activate();
    EXPECT_TRUE(yard.RunUntil(3, [&hunter] { return !hunter.isAlive; }));
    EXPECT_LT(hunter.Position().z, 13) << "it was on its way";
    EXPECT_TRUE(cannon.player->IsAlive());
}

TEST(Cannon, AHurtHunterStaggersAndThenFellsTheGunner) {
    test::BotYard yard(kCannon);
    // At 45 degrees to the barrel he is out of the sights and lives to reach the gunner.
    characters::Enemy& hunter = yard.AddHunter({7, 0, 7});
    auto& cannon = yard.Get<Cannon>("Cannon");
    cannon.Construct(yard.Get<ui::HealthBar>("Bar"), yard.Get<ui::CannonAim>("Sights"), {}, 1, 1, 1);
    cannon.Activate();
    int deaths = 0;
    cannon.player->Died.Add(&cannon, [&deaths](characters::Unit*) { ++deaths; });
    yard.ReleaseHunter();
    yard.Run(0.2f);

    hunter.TakeDamage(cannon.GetTransform(), 1);
    EXPECT_TRUE(yard.RunInto<characters::TakeDamageEnemyState>(hunter, 0.1f));
    EXPECT_TRUE(yard.RunInto<characters::RunToPlayerState>(hunter, 0.7f));
    EXPECT_TRUE(yard.RunInto<characters::VictoryEnemyState>(hunter, 8));
    // The extra seconds would reveal a second Died event.
    yard.Run(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(cannon.player->GetComponent<characters::RagdollController>()->IsActive());
}

}  // namespace
}  // namespace keyhole::mechanics
