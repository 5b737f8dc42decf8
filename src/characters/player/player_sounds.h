#pragma once

#include "characters/units/unit_role.h"
#include "core/values/ranges.h"
#include "engine/engine.h"

namespace keyhole::engine {
class AudioClip;
class AudioSource;
}  // namespace keyhole::engine

namespace keyhole::core {
struct AudioSourceUnit;
}

namespace keyhole::characters {

/// The player's footsteps and the victim's breathing. Speeds are fractions of the top speed.
class PlayerSounds : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Setup(UnitRole role);
    /// Call on every frame of walking.
    void TryPlayFootStep(float speedRatio);
    /// The faster, the louder the breath.
    void UpdateSound(float speedPercent);
    void SwitchToWaterSteps() { isOnWater = true; }
    void SwitchToGroundSteps() { isOnWater = false; }
    void Reset();

    Ref<engine::AudioSource> breathingAudioSource;
    float walkToRunBorderSpeed = 0.3f;
    bool isOnWater = false;
    bool isHunter = false;  ///< Follows the role of the last set-up.

private:
    void SetClip(bool isRun);

    const core::AudioSourceUnit* waterWalkStepsSound = nullptr;
    const core::AudioSourceUnit* waterRunStepsSound = nullptr;
    const core::AudioSourceUnit* groundWalkStepsSound = nullptr;
    const core::AudioSourceUnit* groundRunStepsSound = nullptr;
    const core::AudioSourceUnit* breathUnit = nullptr;
    Asset<engine::AudioClip> prevStepClip;
    float walkSpeedPercent = 0;                                  ///< The breath's full volume.
    core::FloatRange _timeToPlayFootStepMultiplier{2.2f, 3.5f};  ///< Steps a second.
    float _footStepPlayTime = 0;
};

/// A zone of a level in which the player's steps splash.
class WaterTrigger : public engine::Component {
protected:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
};

}  // namespace keyhole::characters
