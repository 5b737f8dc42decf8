#include "characters/bots/enemy_attack.h"

#include "characters/body/player_animator.h"
#include "characters/player/player.h"
#include "core/finders/component_picker.h"
#include "engine/animation/animator.h"

namespace keyhole::characters {

namespace {

IDamageable* TargetBehind(const engine::Collider& collider) {
    return core::ComponentPicker::GetComponent<IDamageable>(collider, core::PickPlace::Parent);
}

bool IsPresent(const IDamageable* target) {
    return target && target->Transform().GetObject().IsActive();
}

/// One who cannot be caught now is still kept track of: the player may turn visible again without ever leaving the
/// zone.
bool IsCatchable(const IDamageable* target) {
    const auto* unit = dynamic_cast<const Unit*>(target);
    return IsPresent(target) && target->IsAlive() && !(unit && unit->isInvisible);
}

}  // namespace

void EnemyAttack::Construct(int damage, float attackSpeed, PlayerAnimator& animator,
                            std::function<void()> killCallback) {
    _damage = damage;
    _attackSpeed = attackSpeed;
    _animator = &animator;
    _killCallback = std::move(killCallback);
    animator.SetHitCallback([this] { TryDealDamage(); });
}

void EnemyAttack::OnTriggerEntered(engine::Collider& other) {
    // The bot's capsule also hears of the zones that it walks into.
    IDamageable* target = other.isTrigger ? nullptr : TargetBehind(other);
    if (!target || &target->Transform() == &GetTransform()) return;
    std::erase(_inTriggerTargets, target);
    _inTriggerTargets.emplace_back(target);
}

void EnemyAttack::OnTriggerExited(engine::Collider& other) {
    if (!other.isTrigger) std::erase(_inTriggerTargets, TargetBehind(other));
}

bool EnemyAttack::CanAttack() const {
    return _timeToAttack <= 0 && std::ranges::any_of(_inTriggerTargets, IsCatchable);
}

void EnemyAttack::OnFrame() {
    if (!_isActive) return;
    _timeToAttack -= Time::Delta();
    std::erase_if(_inTriggerTargets, std::not_fn(IsPresent));
    if (!_animator->GetAnimator().IsEnabled()) {
        // Frozen. A swing that ended after the thaw would catch someone who is long gone.
        _unitsToKill.clear();
    } else if (CanAttack()) {
        TriggerAttack();
    }
}

void EnemyAttack::TriggerAttack() {
    _timeToAttack = _attackSpeed;
    _animator->TriggerAttack();
    _unitsToKill = _inTriggerTargets;
}

void EnemyAttack::TryDealDamage() {
    _animator->ClearAttack();
    if (_animator->IsRunning) {
        _animator->TransitionToSyncRandomRun();
    } else {
        _animator->TransitionToSyncRandomIdle();
    }
    for (IDamageable* target : std::exchange(_unitsToKill, {})) {
        if (!IsCatchable(target)) continue;
        target->TakeDamage(GetTransform(), _damage);
        _killCallback();
        std::erase(_inTriggerTargets, target);
    }
}

}  // namespace keyhole::characters
