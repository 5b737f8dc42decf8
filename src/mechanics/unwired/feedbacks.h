#pragma once

#include "core/pool/pool_effect.h"

namespace keyhole::mechanics {

/// Shows an effect that stands in the scene, at most once in `delay` seconds.
class EffectFeedbackWithDelay : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("delay", delay);
        field.Required("effect", effect);
    }

    void Execute() {
        if (Time::Now() - _lastTime <= delay) return;
        effect->Show();
        _lastTime = Time::Now();
    }
    void Reset() { effect->Hide(); }

    float delay = 1;
    Ref<core::PoolEffect> effect;

private:
    void OnEnabled() override { _lastTime = Time::Now() - 2 * delay; }

    float _lastTime = 0;
};

/// Swells something for a moment.
class ScaleFeedback : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("targetScale", targetScale);
        field("duration", duration);
    }

    void Execute(engine::Transform& target) const {
        tween::Sequence(&target)
            .Append(tween::Scale(target, targetScale, duration))
            .Append(tween::Scale(target, 1.0f, duration));
    }

    float targetScale = 1.2f;
    float duration = 0.05f;  ///< Each way.
};

}  // namespace keyhole::mechanics
