#pragma once

#include "engine/scene/object.h"

namespace keyhole::engine {

enum class ForceMode { Force, Impulse, VelocityChange };

/// Lets physics move its object, as one body made of the solid colliders on and below it. While it is kinematic or
/// frozen it follows its object instead, and ignores forces.
class Rigidbody : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetKinematic(bool kinematic);
    /// Constrained in every direction.
    void SetFrozen(bool frozen);
    bool IsSimulated() const { return IsActiveAndEnabled() && !_isKinematic && !_isFrozen; }

    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    void SetAngularVelocity(Vec3 velocity);

    /// A plain Force acts for one fixed step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Away from the epicentre, lowered by `upwardsModifier`; fades to nothing at `radius`, unless that is 0.
    void AddExplosionForce(float force, Vec3 epicentre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    float mass = 1;
    float drag = 0.05f;  ///< The share of its speed lost in a second.
    float angularDrag = 0.3f;
    float friction = 0.7f;
    float bounciness = 0.15f;
    bool useGravity = true;

private:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }
    void Refresh();

    bool _isKinematic = false;
    bool _isFrozen = false;
};

/// Hangs the rigid body on this object from another, as a limb of a ragdoll. The pose that both have when they are
/// created is the middle of its range.
class Joint : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Rigidbody> connectedBody;  ///< Default: the nearest one above this object.
    Vec3 anchor{0};
    Vec3 axis{0, 1, 0};  ///< Along the limb.
    float swing = 45;    ///< Degrees away from the axis.
    float twist = 20;    ///< Degrees around it, to each side.

private:
    friend class Dynamics;

    void OnCreated() override;

    Vec3 _connectedAnchor{0};
    Quat _restRotation{1, 0, 0, 0};  ///< In the connected body's space.
};

}  // namespace keyhole::engine
