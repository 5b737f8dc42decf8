/*
 * Keeps a widget's rectangle hung from anchors in its parent's, with the Transform's local
 * position as the pivot. Place finds the anchors, moves the pivot along with them, works out the
 * size and passes a changed size on to the children. Reading a size or an anchored position calls
 * EnsurePlaced first, and ParentRect does the same for the parent, so Place starts from a parent
 * that has been placed.
 */
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->EnsurePlaced();
    return *rect;
}

void RectTransform::Fields(FieldVisitor& field) {
    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    std::optional<Vec2> size;
    Margin margin;
    field("anchor", anchor);
    field("pivot", pivot);
    field("at", _firstPosition);
    field("size", size);
    field("margin", margin);
    field("ignoreLayout", ignoreLayout);

    // A size without an anchor makes a box hung from the parent's centre; with neither, the
    // present anchor stays, which at first fills the parent.
    _anchor = anchor.value_or(size ? Anchor() : _anchor);
    _pivot = pivot.value_or(_anchor).Point();
    _sizeBeyondAnchors = size.value_or(Vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchor.min[axis] == _anchor.max[axis]) continue;
        if (!pivot) _pivot[axis] = 0.5f;
        _sizeBeyondAnchors[axis] = -margin.Total()[axis];
        // In a parent 200 wide, margins of 10 on the left and 30 on the right give a width of 160
        // and move a central pivot from 100 to 90, so the box runs from 10 to 170.
        _firstPosition[axis] += glm::mix(margin.min[axis], -margin.max[axis], _pivot[axis]);
    }
}

Vec2 RectTransform::AnchoredPosition() {
    EnsurePlaced();
    return Vec2(GetTransform().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    EnsurePlaced();
    GetTransform().SetLocalPosition(Vec3(_anchorPoint + position, 0));
}

Vec2 RectTransform::Size() {
    EnsurePlaced();
    return _size;
}

void RectTransform::SetSize(Vec2 size) {
    if (size == Size()) return;
    const RectTransform* parent = ParentRect();
    // A width of 150 stretched over a parent of 200 is kept as -50, and becomes 250 when the
    // parent grows to 300.
    _sizeBeyondAnchors = size - (parent ? parent->_size : Vec2(0)) * (_anchor.max - _anchor.min);
    Place();
}

Rect RectTransform::LocalRect() {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::ToScreen(const Rect& local) const {
    const Mat4& matrix = GetTransform().Matrix();
    const Vec2 center(matrix * Vec4(local.Center(), 0, 1));
    // A box of 100 by 20 after a quarter turn reaches 10 sideways and 50 up and down from its
    // centre.
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * local.Width()) + glm::abs(Vec2(matrix[1]) * local.Height())) * 0.5f;
    return {center - reach, center + reach};
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
    return Vec2(GetTransform().InverseTransformPoint(Vec3(screenPoint, 0)));
}

bool RectTransform::Contains(Vec2 screenPoint) {
    const Rect box = ScreenRect();
    // A widget scaled to zero has an empty box and drops out before its matrix, which then has no
    // inverse, is needed. The last test rules out the corners of a turned widget's box.
    return !box.IsEmpty() && box.Contains(screenPoint) && LocalRect().Contains(ToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent && parent->GetComponentInParent<RectTransform>() ? &Of(*parent) : nullptr;
}

std::optional<Vec4> RectTransform::ReadAnimated(AnimatedProperty property) const {
    if (property != AnimatedProperty::Position || !ParentRect()) return std::nullopt;
    return Vec4(const_cast<RectTransform*>(this)->AnchoredPosition(), 0, 0);
}

void RectTransform::WriteAnimated(AnimatedProperty /*property*/, Vec4 value) {
    SetAnchoredPosition(Vec2(value));
}

void RectTransform::Expand(Assembler& /*assembler*/) {
    EnsurePlaced();
    for (const auto& child : GetObject().Children()) Of(*child);
}

void RectTransform::EnsurePlaced() {
    if (!_placed || _placedUnder != GetObject().Parent()) Place();
}

void RectTransform::Place() {
    RectTransform* parent = ParentRect();
    const Rect space = parent ? parent->LocalRect() : Rect();
    const Rect anchors{space.At(_anchor.min), space.At(_anchor.max)};
    const Vec2 oldAnchorPoint = std::exchange(_anchorPoint, anchors.At(_pivot));
    const bool sameParent = std::exchange(_placedUnder, GetObject().Parent()) == GetObject().Parent();

    // One that was put somewhere before, or has got another parent, stays where it is.
    Transform& transform = GetTransform();
    if (!std::exchange(_placed, true)) {
        if (transform.LocalPosition() == Vec3(0)) transform.SetLocalPosition(Vec3(_anchorPoint + _firstPosition, 0));
    } else if (sameParent) {
        // Keeps the offset from the anchor: when a wider parent moves the anchor from 100 to 150,
        // the pivot moves by 50 too.
        transform.SetLocalPosition(transform.LocalPosition() + Vec3(_anchorPoint - oldAnchorPoint, 0));
    }

    const Vec2 size = glm::max(anchors.Size() + _sizeBeyondAnchors, 0.0f);
    // The new size is stored before the children are placed, because they read it; an unchanged
    // size ends the walk down the tree.
    if (std::exchange(_size, size) != size) PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (const auto& child : GetObject().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Place();
    }
}

RectTransform& Widget::GetRect() const {
    if (!_rect) _rect = &RectTransform::Of(GetObject());
    return *_rect;
}

}  // namespace keyhole::engine
