/*
 * Makes a mesh's bounds and GPU forms on demand and keeps them in mutable caches, which is why the
 * parts must stay as they are afterwards. Coarser forms come from merging vertices within ever
 * larger cells, and the hull joins the solid parts into one welded shape.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl/gl.h"
#include "engine/render/mesh_merging.h"

namespace keyhole::engine {

namespace {

/// The size of the cells in which each form merges vertices.
constexpr std::array kCellSizes{0.001f, 0.03f, 0.05f, 0.085f};

// The numbers are the floats in a Vertex's position, normal, uv and colour, and must change along
// with that struct.
gl::Geometry Upload(const MeshData& data) {
    gl::Geometry geometry{3, 3, 2, 4};
    if (!data.indices.empty()) geometry.Upload(data.vertices, data.indices);
    return geometry;
}

}  // namespace

// The whole's bounds are added even when there are no parts, so a filled list means that the
// measuring is done.
void Mesh::Measure() const {
    if (!_bounds.empty()) return;
    for (const MeshPart& part : parts) _bounds.push_back(part.data.GetBounds());
    Bounds whole = parts.empty() ? Bounds() : _bounds[0];
    for (const Bounds& bounds : _bounds) whole.Include(bounds.min), whole.Include(bounds.max);
    _bounds.push_back(whole);
}

const Bounds& Mesh::GetBounds() const {
    return PartBounds(parts.size());
}

const Bounds& Mesh::PartBounds(std::size_t part) const {
    Measure();
    return _bounds[part];
}

// Picks the largest cell not above the detail: 0.04 lies between 0.03 and 0.05 and gives form 1.
// Below the smallest cell the result would be -1, so it is raised to 0.
int Mesh::CoarsenessFor(float detail) {
    return std::max(0, static_cast<int>(std::ranges::upper_bound(kCellSizes, detail) - kCellSizes.begin()) - 1);
}

// The slot after the last part is the hull's. With 2 parts there are 12 entries, and the hull's
// form 1 is at 2 * 4 + 1 = 9.
std::shared_ptr<gl::Geometry>& Mesh::Uploaded(std::size_t part, int coarseness) const {
    _geometry.resize((parts.size() + 1) * kCellSizes.size());
    return _geometry[part * kCellSizes.size() + coarseness];
}

const MeshData& Mesh::SourceOf(std::size_t part, int coarseness) const {
    return coarseness > 0 ? FormSource(part, kCellSizes[coarseness]) : parts[part].data;
}

const gl::Geometry& Mesh::PartGeometry(std::size_t part, int coarseness) const {
    return gl::Perishable::Use(Uploaded(part, coarseness), [&] {
        const MeshData& source = SourceOf(part, coarseness);
        return coarseness > 0 ? Upload(Coarsened(source, kCellSizes[coarseness])) : Upload(source);
    });
}

// See-through parts are left out, and a part with no material counts as solid. Even form 0 is
// welded, with the smallest cell, since its pieces must share vertices for ClosedFirst to find
// their edges paired.
const gl::Geometry& Mesh::Hull(int coarseness) const {
    return gl::Perishable::Use(Uploaded(parts.size(), coarseness), [&] {
        MeshData whole;
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const Material* material = parts[part].material;
            if (!material || material->blend == Blend::Solid) whole.Append(SourceOf(part, coarseness));
        }
        MeshData hull = Welded(whole, kCellSizes[coarseness]);
        _closedHullIndices.resize(kCellSizes.size());
        _closedHullIndices[coarseness] = static_cast<int>(ClosedFirst(hull));
        return Upload(hull);
    });
}

void Mesh::MakeForms(bool hulls) const {
    for (int coarseness = 0; coarseness < std::ssize(kCellSizes); ++coarseness) {
        for (std::size_t part = 0; part < parts.size(); ++part) PartGeometry(part, coarseness);
        if (hulls) Hull(coarseness);
    }
}

// The count is a by-product of making the hull, so the hull has to be asked for first.
int Mesh::ClosedHullIndices(int coarseness) const {
    Hull(coarseness);
    return _closedHullIndices[coarseness];
}

}  // namespace keyhole::engine
