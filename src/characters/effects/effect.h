#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class ParticleSystem;
}

namespace keyhole::characters {

/// Plays the particles of an object that is otherwise hidden.
class Effect : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Show();
    void Hide();

    bool hideAfterFinish = true;
    bool hideByParticleDelay = true;  ///< After the particles' duration rather than hideDelay.
    float hideDelay = 1;
    Ref<engine::ParticleSystem> particleSystem;  ///< By default the first on the object or below it.

private:
    void OnDisabled() override { _hideDelayTween.Kill(); }

    Tween _hideDelayTween;
};

}  // namespace keyhole::characters
