/*
 * Passes velocities, forces and torques on to the Bullet body that Dynamics holds for a rigid
 * body, and works out where a joint attaches. While the rigid body is disabled, kinematic or
 * frozen there is no such body: its velocity reads as zero and changes to its motion are dropped.
 * Switching any of these states goes through Refresh, so that Dynamics can follow.
 */
#include "engine/physics/rigidbody.h"

#include "engine/scene/world.h"
#include "engine/time/fixed_step.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

btRigidBody* BodyOf(const Rigidbody& rigidbody) {
    return rigidbody.IsSimulated() ? GetWorld().Use<Dynamics>().Find(rigidbody) : nullptr;
}

// For changes only: Bullet does not move a sleeping body, whatever velocity it is given. Reads use
// BodyOf and let it sleep.
btRigidBody* Wake(const Rigidbody& rigidbody) {
    btRigidBody* body = BodyOf(rigidbody);
    if (body) body->activate();
    return body;
}

}  // namespace

void Rigidbody::Fields(FieldVisitor& field) {
    field("mass", mass);
    field("drag", drag);
    field("angularDrag", angularDrag);
    field("friction", friction);
    field("bounciness", bounciness);
    field("useGravity", useGravity);
    field("isKinematic", _isKinematic);
    field("isFrozen", _isFrozen);
    field.Check(mass > 0, "needs a mass above 0");
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(_isKinematic, kinematic) != kinematic) Refresh();
}

void Rigidbody::SetFrozen(bool frozen) {
    if (std::exchange(_isFrozen, frozen) != frozen) Refresh();
}

void Rigidbody::Refresh() {
    // A body that is not simulated still has to be reported to a Dynamics that exists, but does
    // not call for one otherwise.
    if (IsSimulated() || GetWorld().Find<Dynamics>()) GetWorld().Use<Dynamics>().Refresh(*this);
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* body = BodyOf(*this);
    return body ? FromBullet(body->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* body = Wake(*this)) body->setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (btRigidBody* body = Wake(*this)) body->setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Each mode becomes an impulse, which Bullet divides by the mass. A Force of 10 over a step of
    // 0.02 seconds gives 0.2, and a VelocityChange of 3 with a mass of 2 gives 6.
    const float scale = mode == ForceMode::Force            ? GetWorld().Use<FixedStep>().Seconds()
                        : mode == ForceMode::VelocityChange ? mass
                                                            : 1;
    if (btRigidBody* body = Wake(*this)) body->applyCentralImpulse(ToBullet(force * scale));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* body = Wake(*this);
    if (!body) return;
    // Inertia differs by axis, so no single mass could scale this to an impulse; the change is
    // added directly.
    if (mode == ForceMode::VelocityChange)
        return body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque));
    body->applyTorqueImpulse(ToBullet(torque * (mode == ForceMode::Force ? GetWorld().Use<FixedStep>().Seconds() : 1)));
}

void Rigidbody::AddExplosionForce(float force, Vec3 epicentre, float radius, float upwardsModifier, ForceMode mode) {
    const btRigidBody* body = BodyOf(*this);
    if (!body) return;
    const Vec3 offset = FromBullet(body->getCenterOfMassPosition()) - epicentre;
    // Measured from the true epicentre, not the lowered one. At distance 1 with radius 4, 0.75 of
    // the force is left.
    const float share = radius > 0 ? Clamp01(1 - glm::length(offset) / radius) : 1;
    AddForce(Normalized(offset + kUp * upwardsModifier) * force * share, mode);
}

void Joint::Fields(FieldVisitor& field) {
    field("connectedBody", connectedBody);
    field("anchor", anchor);
    field("axis", axis);
    field("swing", swing);
    field("twist", twist);
}

void Joint::OnCreated() {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, or it could find the body on this very object.
    if (!connectedBody && parent) connectedBody = parent->GetComponentInParent<Rigidbody>();
    if (!connectedBody) return;
    const Transform& other = connectedBody->GetTransform();
    _connectedAnchor = other.InverseTransformPoint(GetTransform().TransformPoint(anchor));
    // The conjugate undoes the other's rotation. If that is 90 degrees and this one 120 about the
    // same axis, 30 remain.
    _restRotation = glm::conjugate(other.Rotation()) * GetTransform().Rotation();
}

}  // namespace keyhole::engine
