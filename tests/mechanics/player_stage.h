/*
 * Gives mechanics tests a ready stage with a player who goes and looks where he is told.
 * PlayerStage registers the types and services, loads the scene, then keeps pointers to the audio
 * controller and the puppet. A test moves the puppet with StandAt and turns his view with LookAt.
 */
#pragma once

#include "app/types.h"
#include "characters/player/hands.h"
#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "characters/player/player_appearance.h"
#include "characters/player/tasks_performer.h"
#include "core/audio/audio_controller.h"
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_controller.h"
#include "support/test_world.h"

namespace keyhole::test {

/// A player without states or input, whom a test moves about by hand.
class PuppetPlayer : public characters::Player {
    // Fills in the player's fields without calling the base version. Hands are looked for among
    // the children, because the scene hangs them under the camera.
    void OnObjectCreated() override {
        isAlive = true;
        TasksPerformer = GetComponent<characters::TasksPerformer>();
        Movement = GetComponent<characters::MovementControl>();
        Appearance = GetComponent<characters::PlayerAppearance>();
        Appearance->Hands = GetComponentInChildren<characters::Hands>();
    }
};

/// A floor, the game's sound and pool, and a victim who stands well away from the origin.
class PlayerStage : public TestWorld {
public:
    static inline const Vec3 kAway{0, 0, 9};
    static inline const Vec3 kBeforeOrigin{0, 0, 1.8f};

    PlayerStage() : TestWorld(app::GameTypes()), events(world.Services().Single<core::GameplayEvents>()) {
        // The type has to be known before Load meets PuppetPlayer in the scene text.
        types.Add<PuppetPlayer>();
        world.Services().Single<core::VibrationsEventChannel>();
        world.Services().Single<core::VibrationsController>();
        StartServices();
        Load(R"(
  - main/audio
  - {name: Pool, PoolManager: {}}
  - {name: Floor, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
  - name: Puppet
    layer: Player
    position: [0, 0, 9]
    rotation: 180
    CharacterController: {radius: 0.4, height: 1.6}
    PuppetPlayer: {}
    TasksPerformer: {}
    MovementControl: {orientation: Sight}
    PlayerAppearance: {handsContainer: Sight}
    children:
      - name: Sight
        position: [0, 1.4, 0]
        Camera: {}
        children: [{name: Palms, position: [0, -0.3, 0.5], Hands: {handsCenter: .}}]
)");
        // These pointers can be filled only now, since the objects come from the scene just
        // loaded.
        audio = &Get<core::AudioController>("Audio");
        audio->Initialize();
        player = &Get<characters::Player>("Puppet");
    }

    /// Long enough for the zones to notice.
    void StandAt(Vec3 position) {
        player->SetPosition(position);
        Step(3);
    }
    // Turns the camera child and leaves the body as it was. A later StandAt carries the camera
    // along, so stand first and aim afterwards.
    void LookAt(Vec3 point) { Get<engine::Transform>("Sight").LookAt(point); }

    core::GameplayEvents& events;
    core::AudioController* audio;
    characters::Player* player;
};

}  // namespace keyhole::test
