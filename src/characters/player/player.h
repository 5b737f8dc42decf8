#pragma once

#include "characters/units/character_settings.h"
#include "characters/units/damageable.h"
#include "characters/units/unit.h"

namespace keyhole::core {
class InputHandler;
class VibrationsEventChannel;
}  // namespace keyhole::core

namespace keyhole::flow {
class Health;
}

namespace keyhole::ui {
class ClosestEnemyIndicator;
}

namespace keyhole::characters {

class Hands;
class HunterLevelProgression;
class MovementControl;
class Painter;
class PlayerAnimator;
class PlayerAppearance;
class PlayerAttack;
class PlayerSounds;
class PlayerStateMachine;
class PostProcessingController;
class TasksPerformer;
class UnitSounds;

/// The character that the person plays, in first person. It belongs to the main scene and is set up anew for each
/// round. characters/player/player_parts.h includes the headers of its components.
class Player : public Unit, public IDamageable {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    void Setup(const PlayerModeConfigurationSettings& settings, Hands& victimHands, VictimSkinName skin,
               engine::Sprite icon);
    void SetupHunter(const PlayerHunterSettings& settings, Hands& hands, int victimsCount);

    bool IsAlive() const override { return isAlive; }
    void TakeDamage(engine::Transform& from, int damage) override;
    void SetInvisible(bool value) override;

    /// After each catch the hunter grows stronger and faster.
    void LevelUp();
    void SetPowerLevelUpCallback(std::function<void()> callback) { _levelUpCallback = std::move(callback); }
    void SelectedByHunter();
    void DeselectedByHunter();
    /// Gets the player out of any wall that it stands in, and onto the floor.
    void PlaceOnGroundNextFrame();
    void PickKey() { HasKey = true; }
    void SetSensitivity(float value);

    Ref<ui::ClosestEnemyIndicator> indicator;
    Ref<PostProcessingController> postProcessing;
    Ref<core::InputHandler> Input;
    core::VibrationsEventChannel* VibrationsEvents = nullptr;

    Ref<PlayerStateMachine> StateMachine;
    Ref<MovementControl> Movement;
    Ref<PlayerAttack> Attack;
    Ref<PlayerAppearance> Appearance;
    Ref<characters::Painter> Painter;
    Ref<flow::Health> Health;
    Ref<characters::HunterLevelProgression> HunterLevelProgression;
    Ref<PlayerSounds> Sounds;
    Ref<characters::UnitSounds> UnitSounds;
    Ref<characters::TasksPerformer> TasksPerformer;
    Ref<PlayerAnimator> Animator;  ///< Of this round's hands; none in the lobby.

    bool HasKey = false;

protected:
    void OnObjectCreated() override;

private:
    void TakeHands(Hands& hands);
    Routine PlaceOnGround();

    PlayerHunterSettings _hunterSettings;
    std::function<void()> _levelUpCallback;
};

}  // namespace keyhole::characters
