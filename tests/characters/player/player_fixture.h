/*
 * Builds a small world with floor, camera, screen effects, canvas, input and the player, for tests
 * that derive from the fixture. A test first calls Hide or Seek to give the player a role, and
 * both finish in Begin, which readies movement, enters the idle state and steps the game once.
 * Targets are added afterwards with PlaceDummy, and the world advances only when the test steps or
 * runs it.
 */
#pragma once

#include "app/types.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player_parts.h"
#include "characters/units/game_config.h"
#include "core/audio/audio_controller.h"
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_event_channel.h"
#include "engine/platform/input.h"
#include "support/test_world.h"

namespace keyhole::characters {

/// Something to catch, which counts its hits.
struct Dummy : Unit, IDamageable {
    // One hit makes the dummy report itself dead, yet TakeDamage goes on counting, so a second hit
    // would still show.
    bool IsAlive() const override { return hits == 0; }
    void TakeDamage(engine::Transform&, int) override { ++hits; }
    int hits = 0;
};

/// The shipped player on a bare floor, facing +z.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        // The type must be registered before PlaceDummy loads an object that names it.
        game.types.Add<Dummy>();
        game.world.Services().Single<core::VibrationsEventChannel>().Vibrate.Add(&owner, [this](auto) { ++pulses; });
        game.world.Services().Single<core::GameplayEvents>();
        game.StartServices();
        // The floor box is 1 thick and centred at y -0.5, so its top lies at y 0, the height at
        // which dummies are placed.
        game.Load(R"(
- main/audio
- {name: Floor, BoxCollider: {center: [0, -0.5, 0], size: [200, 1, 200]}}
- {name: Eye, Camera: {directed: true}}
- name: PostProcessing
  PostVolume: {profile: {lensDistortion: {}}}
  PostProcessingController: {volume: ., gameplayProfile: {}, deathProfile: {}, hunterNearSettings: {},
                             invisibilitySettings: {}, lowHealthSettings: {}}
- name: Canvas
  Canvas: {}
  children:
    - name: Arrows
      ArrowsView: {doorArrow: Arrow, singleArrow: Arrow, hunterArrow: Arrow}
      children: [{name: Arrow, active: false, ClosestHunterTargetIndicatorView: {}}]
    - {name: Stick, Joystick: {}}
    - {name: LookArea, RotationInputView: {}}
- {name: InputHandler, InputHandler: {movementJoystick: Stick, rotationJoystick: LookArea}}
- characters/player
- characters/presentation)");
        game.Get<core::AudioController>("Audio").Initialize();
        player = &game.Get<Player>("Player");
        config = &game.world.GetContent().Load<GameConfigSO>("settings/game");
    }

    void Hide() {
        player->Setup(*config->PlayerVictim, *Template<Hands>("characters/robot-hands").Instantiate(), {}, {});
        Begin();
    }
    // May be called again in the same test, which puts a new pair of hands on the player and
    // starts the hunt afresh.
    void Seek() {
        player->SetupHunter(config->playerHunterSettings, *Template<Hands>("characters/hunter-hands").Instantiate(), 5);
        Begin();
    }
    // The running number keeps names distinct, because the new object is found again by its name.
    // The capsule is 1.6 high around y 0.8, so it stands exactly on the floor.
    Dummy& PlaceDummy(float x, float z) {
        const std::string name = fmt::format("Dummy{}", ++dummies);
        game.Load(
            fmt::format("[{{name: {}, position: [{}, 0, {}], layer: Enemy, Dummy: {{}},"
                        " CapsuleCollider: {{center: [0, 0.8, 0], radius: 0.3, height: 1.6}}}}]",
                        name, x, z));
        return game.Get<Dummy>(name);
    }
    // The key stays down across steps until it is fed again with false.
    void HoldForward(bool held) { engine::GetInput().FeedKey(engine::Key::W, held); }

    test::TestWorld game{app::GameTypes()};
    // Ties the subscriptions to the fixture. Being declared after the world, it is destroyed
    // before it.
    engine::Referable owner;
    Player* player = nullptr;
    GameConfigSO* config = nullptr;
    int pulses = 0;

private:
    void Begin() {
        player->Movement->Construct(config->sensitivity);
        player->StateMachine->Idle();
        game.Step();
    }

    int dummies = 0;
};

}  // namespace keyhole::characters
