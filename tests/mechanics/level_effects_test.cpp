/*
 * Plays the effects a level shows: hit feedback, slow motion, colour schemes, progress reports and
 * shattering objects. The fixture loads a pool, a routine runner and a floor, and the tests add
 * their own objects to that world, trigger them and compare the state after a measured run. The
 * shatter tests use Spread to tell a whole shatter from a scattered one.
 */
#include "app/types.h"
#include "characters/player/player_attack.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particles/particle_system.h"
#include "engine/time/fixed_step.h"
#include "mechanics/effects/hit_feedback.h"
#include "mechanics/unwired/explosion.h"
#include "mechanics/unwired/feedbacks.h"
#include "mechanics/unwired/level_colors.h"
#include "mechanics/unwired/manual_explosion.h"
#include "mechanics/unwired/progression_tracker.h"
#include "mechanics/unwired/slow_motion.h"
#include "support/test_world.h"

namespace keyhole::mechanics {
namespace {

class LevelEffects : public testing::Test {
protected:
    LevelEffects() {
        test.Load(R"(
- {name: Pool, PoolManager: {}, RoutineRunner: {}}
- {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
)");
    }

    // Distances are local to the shatter, so where it stands in the world makes no difference.
    // Without parts the result is 0.
    static float Spread(const Shatter& shatter) {
        float farthest = 0;
        for (const auto& part : shatter.Parts())
            farthest = std::max(farthest, glm::length(part->GetTransform().LocalPosition()));
        return farthest;
    }

    test::TestWorld test{app::GameTypes()};
};

TEST_F(LevelEffects, EachCatchShowsBothEffectsWhileTheFeedbackIsEnabled) {
    test.Load(R"(
- name: Hits
  HitFeedback: {weaponEffect: Weapon, bloodEffect: Bolts}
  children:
    - {name: Weapon, EffectFeedback: {effect: "effects#hit", holder: .}}
    - {name: Bolts, EffectFeedback: {effect: "effects#hit-bolts", holder: .}}
- {name: Victim, position: [3, 0, 4]}
)");
    const auto hit = [this] {
        characters::PlayerAttack::Hit.Raise(test.Get("Victim").GetTransform(), {2, 1, 3});
        return test.Get("Hits").GetComponentsInChildren<core::PoolEffect>();
    };
    const auto shown = hit();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Position(), Vec3(2, 1, 3));
    // The bolts take x and z from the victim at (3, 0, 4) and the height 1 from the hit point.
    EXPECT_EQ(shown[1]->Position(), Vec3(3, 1, 4));
    // The first pair is still showing, so a second hit has to bring two more effects instead of
    // moving those.
    EXPECT_EQ(hit().size(), 4u);

    test.Run(1.5f);
    test.Get<HitFeedback>("Hits").SetEnabled(false);
    EXPECT_TRUE(hit().empty());
}

TEST_F(LevelEffects, FeedbacksKeepTheirPace) {
    test.Load(R"(
- {name: Feedback, EffectFeedbackWithDelay: {delay: 1, effect: Puff}, ScaleFeedback: {targetScale: 2, duration: 0.5}}
- {name: Puff, template: "effects#puff", active: false, PoolEffect: {hideAfterFinish: false}}
)");
    int shows = 0;
    // Execute is asked on every frame, but the delay of 1 lets through only three shows in 150
    // frames. Puff is switched off after the count; otherwise one show would be counted again on
    // the next frame.
    for (int frame = 0; frame < 150; ++frame, test.Step()) {
        test.Get<EffectFeedbackWithDelay>("Feedback").Execute();
        shows += test.Get("Puff").IsActive();
        test.Get("Puff").SetActive(false);
    }
    EXPECT_EQ(shows, 3);

    engine::Transform& target = test.Get("Feedback").GetTransform();
    test.Get<ScaleFeedback>("Feedback").Execute(target);
    test.Run(0.5f);
    EXPECT_NEAR(target.LocalScale().x, 2, 0.1f);
    // After reaching twice its size the target shrinks back over another 0.5 s; 0.6 s leaves a
    // margin for the exact comparison.
    test.Run(0.6f);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
}

TEST_F(LevelEffects, SlowMotionShortensTheFixedStepWithThePace) {
    test.Load(R"(
- name: Slow
  SlowMotionController:
    enterSlowAnimation: {targetValue: 0.2, duration: 0.5, useFixedDeltaTime: true}
    exitSlowAnimation: {targetValue: 1, duration: 0.5}
)");
    auto& slow = test.Get<SlowMotionController>("Slow");
    slow.Activate();
    test.Run(0.55f);
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-5f);
    // The normal step of 0.02 s times the scale 0.2 gives 0.004 s, which keeps the number of
    // physics steps per frame steady in slow motion.
    EXPECT_NEAR(test.world.Use<engine::FixedStep>().Seconds(), 0.004f, 1e-6f);

    slow.Deactivate();
    test.Run(0.25f);
    // Half of the 0.5 s exit has passed: 0.2 + (1 - 0.2) / 2 = 0.6. Reset then breaks off the fade
    // and restores the scale and the step exactly.
    EXPECT_NEAR(Time::Scale(), 0.6f, 0.05f);
    slow.Reset();
    test.Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(test.world.Use<engine::FixedStep>().Seconds(), engine::kFixedStep);
}

TEST_F(LevelEffects, LevelsTakeTheirColoursInTurn) {
    test.world.GetContent().Put("materials/test.yaml", "wall: {color: black}");
    test.Load(R"(
- name: Colors
  Camera: {}
  Environment: {}
  FogPainter: {fogMaterial: "materials/test#wall", camera: ., colors: {colors: [white, 0000FF]}}
  ColorsController:
    settings:
      materials: [{material: "materials/test#wall"}]
      levelsColorSchemes:
        - materialsColors: [{material: {material: "materials/test#wall"}, color: FF0000}]
        - {}
)");
    const auto& wall = test.world.GetContent().Load<engine::Material>("materials/test#wall");
    // Two schemes take turns over levels counted from one: level 3 gets (3 - 1) % 2 = 0, the red
    // one, and level 2 gets the empty one, which must give white and not leave the red behind.
    test.Get<ColorsController>("Colors").UpdateColors(3);
    EXPECT_EQ(wall.color, Color::FromHex(0xFF0000));
    test.Get<ColorsController>("Colors").UpdateColors(2);
    EXPECT_EQ(wall.color, engine::kWhite);

    // For the same 3 the fog takes the second of its two colours, as 3 % 2 = 1, so its number
    // counts from zero, unlike that of the schemes.
    test.Get<FogPainter>("Colors").Paint(3);
    for (const Color painted : {wall.GetColor("_FogColor"), test.Get<engine::Camera>("Colors").background,
                                test.Get<engine::Environment>("Colors").fogColor}) {
        EXPECT_EQ(painted, Color::FromHex(0x0000FF));
    }
}

TEST_F(LevelEffects, TheTrackerReportsEachRunnersShareOfTheWay) {
    test.Load(R"(
- {name: Track, ProgressionPoints: {start: ., finish: Finish}, ProgressionTracker: {multipleProgressionEventChannel: {}}}
- {name: Finish, position: [0, 0, 8]}
- {name: Slow, position: [5, 0, 2]}
- {name: Fast, position: [0, 0, 20]}
)");
    auto& tracker = test.Get<ProgressionTracker>("Track");
    std::vector<float> heard;
    tracker.multipleProgressionEventChannel->Updated.Add(&tracker, [&](const std::vector<float>& all) { heard = all; });
    tracker.Load(test.Get<ProgressionPoints>("Track").Bounds(),
                 {&test.Get("Slow").GetTransform(), &test.Get("Fast").GetTransform()});
    tracker.Track();

    // Progress is measured along the way from z 0 to z 8: Slow is at 2 / 8 = 0.25 despite standing
    // 5 aside, and Fast at 20 / 8 = 2.5 is held to 1. An index without a runner reads 0.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));
    EXPECT_EQ(tracker[2], 0);
}

TEST_F(LevelEffects, AShatterFliesApartAndComesBackFromThePoolWhole) {
    test.Load(R"(
- name: Kit
  ShattersCreator: {shatterBrick: unwired/shatter, hideDelay: 1}
  ShatterExplosion: {manualExplosion: {upwardsModifier: 0.5, maxInitialRotation: 20}}
  ShatterManualExplosion: {}
  AreaPicker: {}
  ExplosionController: {explosion: {force: 3}, picker: ., fromVolumeCenter: true}
)");
    const Vec3 centre(0, 0.2f, 0);
    // The last blast ignores its argument, because ExplosionController finds the shatter through
    // its picker.
    const std::function<void(Shatter&)> blasts[] = {
        [&](Shatter& shatter) { test.Get<ShatterExplosion>("Kit").Explode(shatter, centre); },
        [&](Shatter& shatter) { test.Get<ShatterManualExplosion>("Kit").Explode2(shatter, centre); },
        [&](Shatter&) { test.Get<ExplosionController>("Kit").Explode(centre); },
    };
    const Shatter* first = nullptr;
    for (const auto& blast : blasts) {
        Shatter& shatter = test.Get<ShattersCreator>("Kit").Create(nullptr, Vec3(0));
        if (!first) first = &shatter;
        // Getting the same object again proves the reuse, and its small spread shows that the
        // parts went back to their places.
        EXPECT_EQ(&shatter, first);
        EXPECT_LT(Spread(shatter), 0.5f);

        blast(shatter);
        test.Run(0.6f);
        EXPECT_GT(Spread(shatter), 1.5f) << &blast - blasts;
        // With the first 0.6 s this passes the hideDelay of 1 s, so the shatter is back in the
        // pool.
        test.Run(0.6f);
        EXPECT_TRUE(shatter.IsPushed());
    }
}

TEST_F(LevelEffects, AShatterThatStandsInTheSceneIsBlownUpAndPutTogetherAgain) {
    test.Load(R"(
- name: Wall
  template: unwired/shatter
  ShatterExplosion: {manualExplosion: {upwardsModifier: 0.5}}
  TestExplosion: {center: ., shatters: [.], shatterExplosion: .}
  ShatterPicker: {shatter: .}
  ExplosionController: {explosion: {force: 3}, picker: ., fromVolumeCenter: true}
)");
    const auto& trial = test.Get<TestExplosion>("Wall");
    const std::function<void()> blasts[] = {[&] { trial.Explode(); },
                                            [&] { test.Get<ExplosionController>("Wall").Explode({}); }};
    for (const auto& blast : blasts) {
        blast();
        test.Run(0.6f);
        EXPECT_GT(Spread(*trial.shatters[0]), 1);
        // This shatter stands in the scene and is not taken from a pool, so Reset has to bring its
        // parts home before the second blast.
        trial.Reset();
        test.Run(0.2f);
        EXPECT_LT(Spread(*trial.shatters[0]), 0.5f);
    }
}

TEST_F(LevelEffects, EveryShippedEffectLoadsAndPlays) {
    for (const engine::Node& effect : test.world.GetContent().Document("templates/effects").AsMap()) {
        if (effect.key.starts_with('_')) continue;
        SCOPED_TRACE(effect.key);
        engine::Object& made = *Template<>("effects#" + effect.key).Instantiate();
        made.SetActive(true);
        const auto systems = made.GetComponentsInChildren<engine::ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        const auto particles = [&systems] {
            int count = 0;
            for (const engine::ParticleSystem* system : systems) count += system->Count();
            return count;
        };

        int most = 0;
        for (float time = 0; time < 0.5f; time += test::TestWorld::kFrame) {
            test.Step();
            // A short burst may be over before the half second ends, so the peak is kept and not
            // the last count.
            most = std::max(most, particles());
        }
        EXPECT_GT(most, 0);
        test.Run(3);
        // One looping system is enough to keep particles alive; without one, they must all have
        // died out by now.
        const bool loops = std::ranges::any_of(systems, &engine::ParticleSystem::loop);
        EXPECT_EQ(particles() > 0, loops);
        EXPECT_EQ(test.log.TakeErrors(), std::vector<std::string>());
        made.Destroy();
    }
}

}  // namespace
}  // namespace keyhole::mechanics
