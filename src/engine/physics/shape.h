#pragma once

#include <optional>

#include "engine/math/math.h"

namespace keyhole::engine {

/// A box, sphere or capsule at its place in the world.
struct Shape {
    enum class Kind { Box, Round };

    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation);
    static Shape Sphere(Vec3 center, float radius);
    /// Along its own y axis; the height includes the caps.
    static Shape Capsule(Vec3 center, float radius, float height, Quat rotation);

    Bounds GetBounds() const;

    struct Entry {
        float distance;
        Vec3 normal;
    };
    /// Where a ray of unit direction enters; none when it starts inside. A level ray in the plane of a box's bottom
    /// hits it, and one in the plane of its top does not.
    std::optional<Entry> Enter(const Ray& ray) const;

    struct Gap {
        float distance;  ///< Negative where they overlap.
        Vec3 normal;     ///< From the other shape to this one.
        Vec3 point;      ///< On the other shape.
    };
    /// None when they overlap so far that no way out is known: by more than their radii.
    std::optional<Gap> GapTo(const Shape& other) const;
    bool Touches(const Shape& other) const;

    Kind kind = Kind::Round;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};  ///< Round: y is half the distance between the centres of the caps.
    float radius = 0;
};

}  // namespace keyhole::engine
