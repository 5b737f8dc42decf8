/*
 * Gives the gunner health, a bar to show it and a ragdoll for death. Damage lowers the health,
 * updates the bar and, at zero or less, drops the body and then reports the death.
 */
#include "characters/unwired/cannon_player.h"

#include "characters/body/ragdoll_controller.h"
#include "core/constants/hashes.h"
#include "engine/animation/animator.h"
#include "ui/round/health_bar.h"

namespace keyhole::characters {

void CannonPlayer::OnCreated() {
    _ragdoll = GetComponentInChildren<RagdollController>();
    _ragdoll->Initialize(true);
}

void CannonPlayer::Construct(int health, ui::HealthBar& healthBar) {
    _health = _maxHealth = health;
    _healthBar = &healthBar;
}

void CannonPlayer::TakeDamage(engine::Transform& /*from*/, int damage) {
    // Hits after death are dropped, so the ragdoll and the event follow the fatal hit alone.
    if (!IsAlive()) return;
    _health -= damage;
    // The bar is optional and takes a fraction: 30 damage out of 100 leaves 0.7.
    if (_healthBar) _healthBar->UpdateValue(static_cast<float>(_health) / static_cast<float>(_maxHealth), true, 1);
    if (IsAlive()) return;
    _ragdoll->Activate();
    Died.Raise(nullptr);
}

void CannonPlayer::Victory() {
    Ref(GetComponentInChildren<engine::Animator>())->Play(core::AnimatorHash::Victory);
}

}  // namespace keyhole::characters
