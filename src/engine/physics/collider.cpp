/*
 * Turns the fields and transforms of colliders into shapes in world space and passes changes on.
 * Enabling puts a collider into the collision world, disabling takes it out, and Refresh marks it
 * there as changed; after each of these a simulated rigid body that it belongs to is refreshed
 * too, since that body's shapes and mass centre come from its colliders.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

void ReshapeBodyOf(const Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    if (body && body->IsSimulated()) GetWorld().Use<Dynamics>().Refresh(*body);
}

}  // namespace

void Collider::Fields(FieldVisitor& field) {
    field("isTrigger", isTrigger);
    field("center", center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Refresh();
}

void Collider::Refresh() {
    // Without a proxy the collider is not in the collision world, so the setters may run before it
    // is enabled; enabling reads the fields afresh.
    if (!_proxy) return;
    GetWorld().Use<CollisionWorld>().Refresh(*this);
    ReshapeBodyOf(*this);
}

void Collider::OnEnabled() {
    GetWorld().Use<CollisionWorld>().Add(*this);
    ReshapeBodyOf(*this);
}

void Collider::OnDisabled() {
    GetWorld().Use<CollisionWorld>().Remove(*this);
    ReshapeBodyOf(*this);
}

void BoxCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("size", size);
}

Shape BoxCollider::GetShape() const {
    const Transform& place = GetTransform();
    return Shape::Box(place.TransformPoint(center), size * place.WorldScale() / 2.0f, place.Rotation());
}

void SphereCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("radius", radius);
}

Shape SphereCollider::GetShape() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return Shape::Sphere(GetTransform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

void CapsuleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("radius", radius);
    field("height", height);
    field("axis", axis);
}

Shape CapsuleCollider::GetShape() const {
    const Transform& place = GetTransform();
    const Vec3 scale = glm::abs(place.WorldScale());
    const int along = static_cast<int>(axis);
    // The unturned capsule stands along y; a quarter turn about x lays it along z, and one about z
    // lays it along x.
    const Quat turn = Euler(axis == Axis::Z ? 90 : 0, 0, axis == Axis::X ? 90 : 0);
    // The larger scale of the two other axes: for Y, along is 1 and the indices are 2 and 0.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Shape::Capsule(place.TransformPoint(center), radius * across, height * scale[along],
                          place.Rotation() * turn);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

}  // namespace keyhole::engine
