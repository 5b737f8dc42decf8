/*
 * Remembers where the pieces of a pooled object belong, lets them fall, and restores them when it
 * is pushed back. ShattersCreator takes such objects from the pool, frees their pieces and starts
 * a timer for each. Its list holds the shatters that are out, for the timers and Reset to clear.
 */
#include "mechanics/unwired/shatter.h"

#include "core/pool/pool_manager.h"
#include "engine/render/renderer.h"

namespace keyhole::mechanics {

void Shatter::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("parts", parts);
}

void Shatter::OnObjectCreated() {
    if (parts.empty()) std::ranges::copy(GetComponentsInChildren<engine::Rigidbody>(), std::back_inserter(parts));
    for (const engine::Rigidbody* part : parts) {
        // Entry i belongs to parts[i], so `parts` must keep its order and must not shrink after
        // this. Local poses let the whole object be placed elsewhere and still be put together
        // rightly.
        _infos.push_back({part->GetTransform().LocalPosition(), part->GetTransform().LocalRotation()});
    }
}

void Shatter::OnPush() {
    PoolObject::OnPush();
    Reset();
}

void Shatter::Reset() {
    for (std::size_t i = 0; i < _infos.size(); ++i) {
        engine::Rigidbody& part = *parts[i];
        // The motion is cleared while the piece may still be dynamic, before it is made kinematic
        // and put back.
        part.SetVelocity(Vec3(0));
        part.SetAngularVelocity(Vec3(0));
        part.SetKinematic(true);
        part.GetTransform().SetLocalPosition(_infos[i].localPosition);
        part.GetTransform().SetLocalRotation(_infos[i].localRotation);
    }
}

void Shatter::SetMaterial(engine::Material* material) {
    for (const engine::Rigidbody* part : parts) {
        if (auto* renderer = part->GetComponent<engine::Renderer>()) renderer->SetMaterial(material);
    }
}

void Shatter::Activate() {
    for (engine::Rigidbody* part : parts) part->SetKinematic(false);
}

void ShattersCreator::Fields(engine::FieldVisitor& field) {
    field("hideDelay", hideDelay);
    field.Required("shatterBrick", shatterBrick);
}

Shatter& ShattersCreator::Create(engine::Material* material, Vec3 position) {
    Shatter& shatter = *core::PoolManager::Instance->PopOrCreate(shatterBrick, position, Quat(), &GetTransform());
    if (material) shatter.SetMaterial(material);
    // The pieces are kinematic after a stay in the pool, and would hang in the air without this.
    shatter.Activate();
    _shatters.emplace_back(&shatter);
    StartRoutine(HideLater(&shatter));
    return shatter;
}

Routine ShattersCreator::HideLater(Ref<Shatter> shatter) {
    co_await RealSeconds(hideDelay);
    core::PoolManager::Instance->HideObject(shatter.Get(), _shatters);
}

void ShattersCreator::Reset() {
    // Stopping the timers first keeps an old one from hiding a shatter that the pool has already
    // handed out again.
    StopAllRoutines();
    core::PoolManager::Instance->ClearList(_shatters);
}

}  // namespace keyhole::mechanics
