#pragma once

#include <array>

#include "engine/math/math.h"

namespace keyhole::engine {

struct Lens {
    float fieldOfView = 65;  ///< Vertical.
    float nearClip = 0.05f;
    float farClip = 200;
};

/// An eye and the picture that it makes. Viewport points run from 0 to 1 and start bottom left; their z is the depth
/// before the eye, negative behind it.
class View {
public:
    View(Vec3 position, Quat rotation, const Lens& lens, Vec2i size);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// False only when the box is surely out of the picture.
    bool MaySee(const Bounds& bounds) const;
    /// Whether the whole box lies beyond the near clip plane, so that nothing in it is cut open there.
    bool IsBeyondNearClip(const Bounds& bounds) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec2i size;       ///< In pixels.
    Vec2 halfExtent;  ///< Of the picture, one unit before the eye.
    Mat4 viewProjection;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace keyhole::engine
