/*
 * Sets up a small closed world in which tests can place a hunter and victims and wait for their
 * states. The hunter is stored because every victim is set up with it, which is why it is added
 * first. It gets no orders until ReleaseHunter or the test itself starts its parts. RunUntil and
 * RunInto step the world and stop as soon as the condition holds.
 */
#pragma once

#include "app/types.h"
#include "characters/bots/enemy_parts.h"
#include "characters/units/game_config.h"
#include "core/audio/audio_controller.h"
#include "support/test_world.h"

namespace keyhole::test {

/// A walled yard, 30 units across, for the shipped bots.
struct BotYard : TestWorld {
    using Enemy = characters::Enemy;

    // Furniture is appended to the list in the scene text, so it must consist of list entries at
    // the same indentation.
    explicit BotYard(std::string_view furniture = "", std::uint64_t seed = 1)
        : TestWorld(app::GameTypes(), {.seed = seed}) {
        // The walls are 1 thick and centred 15.5 from the middle, so their inner faces are at 15.
        // The floor is 1 high and centred at -0.5, so its top is at 0.
        Load(R"(
- {name: Pool, PoolManager: {}}
- main/audio
- {name: Yard, NavMeshSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [32, 1, 32]}}
- {position: [0, 1.5, 15.5], BoxCollider: {size: [32, 3, 1]}}
- {position: [0, 1.5, -15.5], BoxCollider: {size: [32, 3, 1]}}
- {position: [15.5, 1.5, 0], BoxCollider: {size: [1, 3, 32]}}
- {position: [-15.5, 1.5, 0], BoxCollider: {size: [1, 3, 32]}}
)" + std::string(furniture));
        Get<core::AudioController>("Audio").Initialize();
    }

    const characters::GameConfigSO& Config() {
        return world.GetContent().Load<characters::GameConfigSO>("settings/game");
    }

    /// Add it before its victims.
    Enemy& AddHunter(Vec3 position, float yaw = 0) {
        // A separate object marks where the hunter starts and serves as its StartMovePoint and
        // parent.
        engine::Transform& home = engine::Object::Create("Home", &Get<engine::Transform>("Yard")).GetTransform();
        home.SetPosition(position);
        hunter = Template<Enemy>("bots/hunter").Instantiate(position, engine::Euler(0, yaw, 0), &home);
        hunter->StartMovePoint = &home;
        // The hunter is passed as its own hunter, in the place where a victim gets this same one.
        hunter->Setup(hunter, *Config().EnemyHunter, Config(), "Hunter");
        return *hunter;
    }

    Enemy& AddVictim(Vec3 position, float yaw = 0, std::string_view parent = "Yard") {
        Enemy& victim = *Template<Enemy>("bots/victim")
                             .Instantiate(position, engine::Euler(0, yaw, 0), &Get<engine::Transform>(parent));
        victim.UpdateAppearance(*Template<>("characters/robot").Instantiate(), {}, {0, 1, 1, 1}, {});
        victim.Setup(hunter, *Config().EnemyVictim, Config(), "Victim");
        return victim;
    }

    void ReleaseHunter() {
        hunter->Attack->Activate();
        hunter->StateMachine->Run();
        hunter->Sound->Activate();
    }

    template <class State>
    static bool IsIn(const Enemy& bot) {
        // Tests the type of the state that is current now; a state that has been ordered but not
        // entered does not count.
        return dynamic_cast<const State*>(bot.StateMachine->currentAnimState.Get()) != nullptr;
    }

    /// False when it has not happened within that many seconds.
    bool RunUntil(float seconds, const std::function<bool()>& happened) {
        // The condition is checked before each step, so one that holds already costs no time. The
        // check after the loop covers the last step.
        for (float time = 0; time < seconds && !happened(); time += kFrame) Step();
        return happened();
    }
    template <class State>
    bool RunInto(const Enemy& bot, float seconds) {
        return RunUntil(seconds, [&bot] { return IsIn<State>(bot); });
    }

    Ref<Enemy> hunter;
};

}  // namespace keyhole::test
