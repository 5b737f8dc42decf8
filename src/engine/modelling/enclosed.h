#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh_data.h"

namespace keyhole::engine {

/// A shape that closes round a space, as a ball, a box or a column does. A model is made of such shapes pushed into
/// one another, and what lies wholly inside one of them can never be seen from outside.
class ClosedShape {
public:
    /// None unless the shape's triangles close round a space with every face turned outward.
    static std::optional<ClosedShape> Of(const MeshData& shape);
    ClosedShape Placed(const Mat4& placement) const;

    /// Behind every face by more than a hair, so that what only touches one is not. That is all of the inside of a
    /// convex shape, and a part of the inside of any other: a triangle whose corners are all there lies within too.
    bool Holds(Vec3 point) const;
    const Bounds& GetBounds() const { return _bounds; }

private:
    std::vector<Vec4> _planes;  ///< The outward normal, and its distance from the origin.
    Bounds _bounds;
};

/// Leaves out the triangles whose corners all lie within one of the shapes, and the vertices that only they used.
/// What reaches the bounds of the data stays, for patterns are laid over them.
void RemoveEnclosed(MeshData& data, std::span<const ClosedShape> shapes);

}  // namespace keyhole::engine
