#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

class Rigidbody;

/// What OnContactBegan and OnContactEnded hear. Contacts need a simulated Rigidbody on one side.
struct Contact {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point{0};
    Vec3 normal{0};  ///< Away from the other one.
};

/// A solid, or a trigger that reports solids. It follows its object, and costs nothing while that stands still.
class Collider : public Component {
public:
    void Fields(FieldVisitor& field) override;

    virtual Shape GetShape() const = 0;
    Bounds GetBounds() const { return GetShape().GetBounds(); }
    /// The rigid body on this object or its nearest ancestor, or none.
    Rigidbody* AttachedRigidbody() const;
    void SetTrigger(bool trigger);
    /// Call after changing a field of an enabled collider.
    void Refresh();

    bool isTrigger = false;
    Vec3 center{0};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnReparented() override { Refresh(); }

private:
    friend class CollisionWorld;
    struct Proxy* _proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;
    Shape GetShape() const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;
    Shape GetShape() const override;
    void SetRadius(float value);

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Fields(FieldVisitor& field) override;
    Shape GetShape() const override;
    void SetRadius(float value);

    float radius = 0.5f;
    float height = 2;  ///< With the caps.
    Axis axis = Axis::Y;
};

}  // namespace keyhole::engine
