#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Image;
}

namespace keyhole::flow {
class Health;
}

namespace keyhole::ui {

/// A health bar whose lost part drains behind it.
class HealthBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Reset() { UpdateInstant(1); }
    void UpdateInstant(float percent);
    void UpdateSmooth(float percent);
    void UpdateValue(float percent, bool smooth, float multiplier = 1);
    /// Follows that health, and hides when it ends.
    void Subscribe(flow::Health& health);
    void Unsubscribe();
    void Hide();

    float fillSpeed = 1;
    Ref<engine::Image> healthImage;
    Ref<engine::Image> damageImage;

private:
    void OnEnabled() override { Reset(); }
    Routine Drain(float target);

    Ref<flow::Health> _health;
};

}  // namespace keyhole::ui
