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

private:
    enum Feature { kLit = 1, kTextured = 2, kWrap = 4, kGlow = 8, kBlended = 16, kCombinations = 32 };

    const gl::Program& ProgramFor(int features);

    std::string _source;
    std::array<std::optional<gl::Program>, kCombinations> _programs;
};

}  // namespace keyhole::engine
