#pragma once

#include <span>
#include <string_view>

#include "engine/render/mesh_data.h"

/// The solids that models are made of: white, with texture coordinates in units of length.
namespace keyhole::engine::shapes {

/// Round the origin. A rounding of 0 leaves the edges sharp.
MeshData Box(Vec3 size, float rounding);
/// Faces +z.
MeshData Quad(Vec2 size);
/// Turns a profile of (radius, height) points, from the bottom up, round the y axis. Sharp bends stay sharp.
MeshData Lathe(std::span<const Vec2> profile, int sides, float degrees = 360);
/// A pipe along the path, whose radius changes evenly. A path that ends where it began is a loop; others are capped.
MeshData Tube(std::span<const Vec3> path, float radius, float endRadius, int sides);
/// An outline in x and y, which need not be convex, made `depth` thick round z = 0.
MeshData Extrusion(std::vector<Vec2> outline, float depth);
/// Flat capitals and digits, centred, to be read from +z. Other characters leave a gap.
MeshData Lettering(std::string_view text, float height);

/// Part of an ellipse, from one angle to another; 0 is +x and 90 is +y.
std::vector<Vec2> Arc(Vec2 center, Vec2 radius, float from, float to, int steps);
/// A curve through the points.
std::vector<Vec3> Smoothed(std::span<const Vec3> points);
/// Adds the triangle with its front to the side of its normals, unless it has no area.
void AddFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
/// Joins the vertices from `first` on, which lie in rows of `columns`, into a sheet.
void AddSheet(MeshData& mesh, std::size_t first, std::size_t columns);

}  // namespace keyhole::engine::shapes
