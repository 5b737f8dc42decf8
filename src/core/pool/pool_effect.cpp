/*
 * Plays a particle effect and, with hideAfterFinish, pushes it back to the pool after its
 * duration. One handle holds the waiter, and each start or restart stops the previous one, so a
 * new play gets its full time.
 */
#include "core/pool/pool_effect.h"

#include "engine/render/particles/particle_system.h"

namespace keyhole::core {

void PoolEffect::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("particleSystem", particleSystem);
    field("hideAfterFinish", hideAfterFinish);
}

void PoolEffect::OnPop() {
    PoolObject::OnPop();
    if (hideAfterFinish) StartHideWaiter();
}

void PoolEffect::Show() {
    // One that is back in the pool comes out again; marked idle, its own hide would not take it back.
    if (IsPushed()) {
        PoolObject::OnPop();
    } else {
        SetActive(true);
    }
    // Must precede the new waiter, because Restart stops whichever one is running.
    Restart();
    if (hideAfterFinish) StartHideWaiter();
}

void PoolEffect::Hide() {
    Log::Info("HIDE");
    StopHideWaiter();
    Push();
}

void PoolEffect::Restart() {
    particleSystem->Restart();
    StopHideWaiter();
}

void PoolEffect::StartHideWaiter() {
    // Without this the handle of the earlier waiter would be lost, and it could push the effect in
    // the middle of the new play.
    StopHideWaiter();
    _waiter = StartRoutine(HideLater());
}

void PoolEffect::UpdateColor(Color color) {
    particleSystem->SetStartColor(color);
}

void PoolEffect::OnObjectCreated() {
    // Searches only when the field was left empty.
    if (!particleSystem) particleSystem = GetComponentInChildren<engine::ParticleSystem>(true);
}

Routine PoolEffect::HideLater() {
    co_await Seconds(particleSystem->duration);
    Push();
}

}  // namespace keyhole::core
