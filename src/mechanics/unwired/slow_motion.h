#pragma once

#include "engine/engine.h"

namespace keyhole::mechanics {

/// One change of the game's pace.
struct SlowMotionAnimation {
    void Fields(engine::FieldVisitor& field);

    Tween Play() const;

    float targetValue = 1;  ///< The time scale to reach.
    float duration = 0.2f;  ///< In real time.
    Ease ease = Ease::Linear;
    bool useFixedDeltaTime = false;  ///< The fixed step shrinks with the pace.
};

class SlowMotionController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate() { Play(*enterSlowAnimation); }
    void Deactivate() { Play(*exitSlowAnimation); }
    /// Back to the usual pace at once.
    void Reset();

    Asset<SlowMotionAnimation> enterSlowAnimation;
    Asset<SlowMotionAnimation> exitSlowAnimation;

private:
    void Play(const SlowMotionAnimation& animation);

    Tween _animation;
};

}  // namespace keyhole::mechanics
