/*
 * Switches a body between animation and physics by turning its parts' rigid bodies, the main
 * collider, the main rigid body and the animator over together. Initialize has to run first, since
 * it gathers the parts and records the pose that Deactivate puts back. The pushes go through
 * Activate, so a body falls and receives its force in one call. The _active flag guards against
 * doing either switch's work twice.
 */
#include "characters/body/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::characters {

void RagdollController::Fields(engine::FieldVisitor& field) {
    field("root", root);
    field("animator", animator);
    field("chest", chest);
    field("mainCollider", mainCollider);
    field("mainRigidbody", mainRigidbody);
    field("activateChangeLayer", activateChangeLayer);
    field("enabledLayerName", enabledLayerName);
    field("disabledLayerName", disabledLayerName);
}

RagdollController& RagdollController::Initialize(bool deactivate) {
    if (!root) root = &Ref(GetComponentInChildren<engine::Rigidbody>(true))->GetTransform();
    if (!animator) animator = GetComponent<engine::Animator>();

    const auto rigidbodies = root->GetComponentsInChildren<engine::Rigidbody>(true);
    const auto colliders = root->GetComponentsInChildren<engine::Collider>(true);
    _rigidbodies.assign(rigidbodies.begin(), rigidbodies.end());
    _colliders.assign(colliders.begin(), colliders.end());
    // Without this a second call would list each part twice.
    _parts.clear();
    Remember(*root);
    LoadLayers();
    // Has to come before the flag is cleared, since Deactivate does nothing while _active is
    // false.
    if (deactivate) Deactivate();
    _active = false;
    return *this;
}

void RagdollController::Remember(engine::Transform& part) {
    // The pose is local to the parent, so it can be restored wherever the character has moved to
    // since.
    _parts.push_back({&part, part.LocalPosition(), part.LocalRotation()});
    for (engine::Transform* child : part.Children()) Remember(*child);
}

void RagdollController::Activate() {
    Switch(true);
}

void RagdollController::Deactivate() {
    if (!_active) return;
    Switch(false);
    // The parts are kinematic by now, so physics does not pull them out of the restored pose.
    for (const Part& part : _parts) {
        // A part may have been destroyed since its pose was recorded.
        if (!part.transform) continue;
        part.transform->SetLocalPosition(part.localPosition);
        part.transform->SetLocalRotation(part.localRotation);
    }
}

// The main collider and body work opposite to the parts: with `active` true the parts move freely,
// while the main collider is off, the main body kinematic and the animator stopped, so that none
// of them fights the fall.
void RagdollController::Switch(bool active) {
    _active = active;
    SetKinematic(!active);
    ActivateColliders(true);
    if (mainCollider) mainCollider->SetEnabled(!active);
    if (mainRigidbody) mainRigidbody->SetKinematic(active);
    if (animator) animator->SetEnabled(!active);
}

void RagdollController::Push(engine::Rigidbody& body, Vec3 force) {
    if (_active) return;
    // Has to come before the force, which a kinematic body would ignore.
    Activate();
    body.AddForce(force, engine::ForceMode::Impulse);
}

void RagdollController::PushChest(Vec3 force) {
    if (_active) return;
    Activate();
    // Mass does not count here: a force of 3 adds a speed of 3 to a light and a heavy chest alike,
    // whereas an impulse of 3 on a mass of 2 adds 1.5.
    chest->AddForce(force, engine::ForceMode::VelocityChange);
}

void RagdollController::SetKinematic(bool value) {
    for (const auto& body : _rigidbodies) body->SetKinematic(value);
}

void RagdollController::ActivateColliders(bool value) {
    for (const auto& collider : _colliders) collider->SetEnabled(value);
}

void RagdollController::ActivateTriggers(bool value) {
    for (const auto& collider : _colliders) {
        collider->SetTrigger(value);
        if (activateChangeLayer)
            engine::Physics::SetLayer(collider->GetObject(), value ? _enabledLayer : _disabledLayer);
    }
}

void RagdollController::ChangeLayers() {
    for (const auto& collider : _colliders) ChangeLayer(*collider);
}

void RagdollController::ChangeLayer(engine::Collider& collider) const {
    // The layer follows the state of the ragdoll, so this belongs after a switch and not before
    // it.
    engine::Physics::SetLayer(collider.GetObject(), _active ? _enabledLayer : _disabledLayer);
}

// The indices are cached, so a change of either name takes effect only after another call.
void RagdollController::LoadLayers() {
    _enabledLayer = engine::LayerIndex(enabledLayerName);
    _disabledLayer = engine::LayerIndex(disabledLayerName);
}

void RagdollController::DoActivationColliderActions(std::initializer_list<ColliderAction> actions) {
    for (const auto& collider : _colliders) {
        for (const ColliderAction& action : actions) action(*collider);
    }
}

}  // namespace keyhole::characters
