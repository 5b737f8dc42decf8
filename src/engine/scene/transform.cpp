/*
 * Keeps an object's pose as local values and works out the world pose on demand. Setters change
 * the local values and mark the transform and everything below it stale; the next read of a world
 * value refreshes it, and its ancestors first. World setters convert into the parent's space and
 * then go through the local setters.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene.h"

namespace keyhole::engine {

namespace {

/// Under a scale of zero every local value gives the same place.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    // A value of (6, 6, 6) under a scale of (2, 0, 1) gives (3, 6, 6): the axis without scale is
    // left alone, which avoids a division by zero.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

Quat Transform::Rotation() const {
    if (_stale) Refresh();
    return _rotation;
}

Vec3 Transform::WorldScale() const {
    if (_stale) Refresh();
    return _scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // The conjugate undoes the parent's turn: under a parent turned by 90 degrees, a world turn of
    // 120 about the same axis is stored as 30. Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes one level at a time from the top down, since a matrix with a zero scale has no inverse.
// With a parent at x = 10 scaled by 2, world x = 14 becomes (14 - 10) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Transform* Transform::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    Object& object = GetObject();
    Object& holder = parent ? parent->GetObject() : object.GetScene().Root();
    if (&holder == object._parent) return;
    // IsChildOf counts the object itself, so this also rejects making it its own parent.
    if (holder.GetTransform().IsChildOf(*this)) throw std::logic_error(object.Path() + " can't be its own ancestor");

    if (keepWorldPose) {
        const Transform& space = holder.GetTransform();
        // Position() refreshes the cached world pose, and the local fields are then written
        // directly, without marking it stale. So the rotation and scale read below are still those
        // under the old parent.
        const Vec3 position = space.InverseTransformPoint(Position());
        const Quat rotation = glm::normalize(glm::conjugate(space.Rotation()) * Rotation());
        _localScale = Unscaled(WorldScale(), space.WorldScale());
        _localPosition = position;
        _localRotation = rotation;
    }
    MarkStale();
    object.MoveTo(holder, holder._children.size());
}

// An index out of range, negative ones included, throws std::out_of_range.
Transform& Transform::Child(int index) const {
    return GetObject()._children.at(index)->GetTransform();
}

std::vector<Transform*> Transform::Children() const {
    std::vector<Transform*> children;
    for (const auto& child : GetObject()._children) children.push_back(&child->GetTransform());
    return children;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Object* object = &GetObject(); object; object = object->_parent) {
        if (object == &ancestor.GetObject()) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    const auto& siblings = GetObject()._parent->_children;
    return static_cast<int>(std::ranges::find(siblings, &GetObject(), &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

// Only the lower end is limited here; SetAsLastSibling counts on MoveTo to accept an index past
// the end.
void Transform::SetSiblingIndex(int index) {
    GetObject().MoveTo(*GetObject()._parent, std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// The early return means that several changes between two reads raise Moved once and walk the
// children once. It holds because Refresh brings the parent up to date first, so no fresh
// transform sits below a stale one.
void Transform::MarkStale() {
    // Whatever is below a stale transform is stale already.
    if (std::exchange(_stale, true)) return;
    Moved.Raise();
    for (const auto& child : GetObject()._children) child->_transform.MarkStale();
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _matrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0), Vec4(axes[2] * _localScale.z, 0),
                   Vec4(_localPosition, 1));
    _rotation = _localRotation;
    _scale = _localScale;
    if (const Transform* parent = Parent()) {
        // Matrix() must come first: it refreshes the parent, whose _rotation and _scale are then
        // read directly.
        _matrix = parent->Matrix() * _matrix;
        _rotation = parent->_rotation * _rotation;
        _scale *= parent->_scale;
    }
    ++_version;
    _stale = false;
}

}  // namespace keyhole::engine
