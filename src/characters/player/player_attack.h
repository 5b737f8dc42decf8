#pragma once

#include "characters/units/damageable.h"

namespace keyhole::engine {
class CapsuleCollider;
}

namespace keyhole::core {
class VibrationsEventChannel;
}

namespace keyhole::characters {

class CameraKillAnimation;
class CameraShake;
class Hands;
class MovementControl;
class PlayerAnimator;
class Tongue;

/// The hunter's catch, which needs no button: a swing at every victim that is near and ahead, or, in range mode, the
/// tongue at the one most nearly ahead.
class PlayerAttack : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Once for each target that is hit, with the point of the hit.
    static inline Event<engine::Transform&, Vec3> Hit;

    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// Both callbacks run after every hit.
    void Construct(int damage, float attackSpeed, PlayerAnimator& animator, MovementControl& movement, Hands& hands,
                   Callback dealDamageCallback, Callback killCallback);
    void Activate();
    void Deactivate();
    /// Forgets the swing and the targets, and returns to melee.
    void Clear();
    void ToggleToRange();
    void ToggleToMelee();
    void UpdateDamage(int damage) { _damage = damage; }
    void MeleeAttack();

    bool CanAttack() const { return _timeToAttack <= 0 && !_inTriggerTargets.empty() && !_inAttack; }
    /// The hands' own tongue, if they have one.
    characters::Tongue& Tongue() const;

    Ref<engine::Transform> weaponHitPoint;
    float attackViewAngle = 110;  ///< Degrees, both sides together.
    Ref<characters::Tongue> tongue;
    Ref<engine::CapsuleCollider> trigger;
    Ref<CameraShake> shake;
    Ref<CameraKillAnimation> cameraKillAnimation;

protected:
    void OnDisabled() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    void OnFrame() override;

    float AngleTo(const IDamageable& target) const;
    void PickUnitsToKill();
    void TryTriggerAttack();
    void TryDealDamage();
    void TryShowFeedback();
    void TryRangeAttack();
    void TryTriggerRangeAttack(Ref<IDamageable> target);
    IDamageable* FindNearestTarget() const;
    bool IsVisible(const IDamageable& target) const;
    void DealRangeDamage(IDamageable* target);
    void Strike(IDamageable& target, Vec3 point);
    void Forget(const IDamageable* target);
    void ForgetSwing();

    std::vector<Ref<IDamageable>> _inTriggerTargets;  ///< In the order in which they came.
    std::vector<Ref<IDamageable>> _unitsToKill;
    Ref<PlayerAnimator> _animator;
    Ref<MovementControl> _movement;
    Ref<Hands> _hands;
    core::VibrationsEventChannel* _vibrationsEvent = nullptr;
    Callback _killCallback;
    Callback _dealDamageCallback;
    Tween _rotateToTarget;
    int _damage = 0;
    float _attackSpeed = 0;
    float _timeToAttack = 0;
    bool _isActive = false;
    bool _isRangeAttack = false;
    bool _inAttack = false;
};

}  // namespace keyhole::characters
