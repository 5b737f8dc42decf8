#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace keyhole::engine {

namespace gl {
class Geometry;
}

/// Triangles of one material: one draw call, so parts that differ only in colour should be one, with vertex colours.
struct MeshPart {
    MeshData data;
    Asset<Material> material;  ///< None draws as Material::Plain().
    std::string slot;          ///< The name under which a renderer may replace the material.
};

/// A shape that can be drawn. Its parts must not change once it has been measured or drawn.
class Mesh {
public:
    virtual ~Mesh() = default;
    const Bounds& GetBounds() const;
    const Bounds& PartBounds(std::size_t part) const;

    /// The coarsest form whose details stay within that size, in the mesh's space; 0 is the mesh as it is.
    static int CoarsenessFor(float detail);

    /// These upload on first use, so they need a GL context.
    const gl::Geometry& PartGeometry(std::size_t part, int coarseness = 0) const;
    /// All parts as one, with equal normals wherever vertices meet, so that it can swell without tearing.
    const gl::Geometry& Hull(int coarseness = 0) const;
    /// How many of that hull's first indices are of pieces that enclose space.
    int ClosedHullIndices(int coarseness = 0) const;
    /// Makes each form of each part, and of the hull too if asked, which a first draw from that far would make.
    void MakeForms(bool hulls) const;

    /// What a coarser form of the part is made from by merging the vertices within each cell of that size.
    virtual const MeshData& FormSource(std::size_t part, float /*cell*/) const { return parts[part].data; }

    std::vector<MeshPart> parts;

private:
    void Measure() const;
    /// The part itself for the finest form, else what its coarser form is made from.
    const MeshData& SourceOf(std::size_t part, int coarseness) const;
    std::shared_ptr<gl::Geometry>& Uploaded(std::size_t part, int coarseness) const;

    mutable std::vector<Bounds> _bounds;                           ///< Each part's, then the whole's.
    mutable std::vector<std::shared_ptr<gl::Geometry>> _geometry;  ///< Each part's forms, then the hull's.
    mutable std::vector<int> _closedHullIndices;                   ///< For each form of the hull, once it is made.
};

}  // namespace keyhole::engine
