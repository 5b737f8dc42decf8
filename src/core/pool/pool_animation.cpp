/*
 * Starts a waiter on each pop, which pushes the object back to the pool once its animation has
 * played.
 */
#include "core/pool/pool_animation.h"

#include "core/routines/wait_for_animation.h"
#include "engine/animation/animator.h"

namespace keyhole::core {

void PoolAnimation::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("animator", animator);
}

void PoolAnimation::OnPop() {
    PoolObject::OnPop();
    StartRoutine(HideLater());
}

void PoolAnimation::Hide() {
    // Stops the waiter first, so that this call alone returns the object.
    StopAllRoutines();
    Push();
}

Routine PoolAnimation::HideLater() {
    co_await WaitForAnimation(animator ? animator.Get() : GetComponentInChildren<engine::Animator>());
    Push();
}

}  // namespace keyhole::core
