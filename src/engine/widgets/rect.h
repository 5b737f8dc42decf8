#pragma once

#include "engine/content/fields.h"

namespace keyhole::engine {

/// A rectangle along the axes, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at those fractions of its width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    bool operator==(const Rect&) const = default;
};

/// A point or a stretch of a rectangle, as fractions of it. In content: a name such as `top-left` or `fill`, `[x, y]`,
/// or `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Point() const { return (min + max) * 0.5f; }
    void Read(const Node& node, Reader& reader);
};

/// Space kept free inside a rectangle. In content: one number, `[x, y]`, or `[left, bottom, right, top]`.
struct Margin {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Total() const { return min + max; }
    Rect Inside(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
    void Read(const Node& node, Reader& reader);
};

}  // namespace keyhole::engine
