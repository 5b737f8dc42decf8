#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
class Rigidbody;
}  // namespace keyhole::engine

namespace keyhole::characters {

/// Hands a body over from its animator to physics, and back. The parts' colliders stay on either way.
class RagdollController : public engine::Component {
public:
    using ColliderAction = std::function<void(engine::Collider&)>;

    void Fields(engine::FieldVisitor& field) override;

    /// Gathers the parts under `root` and remembers their pose.
    RagdollController& Initialize(bool deactivate);
    void Activate();
    void Deactivate();
    /// Whether physics has the body.
    bool IsActive() const { return _active && !_parts.empty(); }

    /// Both topple a body that is still standing, and leave a fallen one alone. The force is an impulse on the part.
    void Push(engine::Rigidbody& body, Vec3 force);
    /// The force is a change of the chest's velocity.
    void PushChest(Vec3 force);
    engine::Rigidbody* Chest() const { return chest; }

    void SetKinematic(bool value);
    void ActivateColliders(bool value);
    void ActivateTriggers(bool value);
    void ChangeLayers();
    void ChangeLayer(engine::Collider& collider) const;
    void LoadLayers();
    void DoActivationColliderActions(std::initializer_list<ColliderAction> actions);

    Ref<engine::Transform> root;     ///< Default: the object of the first rigid body.
    Ref<engine::Animator> animator;  ///< Default: the one on this object.
    Ref<engine::Rigidbody> chest;
    Ref<engine::Collider> mainCollider;
    Ref<engine::Rigidbody> mainRigidbody;
    bool activateChangeLayer = false;
    std::string enabledLayerName = "Ragdoll";
    std::string disabledLayerName = "Enemy";

private:
    struct Part {
        Ref<engine::Transform> transform;
        Vec3 localPosition;
        Quat localRotation;
    };

    void Remember(engine::Transform& part);
    void Switch(bool active);

    std::vector<Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<Ref<engine::Collider>> _colliders;
    std::vector<Part> _parts;
    bool _active = true;  ///< So that the first deactivation runs.
    int _enabledLayer = 0;
    int _disabledLayer = 0;
};

}  // namespace keyhole::characters
