#pragma once

#include "characters/units/damageable.h"

namespace keyhole::characters {

class PlayerAnimator;

/// The hunter bot's catch: it swings at whoever is in the trigger on its object, and the blow lands with the clip's
/// hit.
class EnemyAttack : public engine::Component {
public:
    void Construct(int damage, float attackSpeed, PlayerAnimator& animator, std::function<void()> killCallback);
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

    bool CanAttack() const;
    void TriggerAttack();

private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
    void OnFrame() override;
    void TryDealDamage();

    std::vector<Ref<IDamageable>> _inTriggerTargets;
    Ref<PlayerAnimator> _animator;
    int _damage = 0;
    float _attackSpeed = 0;  ///< Seconds between catches.
    bool _isActive = false;
    float _timeToAttack = 0;
    std::function<void()> _killCallback;
    std::vector<Ref<IDamageable>> _unitsToKill;
};

}  // namespace keyhole::characters
