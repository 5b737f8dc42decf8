#include "mechanics/unwired/cannon.h"

#include "characters/bot_yard.h"
#include "engine/platform/input.h"
#include "ui/round/health_bar.h"
#include "ui/unwired/cannon_aim.h"

namespace keyhole::mechanics {
namespace {

TEST(Cannon, ItFiresOnlyWhileTheHunterIsInItsSightsUntilTheHunterFalls) {
    test::BotYard yard(R"(
- Camera: {directed: true}
- unwired/cannon
- {name: Bar, Rect: {}, Image: {}, HealthBar: {healthImage: ., damageImage: .}}
- {name: Sights, Rect: {}, Image: {}, CannonAim: {aimImage: .}}
)");
    characters::Enemy& hunter = yard.AddHunter({8, 0, 0});
    auto& cannon = yard.Get<Cannon>("Cannon");
    cannon.Construct(yard.Get<ui::HealthBar>("Bar"), yard.Get<ui::CannonAim>("Sights"), {}, 3, 50, 0.3f);
    cannon.Activate();
    yard.Run(1);
    EXPECT_EQ(yard.world.GetScenes().FindFirst<Projectile>(true), nullptr);

    // A quarter turn to the right.
    engine::GetInput().FeedTouch(engine::TouchPhase::Down, 0, {100, 300});
    yard.Step();
    engine::GetInput().FeedTouch(engine::TouchPhase::Move, 0,
                                 {100 + 90 / (cannon.rotationSensitivity * yard.kFrame), 300});

    EXPECT_TRUE(yard.RunUntil(5, [&hunter] { return !hunter.IsAlive(); }));
    yard.Run(5);
    EXPECT_NEAR(engine::Yaw(cannon.container->Forward()), 90, 1);
    EXPECT_EQ(yard.world.GetScenes().FindFirst<Projectile>(), nullptr) << "every shot is back in the pool";
}

}  // namespace
}  // namespace keyhole::mechanics
