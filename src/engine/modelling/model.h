#pragma once

#include "engine/render/mesh.h"

namespace keyhole::engine {

/// A light that a level bakes into its surroundings.
struct Lamp {
    Vec3 position{0};
    Vec3 color{1};  ///< Times its power.
    float range = 6;
    float halo = 0;  ///< The radius of the glow round it.
};

/// A mesh written as text, one line a part: see "Models" in docs/content.md. Parts of one material and slot are merged.
class Model : public Mesh {
public:
    /// The text itself, or a map that has it under `parts`.
    void Read(const Node& node, Reader& reader);

    // What it adds to a level in which it stands as a prop.
    std::vector<Lamp> lamps;
    std::vector<Bounds> solids;

    /// The part as the text makes it with fewer sides to what is round, where that keeps it within a third of the cell.
    const MeshData& FormSource(std::size_t part, float cell) const override;

private:
    Node _source;
    Content* _content = nullptr;
    mutable std::map<float, std::vector<MeshPart>> _forms;  ///< By the size of their cells.
};

}  // namespace keyhole::engine
