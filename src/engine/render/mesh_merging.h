#pragma once

#include "engine/render/mesh_data.h"

/// Both merge the vertices within each cell of a grid, and drop the triangles that this flattens.
namespace keyhole::engine {

/// Keeps only the shape: one vertex to a cell, with the mean of its normals.
MeshData Welded(const MeshData& mesh, float cellSize);
/// Keeps the look: colours, creases and patterns stay as they are.
MeshData Coarsened(const MeshData& mesh, float cellSize);
/// Puts first the triangles of the pieces that enclose space, and gives how many indices they take. A piece is what
/// shares corners; it encloses space when each of its edges is met once each way, by triangles that agree on fronts.
std::size_t ClosedFirst(MeshData& mesh);
/// Keeps one of the vertices that only their normals tell apart, for what is drawn unlit: the fewer vertices there are,
/// the less a processor has to transform.
void MergeUnlitTwins(MeshData& mesh);

}  // namespace keyhole::engine
