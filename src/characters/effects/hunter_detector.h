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

    core::FloatRange activationDistanceToPlayer{2, 9};

private:
    void OnFrame() override;

    Player* _player = nullptr;
    PostProcessingController* _postProcessing = nullptr;
};

}  // namespace keyhole::characters
