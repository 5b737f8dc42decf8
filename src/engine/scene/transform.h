#pragma once

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace keyhole::engine {

/// Where an object is, and its place in the tree. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    /// The product of the scales above; exact unless an ancestor is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// From local to world space.
    const Mat4& Matrix() const {
        if (_stale) Refresh();
        return _matrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from an earlier answer when the object may have moved in the world since.
    std::uint32_t Version() const {
        if (_stale) Refresh();
        return _version;
    }

    /// None at the top of a scene.
    Transform* Parent() const;
    /// The object goes with its new parent's scene. None makes it a top object of the scene that it is in.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Child(int index) const;
    std::vector<Transform*> Children() const;
    /// Also true for the ancestor itself.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The first change of the pose in the world since it was last read. A listener only takes note: it reads no pose.
    Event<> Moved;

private:
    friend class Object;

    void MarkStale();
    void Refresh() const;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _matrix{1};
    mutable Quat _rotation{1, 0, 0, 0};
    mutable Vec3 _scale{1};
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;
};

}  // namespace keyhole::engine
