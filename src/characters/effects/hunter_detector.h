#pragma once

#include "core/values/ranges.h"

namespace keyhole::characters {

class Player;
class PostProcessingController;

/// Tells the screen's vignette how near the hunter bot is to the hiding player.
class HunterDetector : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// The squares of the ranges' ends.
    float MinDistance() const { return Square(activationDistanceToPlayer.min); }
    float MaxDistance() const { return Square(activationDistanceToPlayer.max); }
    float MinSoundDistance() const { return Square(soundActivationDistanceToPlayer.min); }
    float MaxSoundDistance() const { return Square(soundActivationDistanceToPlayer.max); }

    core::FloatRange activationDistanceToPlayer{2, 9};
    core::FloatRange soundActivationDistanceToPlayer{2, 15};

private:
    static float Square(float distance) { return distance * distance; }
    void OnFrame() override;

    Player* _player = nullptr;
    PostProcessingController* _postProcessing = nullptr;
};

}  // namespace keyhole::characters
