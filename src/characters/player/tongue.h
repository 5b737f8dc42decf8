#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::characters {

/// The hunter's long reach. It rolls out whenever it is enabled; its animator, on the same object, does the lashing.
class Tongue : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Also while it is still rolling in.
    void Show();
    /// Rolls in, then deactivates its object.
    void Hide();
    void StartAttack();
    /// The moment of the lash at which it lands.
    void Attack();
    void SetDealDamageCallback(std::function<void()> callback) { _dealDamageCallback = std::move(callback); }

    void RotateToTarget(const engine::Transform& target);
    void RotateBack();
    /// Each takes one frame's step, and tells whether the tongue has its length now.
    bool ScaleToTarget(const engine::Transform& target);
    bool ScaleBack() { return StretchTowards(1); }

    Ref<engine::Transform> hitPoint;
    Ref<engine::Transform> startPoint;
    Ref<engine::Transform> scaleContainer;
    float scaleMultiplier = 1.251239f;
    float moveSpeed = 300;
    Ref<engine::Animator> animator;
    bool IsActive = false;  ///< Fully out.

protected:
    void OnEnabled() override;
    void OnAnimationEvent(std::string_view name) override;

private:
    Tween RollTo(float length);
    bool StretchTowards(float length);

    std::function<void()> _dealDamageCallback;
    Tween _rolling;
    bool _hiding = false;
};

}  // namespace keyhole::characters
