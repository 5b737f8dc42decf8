#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl.h"

namespace keyhole::engine {

/// Draws parts of meshes, each with the leanest shader that serves it.
class SurfacePass {
public:
    explicit SurfacePass(Content& content) : _source(content.ReadText("shaders/surface.glsl")) {}

    /// Sets the culling; blending and depth are the caller's.
    void Draw(const DrawList& list, const SurfaceItem& item);
    /// Draws a run of items in as few calls as it can: neighbours that differ only in their place and colour, as a
    /// bot's trail of footprints does, go in one.
    void Draw(const DrawList& list, std::span<const SurfaceItem> items);

    /// Which shader draws the item: items with the same one cost the software driver less in a row.
    static int ShaderOf(const SurfaceItem& item);

private:
    enum Feature { kLit = 1, kTextured = 2, kWrap = 4, kGlow = 8, kBlended = 16, kMapped = 32, kCombinations = 64 };

    const gl::Program& ProgramFor(int features);
    /// Readies the shader, its uniforms and the culling for the item.
    void Prepare(const DrawList& list, const SurfaceItem& item);
    void DrawMerged(const DrawList& list, std::span<const SurfaceItem> items);

    std::string _source;
    std::array<std::optional<gl::Program>, kCombinations> _programs;
    gl::Geometry _merged{3, 3, 2, 4};
    std::vector<Vertex> _mergedVertices;
};

}  // namespace keyhole::engine
